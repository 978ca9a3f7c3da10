#include "WindowsWorld.h"

#include <fstream>

#include "WindowsPackage/api/IBaseWindow.h"
#include "WindowsPackage/api/IWindowsModel.h"
#include "WindowsPackage/api/WindowTemplate.h"
#include "WindowsPackage/impl/WindowsPackageInstaller.h"
#include "WindowsPackage/impl/WindowsResources.h"
#include "core/Scene.h"
#include "tween/Tweens.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace windows_test {

using namespace WindowsPackage;

engine::Handle<engine::tween::TweenBase> FadingWindow::ShowAnimation() {
    return &engine::tween::Value(GetEngine(), engine::Handle<engine::Object>(this), 0.0f, 1.0f, 1.0f,
                                 [this](float v) { fade = v; });
}

engine::Handle<engine::tween::TweenBase> FadingWindow::HideAnimation() {
    return &engine::tween::Value(GetEngine(), engine::Handle<engine::Object>(this), fade, 0.0f, 1.0f,
                                 [this](float v) { fade = v; });
}

void WindowsRoot::Awake() {
    CreateContext<Core::Installers::InstallerContext>(engine::inject::ContextStartup::ManualLaunch);
}

void WindowsRoot::Start() {
    if (launchOnStart) {
        GetContext()->Launch();
    }
}

ScopedWorkingDirectory::ScopedWorkingDirectory(const std::filesystem::path& path)
    : _previous(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(_previous, ignored);
}

WindowsWorld::WindowsWorld() : _workingDirectory(engine.Folder().Path()) {}

void WindowsWorld::WriteRegistryFile(const std::string& text) {
    std::filesystem::create_directories(WindowsJsonFolder);
    std::ofstream(std::string(WindowsJsonFolder) + std::string(WindowsJsonFile), std::ios::binary) << text;
}

void WindowsWorld::Boot(WorldOptions options) {
    engine::Resources& resources = engine->GetResources();
    RegisterWindowTemplate<HudWindow>(resources, "HudWindow");
    RegisterWindowTemplate<PanelWindow>(resources, "PanelWindow",
                                        [](engine::Node& root, PanelWindow& window) {
                                            engine::Node& close = root.AddChild("Close");
                                            close.AddComponent<engine::Image>();
                                            window.CloseButton = &close.AddComponent<engine::Button>();
                                        });
    RegisterWindowTemplate<NoticeWindow>(resources, "NoticeWindow");
    RegisterWindowTemplate<ToastWindow>(resources, "ToastWindow");
    RegisterWindowTemplate<OptionsWindow>(resources, "OptionsWindow");
    RegisterWindowTemplate<FadingWindow>(resources, "FadingWindow");

    engine.LoadScene([options](engine::Scene& scene) {
        engine::Node& root = scene.CreateRoot("Root");
        auto& view = root.AddComponent<WindowsRoot>();
        view.launchOnStart = options.launchOnStart;
        auto& installer = root.AddChild("WindowsPackage").AddComponent<WindowsPackageInstaller>();
        view.Installers.emplace_back(&installer);

        engine::Node& canvas = root.AddChild("Canvas");
        engine::RequireRect(canvas);
        canvas.AddChild("HudManager").AddComponent<HudManager>();
        if (options.withPopupManager) {
            engine::Node& popups = canvas.AddChild("PopupManager");
            auto& manager = popups.AddComponent<PopupManager>();
            engine::Node& shading = popups.AddChild("Shading");
            shading.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
            manager._shading = &shading.AddComponent<ShadingUI>();
            manager._container = popups.AddChild("Windows").GetHandle();
        }
    });
    engine->Step();
    engine->StepSeconds(0.6);  // the overlay, hidden at its manager's start, fades out
    log.TakeNew();
}

engine::Node& WindowsWorld::Root() {
    return *engine->Scenes().ActiveScene()->FindRoot("Root");
}

engine::inject::Context& WindowsWorld::Context() {
    return *Root().GetComponent<WindowsRoot>()->GetContext();
}

void WindowsWorld::Open(OpenWindowRequestPtr request) {
    Get<OpenWindowSignal>()->Dispatch(std::move(request));
}

void WindowsWorld::Close(WindowLayers layer) {
    Get<CloseWindowSignal>()->Dispatch(layer);
}

std::string WindowsWorld::Shown(WindowLayers layer) {
    IBaseWindow* window = Get<IWindowsModel>()->GetOpenWindows(layer);
    return window != nullptr ? WindowTypeOf(*window).Name() : "";
}

std::vector<std::string> WindowsWorld::NewWarnings() {
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : log.TakeNew()) {
        if (line.level == engine::LogLevel::Warning) {
            warnings.push_back(line.text);
        }
    }
    return warnings;
}

}  // namespace windows_test
