#pragma once
// The little world the window manager's tests drive: a test engine on the
// manual clock whose one scene holds an installer context with the
// WindowsPackageInstaller, a manager for UI and one for Popup (with a shading
// overlay), and window templates of small test windows under "Windows".
// The working directory is the test's temporary folder, so the registry
// file is whatever a test writes there.

#include <filesystem>
#include <memory>
#include <string>

#include "WindowsPackage/api/BaseOptionsWindow.h"
#include "WindowsPackage/api/BaseWindow.h"
#include "WindowsPackage/api/BaseWindowManager.h"
#include "WindowsPackage/api/ShadingUI.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "core/Log.h"
#include "core/Node.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "support/TestEngine.h"
#include "tween/Tween.h"

namespace windows_test {

using WindowsPackage::WindowLayers;

class HudWindow : public WindowsPackage::BaseWindow {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::UI; }
};
// Built with a close button.
class PanelWindow : public WindowsPackage::BaseWindow {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::Popup; }
};
class NoticeWindow : public WindowsPackage::BaseWindow {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::Popup; }
};
// A window class with a template on no layer's manager list: never preloaded.
class ToastWindow : public WindowsPackage::BaseWindow {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::UI; }
};

class PanelOptions : public WindowsPackage::WindowOptions {};
class OtherOptions : public WindowsPackage::WindowOptions {};
class OptionsWindow : public WindowsPackage::BaseOptionsWindow<PanelOptions> {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::Popup; }
    std::shared_ptr<PanelOptions> Held() const { return TOptions; }
};

// Plays its own one-second show and hide instead of the manager's scale.
class FadingWindow : public WindowsPackage::BaseWindow {
  public:
    float fade = 0;
    WindowLayers WindowLayer() const override { return WindowLayers::Popup; }
    engine::Handle<engine::tween::TweenBase> ShowAnimation() override;
    engine::Handle<engine::tween::TweenBase> HideAnimation() override;
};

class HudManager : public WindowsPackage::BaseWindowManager {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::UI; }
};
class PopupManager : public WindowsPackage::BaseWindowManager {
  public:
    WindowLayers WindowLayer() const override { return WindowLayers::Popup; }
};

class WindowsRoot : public Core::Installers::InstallerContextView {
  public:
    bool launchOnStart = true;

  protected:
    void Awake() override;
    void Start() override;
};

// Restores the working directory it changed.
class ScopedWorkingDirectory {
  public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& path);
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

  private:
    std::filesystem::path _previous;
};

struct WorldOptions {
    bool launchOnStart = true;  // the context launches (and the window service boots) at the root's start
    bool withPopupManager = true;
};

class WindowsWorld {
  public:
    engine::CaptureLog log;
    testing_support::TestEngine engine;

    WindowsWorld();

    // Writes the registry file (relative to the working directory) before Boot.
    void WriteRegistryFile(const std::string& text);
    // Registers the templates, builds the scene, runs its first frame and
    // then 0.6 s more (the shading overlay fades out at its manager's start).
    void Boot(WorldOptions options = {});

    engine::inject::Context& Context();
    template <class T>
    std::shared_ptr<T> Get() {
        return Context().Injection().Get<T>();
    }

    void Open(WindowsPackage::OpenWindowRequestPtr request);
    void Close(WindowLayers layer);
    void Seconds(double seconds) { engine->StepSeconds(seconds); }

    // The bare class name of the window open on the layer, "" for none.
    std::string Shown(WindowLayers layer);
    // The first instance of W in the scene, active or not.
    template <class W>
    W* Window() {
        return Root().GetComponentInChildren<W>(true);
    }
    template <class W>
    size_t InstanceCount() {
        return Root().GetComponentsInChildren<W>(true).size();
    }
    engine::Node& Root();
    PopupManager& Popups() { return *Root().GetComponentInChildren<PopupManager>(true); }
    WindowsPackage::ShadingUI& Shading() {
        return *Root().GetComponentInChildren<WindowsPackage::ShadingUI>(true);
    }
    // Log lines since the previous call, warnings only.
    std::vector<std::string> NewWarnings();

  private:
    ScopedWorkingDirectory _workingDirectory;
};

}  // namespace windows_test
