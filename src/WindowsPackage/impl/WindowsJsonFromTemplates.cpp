/*
 * Builds the registry text by walking the templates and dumping one JSON record for each window.
 */
#include "WindowsPackage/impl/WindowsJsonFromTemplates.h"

#include <nlohmann/json.hpp>

#include "WindowsPackage/api/WindowTemplate.h"
#include "WindowsPackage/impl/WindowsResources.h"

namespace WindowsPackage {

std::string WindowsJsonFromTemplates(const engine::Resources& resources) {
    // The ordered variant keeps keys as written (Name, Type, LoadOnStart); plain nlohmann json
    // would sort them and put LoadOnStart first.
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const auto& [path, source] : resources.LoadAllTemplates(WindowsResourceFolder)) {
        const auto* meta = source->Meta<WindowTemplateMeta>();
        if (meta == nullptr) {
            continue;  // not a window
        }
        WindowsResources record;
        record.SetData(WindowTemplate{path, *source, *meta}, meta->LoadOnStart);
        records.push_back(
            {{"Name", record.Name}, {"Type", record.Type.FullName()}, {"LoadOnStart", record.LoadOnStart}});
    }
    return records.dump(2) + "\n";
}

}  // namespace WindowsPackage
