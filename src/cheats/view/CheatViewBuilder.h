#pragma once
// CheatViewBuilderBase<T>: makes cheat views (components derived from T) from
// their templates: the configuration's standard template of the type, or a
// method's custom template (a resource path, loaded once and remembered even
// when missing: "Couldn't find custom cheat view {id}!", and the standard one
// is used). The copy is made as the last child of its parent, coloured by
// the scheme when it gives colours, and returned not yet initialised.
// CheatViewBuilder is the builder over CheatViewBase.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "cheats/api/CheatColorScheme.h"
#include "cheats/api/CheatColors.h"
#include "cheats/view/CheatViewBase.h"
#include "cheats/view/CheatViewConfig.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Resources.h"
#include "core/Scene.h"
#include "core/TypeName.h"

namespace cheats {

template <class T>
class CheatViewBuilderBase {
  public:
    // Null, with the error "Cheat view config not found! ...", without the configuration asset.
    static std::shared_ptr<CheatViewBuilderBase> Make(const engine::Resources& resources) {
        std::optional<CheatViewConfig> config = CheatViewConfig::Load(resources);
        if (!config) {
            engine::Log::Error(
                "Cheat view config not found! Cheats will not be available.\n"
                "Make sure you have it under the resources folder in your project.");
            return nullptr;
        }
        return std::shared_ptr<CheatViewBuilderBase>(new CheatViewBuilderBase(resources, std::move(*config)));
    }

    // The new view, or null when no template of V exists (logged).
    template <class V>
    V* BuildView(engine::Node& parent, const std::optional<CheatColorScheme>& scheme,
                 const std::string& customId) {
        static_assert(std::is_base_of_v<T, V>);
        V* view = nullptr;
        if (!customId.empty()) {
            auto [it, added] = _customViews.try_emplace(customId, nullptr);
            if (added) {
                it->second = _resources.LoadTemplate(customId);
                if (it->second == nullptr) {
                    engine::Log::Error("Couldn't find custom cheat view " + customId + "!");
                }
            }
            if (it->second != nullptr) {
                view = Copy<V>(*it->second, parent);
            }
        }
        if (view == nullptr) {
            const engine::Template* standard =
                _viewConfig.GetView(typeid(V), engine::BareName(engine::TypeName<V>()));
            if (standard == nullptr) {
                return nullptr;
            }
            view = Copy<V>(*standard, parent);
        }
        if (view != nullptr) {
            if (const auto colours = GetColorScheme(scheme)) {
                view->ApplyColors(colours->PrimaryColor, colours->SecondaryColor);
            }
        }
        return view;
    }

    std::optional<CheatColorSchemeSettings> GetColorScheme(
        const std::optional<CheatColorScheme>& scheme) const {
        return ResolveCheatColorScheme(scheme);
    }

  private:
    CheatViewBuilderBase(const engine::Resources& resources, CheatViewConfig config)
        : _resources(resources), _viewConfig(std::move(config)) {}

    // A copy of the template under parent, when its root holds a V.
    template <class V>
    static V* Copy(const engine::Template& source, engine::Node& parent) {
        engine::Scene* scene = parent.GetScene();
        if (scene == nullptr) {
            return nullptr;
        }
        engine::Node& copy = scene->Instantiate(source, &parent);
        if (V* view = copy.GetComponent<V>()) {
            return view;
        }
        copy.Destroy();  // a template of another view type
        return nullptr;
    }

    const engine::Resources& _resources;
    CheatViewConfig _viewConfig;
    std::unordered_map<std::string, const engine::Template*> _customViews;
};

}  // namespace cheats
