/*
 * Loads models on first request and keeps the outcome by path, failures included. Find checks the
 * path, picks a file, calls LoadModelFile and stores the model or null, so a later call returns
 * before touching the disk or the log.
 */
#include "model/ModelCache.h"

#include "core/Log.h"
#include "core/Resources.h"
#include "model/ModelFile.h"

namespace engine {

std::shared_ptr<const Model> ModelCache::Find(std::string_view path) {
    // The key is the path as written, so a name with and without its extension makes two entries.
    auto it = _models.find(std::string(path));
    if (it != _models.end()) {
        return it->second;
    }
    std::shared_ptr<const Model> model;
    if (!IsSafeRelativePath(path)) {
        Log::Error("The model path \"" + Printable(path) + "\" leaves the resource folder");
    } else {
        std::filesystem::path file = _resources.Root() / std::string(path);
        if (!file.has_extension()) {
            // Binary first: its buffer needs no decoding.
            std::error_code error;
            // With neither file present, .gltf is the one tried and named in the error.
            file += std::filesystem::exists(file.string() + ".glb", error) ? ".glb" : ".gltf";
        }
        ModelLoad load = LoadModelFile(file);
        if (load.model) {
            model = std::make_shared<const Model>(std::move(*load.model));
        } else {
            Log::Error("Cannot read the model \"" + std::string(path) + "\" (" +
                       std::string(ModelErrorKindName(load.error.kind)) +
                       "): " + Printable(load.error.message));
        }
    }
    return _models.emplace(std::string(path), std::move(model)).first->second;
}

}  // namespace engine
