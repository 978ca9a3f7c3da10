#pragma once
// Window templates: factories registered in the engine's resources under the
// folder "Windows", each carrying its window class and layer as metadata so
// that both are known without building it. The window cache clones them,
// inactive, under the container of their layer's manager.
//
//   RegisterWindowTemplate<UpgradeUIView>(resources, "UpgradeUI",
//       [](engine::Node& root, UpgradeUIView& view) { ... build the content ... });

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/WindowType.h"
#include "core/Node.h"
#include "core/Resources.h"
#include "core/Template.h"
#include "ui/RectTransform.h"

namespace WindowsPackage {

inline constexpr std::string_view WindowsResourceFolder = "Windows";

// What a window template says of itself (Template::Meta<WindowTemplateMeta>).
struct WindowTemplateMeta {
    WindowType Type;
    WindowLayers Layer = WindowLayers::None;
    // The registry file's flag for this window: create it when its layer's manager registers.
    bool LoadOnStart = false;
};

// A window template as the cache holds it.
struct WindowTemplate {
    std::string Path;  // resource path ("Windows/UpgradeUI")
    engine::Template Source;
    WindowTemplateMeta Meta;

    const std::string& Name() const { return Source.Name(); }
};

// A template whose root node is named name and carries a rectangle and a T;
// fill builds the rest. T's layer is read from a T made for the purpose.
template <class T>
engine::Template MakeWindowTemplate(std::string name, std::function<void(engine::Node&, T&)> fill = {},
                                    bool loadOnStart = false) {
    T probe;
    WindowTemplateMeta meta{WindowType::Of<T>(), probe.WindowLayer(), loadOnStart};
    engine::Template made(std::move(name), [fill = std::move(fill)](engine::Node& root) {
        engine::RequireRect(root);
        T& window = root.AddComponent<T>();
        if (fill) {
            fill(root, window);
        }
    });
    made.WithMeta(std::move(meta));
    return made;
}

// Registers MakeWindowTemplate<T>(name, ...) under "Windows/" + name.
template <class T>
void RegisterWindowTemplate(engine::Resources& resources, const std::string& name,
                            std::function<void(engine::Node&, T&)> fill = {}, bool loadOnStart = false) {
    resources.RegisterTemplate(std::string(WindowsResourceFolder) + "/" + name,
                               MakeWindowTemplate<T>(name, std::move(fill), loadOnStart));
}

}  // namespace WindowsPackage
