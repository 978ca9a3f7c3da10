/*
 * Turns a picture's resource path into a texture, decoding the PNG at the first request and
 * answering from the map after that.
 */
#include "render/PictureCache.h"

#include "core/Log.h"
#include "core/Resources.h"

namespace engine {

// "ui/icon" is looked for as "ui/icon.png" first, then under the path as given.
const Texture* PictureCache::Find(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    auto it = _textures.find(std::string(path));
    if (it != _textures.end()) {
        return it->second.get();
    }
    std::optional<DataAsset> asset = _resources.LoadData(std::string(path) + ".png");
    if (!asset) {
        asset = _resources.LoadData(path);
    }
    std::unique_ptr<Texture> texture;
    if (!asset) {
        Log::Error("Cannot find the picture \"" + std::string(path) + "\" in the resources");
    } else if (auto image = DecodePng(reinterpret_cast<const uint8_t*>(asset->content.data()),
                                      asset->content.size())) {
        texture = std::make_unique<Texture>(*image);
    } else {
        Log::Error("Cannot decode the picture \"" + std::string(path) +
                   "\": not a PNG file of a usable size");
    }
    // A failure is kept as null, so it is logged once and the resource is not searched for again
    // on each call.
    return _textures.emplace(std::string(path), std::move(texture)).first->second.get();
}

}  // namespace engine
