#pragma once
// PictureCache: PNG pictures named by resource path, loaded once through the
// engine's resources and kept on the GPU. "Sprites/Coin" reads
// "<resource root>/Sprites/Coin.png" (or the exact name when it has an
// extension). A picture that cannot be loaded is logged once and draws as
// nothing. Needs a current GL context.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/Texture.h"

namespace engine {

class Resources;

class PictureCache {
  public:
    explicit PictureCache(const Resources& resources) : _resources(resources) {}

    // Null when the picture cannot be loaded.
    const Texture* Find(std::string_view path);
    size_t Count() const { return _textures.size(); }

  private:
    const Resources& _resources;
    std::unordered_map<std::string, std::unique_ptr<Texture>> _textures;
};

}  // namespace engine
