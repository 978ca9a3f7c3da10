#pragma once
// CheatViewConfig: which template builds each kind of cheat view. It is the
// authored data asset "CheatViewConfig" (a JSON object whose "views" lists
// template paths, one per view type); each template carries its view type as
// metadata (CheatViewTemplate). The type map is built on first use, in list
// order: a path without template logs "{config}: cheat prefab cannot be
// null!", a second template of a type "{config}: cheat prefab {type} (name
// {name}) is already registered!"; both are skipped.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Resources.h"
#include "core/Template.h"

namespace cheats {

inline constexpr const char* CheatViewConfigPath = "CheatViewConfig";

// What a cheat view template says of itself: the class of the view on its root.
struct CheatViewTemplateMeta {
    std::type_index Type = typeid(void);
    std::string TypeName;  // bare class name, for log texts
};

class CheatViewConfig {
  public:
    // The asset, or nullopt when it is missing or unreadable (logged).
    static std::optional<CheatViewConfig> Load(const engine::Resources& resources);
    explicit CheatViewConfig(std::vector<const engine::Template*> views) : _views(std::move(views)) {}

    // The template of view type V, or null (logs "Couldn't find {V} prefab in view config!").
    const engine::Template* GetView(std::type_index type, const std::string& typeName);

  private:
    std::vector<const engine::Template*> _views;
    std::optional<std::unordered_map<std::type_index, const engine::Template*>> _viewsByType;
};

}  // namespace cheats
