#pragma once
// Resources: authored assets by path under a resource root.
//
// Data assets are files under the root folder (assets/Resources): the path
// "ScriptableObjects/FirstShip/Cabin" names "<root>/ScriptableObjects/FirstShip/Cabin.json"
// (or the exact file name when it has an extension). Templates are registered
// by code under a path ("Windows/UpgradeUI"). "All of a kind" lists everything
// under a folder, sorted by path, so the order is the same on every run.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Template.h"

namespace engine {

// True for a relative path without ".." parts: one that stays inside the
// folder it is joined to. Paths that come from data or from outside go
// through it before they are joined.
bool IsSafeRelativePath(std::string_view path);

struct DataAsset {
    std::string path;     // resource path, without the file extension
    std::string content;  // the file's bytes
};

class Resources {
  public:
    explicit Resources(std::filesystem::path root = {});

    const std::filesystem::path& Root() const { return _root; }
    void SetRoot(std::filesystem::path root) { _root = std::move(root); }
    // Data under `folder` ("ScriptableObjects") is read from `directory`
    // instead of the root's folder of that name, with the same resource
    // paths: another set of definitions tried without touching the shipped
    // ones. Mounting the same folder again replaces the directory.
    void Mount(std::string_view folder, std::filesystem::path directory);

    std::optional<DataAsset> LoadData(std::string_view path) const;
    std::vector<DataAsset> LoadAllData(std::string_view folder) const;

    // Registering a path twice replaces the earlier template.
    void RegisterTemplate(std::string_view path, Template source);
    const Template* LoadTemplate(std::string_view path) const;
    // (path, template) pairs under the folder, sorted by path.
    std::vector<std::pair<std::string, const Template*>> LoadAllTemplates(std::string_view folder) const;

  private:
    // Where the file for a resource path (or folder) lives: the mounted
    // directory holding it, else the root.
    std::filesystem::path FileFor(const std::string& key) const;

    std::filesystem::path _root;
    std::map<std::string, std::filesystem::path, std::less<>> _mounts;
    std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace engine
