/*
 * Turns PNG bytes into RGBA pixels and back, with stb doing the format work and four bytes kept
 * per pixel. LoadPng reads a whole file and passes its bytes to DecodePng, which reports failure
 * by an empty result and logs nothing; LoadPng adds the log line naming the path. WritePng encodes
 * into memory first, so a failed encode never reaches the file.
 */
#include "render/Bitmap.h"

#include <algorithm>
#include <string>

#include "core/AtomicFile.h"
#include "core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
constexpr int MaxSide = 16384;
}

// Zero-filled, so a new image is transparent black. The sides are widened before multiplying to
// keep the product out of int arithmetic.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

Color Bitmap::ColorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::Clear();
    }
    const uint8_t* p = At(x, y);
    const auto channel = [](uint8_t value) { return static_cast<float>(value) / 255.0f; };
    return {channel(p[0]), channel(p[1]), channel(p[2]), channel(p[3])};
}

void Bitmap::FlipRows() {
    const size_t row = static_cast<size_t>(width) * 4;
    // The two rows meet in the middle: with height 5, rows 0 and 4 then 1 and 3 are swapped, and
    // row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(At(0, top), At(0, top) + row, At(0, bottom));
    }
}

std::optional<Bitmap> DecodePng(const uint8_t* data, size_t size) {
    // stb takes the length as an int, so this bound keeps the casts below exact.
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // Refuse absurd sizes before stb allocates for them.
    if (stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) == 0 || width <= 0 ||
        height <= 0 || width > MaxSide || height > MaxSide) {
        return std::nullopt;
    }
    // The final 4 makes stb deliver RGBA whatever the file stores; channels receives the file's
    // own count.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    Bitmap image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

std::optional<Bitmap> LoadPng(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        Log::Error("Cannot read the picture " + path.string());
        return std::nullopt;
    }
    const std::string& data = *bytes;
    auto image = DecodePng(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    if (!image) {
        Log::Error("Cannot decode the picture " + path.string() + ": not a PNG file of a usable size");
    }
    return image;
}

bool WritePng(const std::filesystem::path& path, const Bitmap& image) {
    // The encoder reads height rows of width * 4 bytes, so the buffer must hold exactly that many.
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error("Cannot write the picture " + path.string() + ": the image is empty");
        return false;
    }
    std::string encoded;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0) {
        Log::Error("Cannot encode the picture " + path.string());
        return false;
    }
    return WriteFileAtomically(path, encoded);
}

}  // namespace engine
