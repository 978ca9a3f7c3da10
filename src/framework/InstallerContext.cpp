/*
 * Turns a set of installers into one command sequence bound to StartContextSignal. mapBindings
 * gathers them from mapInstallers and from the view, sorts them and hands each to Installation,
 * which appends the commands to both the sequence and the manifest. Launch then sends the count
 * and starts the sequence. The flag _startEnded joins the phases: a failed mapping or command sets
 * it, and Launch reads it before dispatching anything.
 */
#include "framework/InstallerContext.h"

#include <algorithm>
#include <exception>

#include "framework/BootSignals.h"
#include "framework/InstallerContextView.h"
#include "framework/commands/ForceGCCollectCommand.h"
#include "framework/commands/LogBootSequenceCommand.h"

namespace Core::Installers {

using engine::inject::CommandType;
using engine::inject::ContextStartup;

namespace {
ContextStartup FromBool(bool manualMapping) {
    return manualMapping ? ContextStartup::ManualMapping
                         : ContextStartup::ManualMapping | ContextStartup::ManualLaunch;
}
}  // namespace

InstallerContext::InstallerContext(engine::inject::ContextView& view, ContextStartup startup)
    : Context(view, startup) {}

InstallerContext::InstallerContext(engine::inject::ContextView& view, bool manualMapping)
    : Context(view, FromBool(manualMapping)) {}

void InstallerContext::Add(IInstaller* installer, int priority) {
    if (installer == nullptr) {
        engine::Log::Error("Installer is null");
        return;
    }
    // An installer whose own Priority is 5 with OverridePriority true, added with priority 2, is
    // registered at 5.
    const int effective = installer->OverridePriority() ? installer->Priority() : priority;
    _register.push_back({effective, installer});
}

void InstallerContext::mapBindings() {
    auto& injection = Injection();
    // Boot commands and services reach the engine through the context.
    if (!injection.HasBinding<engine::Engine>()) {
        // The shared_ptr aliases an empty owner, so it points at the engine without ever deleting
        // it.
        injection.Bind<engine::Engine>().ToValue(
            std::shared_ptr<engine::Engine>(std::shared_ptr<void>(), &GetEngine()));
    }

    mapInstallers();
    injection.Bind<PostInstallersSignal>().AsSingle();
    injection.Bind<NextInstallerCommandSignal>().AsSingle();
    injection.Bind<PreInstallersSignal>().AsSingle();

    auto* view = ContextNode().GetComponent<InstallerContextView>();
    engine::inject::CommandBinding& sequence = Commands().Bind<StartContextSignal>().InSequence();
    EndStartOnCommandError(sequence);

    if (view != nullptr) {
        const int count = static_cast<int>(view->Installers.size());
        for (int i = 0; i < count; ++i) {
            // Earlier entries get higher priorities: three installers get 3, 2 and 1. They share
            // one scale with those added by mapInstallers.
            Add(view->Installers[static_cast<size_t>(i)].Get(), count - i);
        }
    }
    // Equal priorities have no defined order; a stable sort keeps runs repeatable.
    std::stable_sort(_register.begin(), _register.end(),
                     [](const InstallMapper& a, const InstallMapper& b) { return a.Priority > b.Priority; });
    // Moved out so that the loop walks its own list, which an Add made during mapping cannot
    // disturb.
    std::vector<InstallMapper> installing = std::move(_register);
    _register.clear();
    for (const InstallMapper& entry : installing) {
        try {
            Installation(*entry.Installer, sequence);
        } catch (const std::exception& error) {
            engine::Log::Error("Installer " + entry.Installer->Describe() + " failed: " + error.what() +
                               ". The start of " + engine::TypeNameOfObject(*this) + " ends here");
            _startEnded = true;
            break;
        }
    }

    if (!_startEnded) {
        if (auto post = PostInstallCommand()) {
            _manifest->Add(*post);
            sequence.To<Commands::LogBootSequenceCommand>().To(*post);
        }
        // Log steps and the memory collection are not put in the manifest, so its count covers
        // installer and post-install commands alone: installers with 2 and 1 commands plus a
        // post-install command give 4.
        sequence.To<Commands::LogBootSequenceCommand>().To<Commands::ForceGCCollectCommand>();
    }
    injection.Bind<BootSequenceManifest>().ToValue(_manifest);
}

void InstallerContext::EndStartOnCommandError(engine::inject::CommandBinding& sequence) {
    sequence.OnCommandError(
        [this, alive = Lifetime()](const CommandType& command, const std::exception& error) {
            // The handler captures a plain this, so the lifetime token has to show that the
            // context still exists before any member is used.
            if (alive.Expired()) {
                return;
            }
            engine::Log::Error("Boot command " + command.Name() + " failed: " + error.what() +
                               ". The start of " + engine::TypeNameOfObject(*this) + " ends here");
            _startEnded = true;
        });
}

void InstallerContext::Installation(IInstaller& installer, engine::inject::CommandBinding& sequence) {
    engine::Log::Info("[CONTEXT::Binding] " + installer.Describe());
    installer.MapDependencies(Injection(), Mediation(), Commands());
    // Opened once MapDependencies has returned, so an installer that throws there leaves no
    // package behind, and before its commands are added, because they join the latest package.
    _manifest->Add(installer);
    if (auto commands = installer.BootSequenceCommands()) {
        for (const CommandType& command : *commands) {
            sequence.To<Commands::LogBootSequenceCommand>().To(command);
            _manifest->Add(command);
        }
    }
}

void InstallerContext::Launch() {
    Context::Launch();
    if (_startEnded) {
        return;
    }
    // The total goes out before the sequence starts, so listeners have it before the first step.
    Injection().Get<PreInstallersSignal>()->Dispatch(_manifest->Count());
    Injection().Get<StartContextSignal>()->Dispatch();
}

}  // namespace Core::Installers
