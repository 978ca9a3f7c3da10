#pragma once
// Texture: a 2D texture on the GPU (needs a current GL context to make, use
// and free). RGBA pictures, or one-channel coverage (font atlases) that
// shaders read as white with that alpha. Texture coordinate v = 0 is the
// first row uploaded, which for an Bitmap is its top row.

#include <cstdint>

#include "render/Bitmap.h"

namespace engine {

class Texture {
  public:
    enum class Kind { Rgba, Coverage };

    // An empty (transparent) texture of a size.
    Texture(Kind kind, int width, int height, bool smooth = true);
    explicit Texture(const Bitmap& image, bool smooth = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a region with pixels (1 or 4 bytes each by kind) laid out in
    // rows of rowLength pixels (0: the region's width).
    void Update(int x, int y, int width, int height, const uint8_t* pixels, int rowLength = 0);
    void Bind(int unit = 0) const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned Id() const { return _id; }

  private:
    unsigned _id = 0;
    Kind _kind;
    int _width;
    int _height;
};

}  // namespace engine
