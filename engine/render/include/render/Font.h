#pragma once
// Font: a TrueType face read with stb_truetype, its glyphs rasterised on
// demand at whole pixel sizes into one coverage atlas (rows from the top).
// Whoever draws uploads the atlas region named by TakeDirty().

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "math/Types.h"

namespace engine {

inline constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Glyph {
    // Placement of the bitmap relative to the pen on the baseline, y up.
    float left = 0;
    float top = 0;
    int width = 0;
    int height = 0;
    float advance = 0;
    // Atlas pixels, top-left origin.
    int atlasX = 0;
    int atlasY = 0;
};

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

class Font {
  public:
    static constexpr int AtlasSize = 1024;
    // Sizes are clamped into this range (pixels per em).
    static constexpr int MinSize = 1;
    static constexpr int MaxSize = 256;

    // Nothing, with an error logged, when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Vertical metrics at a size, in pixels: ascent above the baseline,
    // descent below it (positive), and the distance between baselines.
    float Ascent(int size) const;
    float Descent(int size) const;
    float LineHeight(int size) const;
    float Kerning(uint32_t first, uint32_t second, int size) const;

    // The glyph of a code point (a missing one: the face's "missing" glyph),
    // rasterised into the atlas on first use. When the atlas is full it is
    // cleared and filled again, which invalidates glyphs handed out before:
    // read Generation() to notice.
    const Glyph& GlyphFor(uint32_t codepoint, int size);
    uint64_t Generation() const { return _generation; }

    const std::vector<uint8_t>& AtlasPixels() const { return _atlas; }
    // The atlas part changed since the previous call (all of it after a clear).
    AtlasRegion TakeDirty();

    static int ClampSize(float size);

  private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    bool Place(int width, int height, int& x, int& y);
    void ClearAtlas();

    std::unique_ptr<Face> _face;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::vector<uint8_t> _atlas;
    int _shelfX = 1;
    int _shelfY = 1;
    int _shelfHeight = 0;
    AtlasRegion _dirty;
    uint64_t _generation = 0;
};

}  // namespace engine
