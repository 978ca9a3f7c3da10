/*
 * Finds data files and registered templates by slash-separated paths. File lookups strip trailing
 * slashes, refuse paths that leave the root, and then let FileFor choose between a mounted
 * directory and the root. Templates live in memory in a map of their own and never touch the disk.
 * An empty root turns file loading off, for mounted folders too.
 */
#include "core/Resources.h"

#include <algorithm>

#include "core/AtomicFile.h"

namespace engine {

namespace {
std::string Normalize(std::string_view path) {
    std::string p(path);
    while (!p.empty() && p.back() == '/') {
        p.pop_back();
    }
    return p;
}
// A strict test: a folder isn't under itself, and "levels2/a" isn't under "levels", because the
// character after the folder name must be a slash.
bool IsUnder(std::string_view path, std::string_view folder) {
    if (folder.empty()) {
        return true;
    }
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}
}  // namespace

// Looks at whole path components, so ".." is refused anywhere in the path while a name such as
// "a..b" passes. An empty path passes too, and LoadAllData takes it as the top folder.
bool IsSafeRelativePath(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute()) {
        return false;
    }
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {}

void Resources::Mount(std::string_view folder, std::filesystem::path directory) {
    _mounts.insert_or_assign(Normalize(folder), std::move(directory));
}

std::filesystem::path Resources::FileFor(const std::string& key) const {
    for (const auto& [folder, directory] : _mounts) {
        if (key == folder) {
            return directory;
        }
        if (IsUnder(key, folder)) {
            // Skips the folder name and its slash: with "ui" mounted, "ui/menu" becomes "menu"
            // inside the mounted directory.
            return directory / key.substr(folder.size() + 1);
        }
    }
    return _root / key;
}

std::optional<DataAsset> Resources::LoadData(std::string_view path) const {
    std::string key = Normalize(path);
    if (_root.empty() || key.empty() || !IsSafeRelativePath(key)) {
        return std::nullopt;
    }
    std::filesystem::path exact = FileFor(key);
    std::error_code error;
    // The extension is appended as text so that dots in the name survive: "level.v2" is tried as
    // "level.v2.json" and then as it stands. A candidate that can't be read falls through to the
    // next.
    for (const auto& candidate : {std::filesystem::path(exact.string() + ".json"), exact}) {
        if (std::filesystem::is_regular_file(candidate, error)) {
            if (auto content = ReadWholeFile(candidate)) {
                return DataAsset{key, std::move(*content)};
            }
        }
    }
    return std::nullopt;
}

std::vector<DataAsset> Resources::LoadAllData(std::string_view folder) const {
    std::vector<DataAsset> assets;
    std::string key = Normalize(folder);
    if (_root.empty() || !IsSafeRelativePath(key)) {
        return assets;
    }
    const std::filesystem::path base = FileFor(key);
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) {
        return assets;
    }
    // Paths are named as if the files sat in the root's folder `key`.
    const std::filesystem::path named = key.empty() ? std::filesystem::path() : std::filesystem::path(key);
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) {
            continue;
        }
        std::filesystem::path relative = named / std::filesystem::relative(it->path(), base, error);
        // With "ui" mounted elsewhere, the file sub/x.json in that directory is named "ui/sub/x",
        // with forward slashes on every platform.
        std::string path = relative.replace_extension().generic_string();
        if (auto content = ReadWholeFile(it->path())) {
            assets.push_back({std::move(path), std::move(*content)});
        }
    }
    // Directory iteration has no specified order, so callers get the assets sorted by path
    // instead.
    std::sort(assets.begin(), assets.end(),
              [](const DataAsset& a, const DataAsset& b) { return a.path < b.path; });
    return assets;
}

void Resources::RegisterTemplate(std::string_view path, Template source) {
    _templates.insert_or_assign(Normalize(path), std::move(source));
}

// The pointer leads into the map: registering other paths leaves it valid, and registering the
// same path again replaces the template it points to.
const Template* Resources::LoadTemplate(std::string_view path) const {
    auto it = _templates.find(Normalize(path));
    return it == _templates.end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, const Template*>> Resources::LoadAllTemplates(
    std::string_view folder) const {
    std::vector<std::pair<std::string, const Template*>> found;
    std::string key = Normalize(folder);
    for (const auto& [path, source] : _templates) {  // a std::map: already sorted by path
        if (IsUnder(path, key)) {
            found.emplace_back(path, &source);
        }
    }
    return found;
}

}  // namespace engine
