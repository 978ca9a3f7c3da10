#pragma once
// InstallerContext: a context that binds nothing itself. It collects package
// installers, orders them by priority, lets each bind its services, and joins
// their boot commands into one boot sequence on StartContextSignal:
//
//   log, c1, log, c2, ..., log, ck, log, p, log, memory collection
//
// where c1..ck are the installers' commands in priority order and p the
// optional post-install command. Launch announces the count and starts it.
//
// An installer whose mapping throws, or a boot command that throws, ends this
// context's start: one error names it, no further installer is installed, no
// further command runs, and Launch starts nothing. The process and the other
// contexts go on.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Log.h"
#include "core/Node.h"
#include "core/TypeName.h"
#include "framework/BootSequenceManifest.h"
#include "framework/IInstaller.h"
#include "inject/Context.h"

namespace Core::Installers {

struct InstallMapper {
    int Priority = 0;
    IInstaller* Installer = nullptr;  // owned by the context or by a node under its root
};

class InstallerContext : public engine::inject::Context {
  public:
    InstallerContext(engine::inject::ContextView& view,
                     engine::inject::ContextStartup startup = engine::inject::ContextStartup::Automatic);
    // true: manual mapping; false: manual mapping and manual launch.
    InstallerContext(engine::inject::ContextView& view, bool manualMapping);

    void Launch() override;

    // Creates an installer of type T and adds it: a component on a new node
    // named after T under the context's root, or a plain object the context
    // keeps. A failure is logged and nothing is added.
    template <class T>
    void Add(int priority) {
        static_assert(std::is_base_of_v<IInstaller, T>, "an installer implements IInstaller");
        try {
            if constexpr (std::is_base_of_v<engine::Component, T>) {
                engine::Node& node = ContextNode().AddChild(engine::TypeName<T>());
                Add(&node.AddComponent<T>(), priority);
            } else {
                auto made = std::make_unique<T>();
                IInstaller* installer = made.get();
                _ownedInstallers.push_back(std::move(made));
                Add(installer, priority);
            }
        } catch (const std::exception& e) {
            engine::Log::Error("Installer " + engine::TypeName<T>() + " wasn't added. " + e.what());
        }
    }
    void Add(IInstaller* installer, int priority);

    virtual std::optional<engine::inject::CommandType> PostInstallCommand() const { return std::nullopt; }

    const BootSequenceManifest& Manifest() const { return *_manifest; }
    // True once an installer or a boot command has thrown.
    bool StartEnded() const { return _startEnded; }

  protected:
    void mapBindings() override;
    // A command of this sequence that throws ends the context's start.
    void EndStartOnCommandError(engine::inject::CommandBinding& sequence);
    // Adds installers from code with Add<T>; nothing in the base class.
    virtual void mapInstallers() {}

  private:
    void Installation(IInstaller& installer, engine::inject::CommandBinding& sequence);

    std::shared_ptr<BootSequenceManifest> _manifest = std::make_shared<BootSequenceManifest>();
    std::vector<InstallMapper> _register;
    std::vector<std::unique_ptr<IInstaller>> _ownedInstallers;
    bool _startEnded = false;
};

}  // namespace Core::Installers
