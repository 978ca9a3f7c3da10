#pragma once
// Bitmap: 8-bit RGBA pixels in memory, rows from the top. PNG files are read
// with stb_image and written with stb_image_write.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "math/Types.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    Bitmap() = default;
    Bitmap(int width, int height);
    bool Empty() const { return width <= 0 || height <= 0; }
    // Pixel (x, y) counted from the top left; unchecked.
    uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    // The colour at (x, y) in 0..1; transparent black outside the image.
    Color ColorAt(int x, int y) const;
    void FlipRows();
};

// Any PNG (grey, grey+alpha, RGB, RGBA, palette) as RGBA. Nothing, with an
// error logged, for a missing or broken file or one above 16384 pixels a side.
std::optional<Bitmap> LoadPng(const std::filesystem::path& path);
std::optional<Bitmap> DecodePng(const uint8_t* data, size_t size);

// Writes the image as an RGBA PNG, replacing the file atomically. False, with
// an error logged, when it cannot.
bool WritePng(const std::filesystem::path& path, const Bitmap& image);

}  // namespace engine
