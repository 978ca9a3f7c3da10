#pragma once
// Cheat view templates: factories whose root node carries a rectangle and a
// view of type V, with V as their metadata so that the view configuration
// knows the type without building them.
//
//   RegisterCheatViewTemplate<CheatButtonView>(resources, "CheatViews/Button",
//       [](engine::Node& root, CheatButtonView& view) { ... });

#include <functional>
#include <string>
#include <utility>

#include "cheats/view/CheatViewConfig.h"
#include "core/Node.h"
#include "core/Resources.h"
#include "core/Template.h"
#include "core/TypeName.h"
#include "ui/RectTransform.h"

namespace cheats {

template <class V>
engine::Template MakeCheatViewTemplate(std::string name, std::function<void(engine::Node&, V&)> fill) {
    engine::Template made(std::move(name), [fill = std::move(fill)](engine::Node& root) {
        engine::RequireRect(root);
        V& view = root.AddComponent<V>();
        if (fill) {
            fill(root, view);
        }
    });
    made.WithMeta(CheatViewTemplateMeta{typeid(V), engine::BareName(engine::TypeName<V>())});
    return made;
}

template <class V>
void RegisterCheatViewTemplate(engine::Resources& resources, const std::string& path,
                               std::function<void(engine::Node&, V&)> fill) {
    const size_t slash = path.rfind('/');
    resources.RegisterTemplate(
        path, MakeCheatViewTemplate<V>(slash == std::string::npos ? path : path.substr(slash + 1),
                                       std::move(fill)));
}

}  // namespace cheats
