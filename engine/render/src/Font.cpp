/*
 * Reads a TrueType face and serves its glyphs from a single coverage atlas. GlyphFor looks in the
 * glyph map first; on a miss it measures the glyph, asks Place for room, rasterises into the atlas
 * and widens the dirty region that TakeDirty hands out. When Place finds no room, the map and the
 * atlas are emptied together and the generation goes up. Metrics come from the face in font units
 * and are scaled to pixels on every call.
 */
#include "render/Font.h"

#include <algorithm>
#include <cmath>

#include "core/AtomicFile.h"
#include "core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

// The stb font info points into bytes rather than copying them, so both live together in one heap
// object that stays put when its owner moves.
struct Font::Face {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    float ScaleFor(int size) const {
        return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(size));
    }
};

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        Log::Error("Cannot read the font " + file.string());
        return nullptr;
    }
    // Moved into the face before the data pointer is taken, since stb keeps that pointer for as
    // long as the font is used.
    face->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(face->bytes.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (face->bytes.size() < 12 || offset < 0 || stbtt_InitFont(&face->info, data, offset) == 0) {
        Log::Error("Cannot read the font " + file.string() + ": not a TrueType file");
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face)
    : _face(std::move(face)), _atlas(static_cast<size_t>(AtlasSize) * AtlasSize, 0) {
    // The pixels are already zero; this marks the whole atlas dirty, so the first TakeDirty
    // returns all of it, and starts the generation at 1.
    ClearAtlas();
}

Font::~Font() = default;

int Font::ClampSize(float size) {
    if (!(size >= MinSize)) {  // also NaN
        return MinSize;
    }
    return std::min(MaxSize, static_cast<int>(std::lround(size)));
}

float Font::Ascent(int size) const {
    return static_cast<float>(_face->ascent) * _face->ScaleFor(size);
}
float Font::Descent(int size) const {
    // The face stores descent as a negative number below the baseline, hence the sign change.
    return static_cast<float>(-_face->descent) * _face->ScaleFor(size);
}
float Font::LineHeight(int size) const {
    return static_cast<float>(_face->ascent - _face->descent + _face->lineGap) * _face->ScaleFor(size);
}
float Font::Kerning(uint32_t first, uint32_t second, int size) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_face->info, static_cast<int>(first),
                                                            static_cast<int>(second))) *
           _face->ScaleFor(size);
}

// Glyph records and pixels must go together, or a kept record would point at another glyph's
// pixels.
void Font::ClearAtlas() {
    std::fill(_atlas.begin(), _atlas.end(), 0);
    _glyphs.clear();
    _shelfX = 1;
    _shelfY = 1;
    _shelfHeight = 0;
    _dirty = {0, 0, AtlasSize, AtlasSize};
    ++_generation;
}

bool Font::Place(int width, int height, int& x, int& y) {
    // Shelves: glyphs left to right, a new shelf below when a row is full.
    // One pixel of gap keeps linear filtering from bleeding between glyphs.
    if (_shelfX + width + 1 > AtlasSize) {
        // A shelf at y = 1 whose tallest glyph is 20 high puts the next one at y = 22, leaving one
        // empty row between them.
        _shelfY += _shelfHeight + 1;
        _shelfX = 1;
        _shelfHeight = 0;
    }
    if (_shelfY + height + 1 > AtlasSize || width + 2 > AtlasSize) {
        return false;
    }
    x = _shelfX;
    y = _shelfY;
    _shelfX += width + 1;
    _shelfHeight = std::max(_shelfHeight, height);
    return true;
}

const Glyph& Font::GlyphFor(uint32_t codepoint, int size) {
    size = std::clamp(size, MinSize, MaxSize);
    // The clamped size is at most 256 and fits the low 16 bits, so no two pairs of code point and
    // size share a key.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 16) | static_cast<uint64_t>(size);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) {
        return it->second;
    }
    const float scale = _face->ScaleFor(size);
    const int index = stbtt_FindGlyphIndex(&_face->info, static_cast<int>(codepoint));
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&_face->info, index, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&_face->info, index, scale, scale, &x0, &y0, &x1, &y1);

    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale;
    glyph.left = static_cast<float>(x0);
    // stb measures the box with y down, so a top edge 12 pixels above the baseline arrives as -12
    // and becomes 12.
    glyph.top = static_cast<float>(-y0);
    glyph.width = std::max(0, x1 - x0);
    glyph.height = std::max(0, y1 - y0);
    // A glyph without pixels, such as a space, takes no atlas room and is kept for its advance
    // alone.
    if (glyph.width > 0 && glyph.height > 0) {
        int x = 0;
        int y = 0;
        if (!Place(glyph.width, glyph.height, x, y)) {
            ClearAtlas();
            if (!Place(glyph.width, glyph.height, x, y)) {
                glyph.width = glyph.height = 0;  // larger than the atlas: drawn as nothing
            }
        }
        if (glyph.width > 0) {
            // Written straight into the atlas: the stride is the atlas row, not the glyph's width.
            stbtt_MakeGlyphBitmap(&_face->info, _atlas.data() + static_cast<size_t>(y) * AtlasSize + x,
                                  glyph.width, glyph.height, AtlasSize, scale, scale, index);
            glyph.atlasX = x;
            glyph.atlasY = y;
            if (_dirty.Empty()) {
                _dirty = {x, y, glyph.width, glyph.height};
            } else {
                // Grows the region to the box around both: {1, 1, 10, 12} joined with {12, 1, 8,
                // 15} becomes {1, 1, 19, 15}.
                const int right = std::max(_dirty.x + _dirty.width, x + glyph.width);
                const int bottom = std::max(_dirty.y + _dirty.height, y + glyph.height);
                _dirty.x = std::min(_dirty.x, x);
                _dirty.y = std::min(_dirty.y, y);
                _dirty.width = right - _dirty.x;
                _dirty.height = bottom - _dirty.y;
            }
        }
    }
    // References into an unordered_map survive later insertions, so the result stays valid until
    // the atlas is cleared.
    return _glyphs.emplace(key, glyph).first->second;
}

// Reading empties the region, so each change is reported to one caller only.
AtlasRegion Font::TakeDirty() {
    AtlasRegion region = _dirty;
    _dirty = {};
    return region;
}

}  // namespace engine
