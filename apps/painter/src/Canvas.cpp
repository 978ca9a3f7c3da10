/*
 * Paints shapes into a float picture and turns it into bytes at the end. Fill and Shadow each make
 * a coverage function from a shape's signed distance and pass it to Cover, which visits the pixels
 * around the shape's box, asks the paint for a colour and blends it over what is there. Stamp
 * blends for itself, since its colours are averages of another picture's pixels. Each call paints
 * over the earlier ones, so the order of calls is the order of the layers.
 */
#include "painter/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

namespace painter {

namespace {
// Reads the pair of digits at index, counted after the '#': index 1 reads text[3] and text[4].
// "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
float Channel(const char* text, int index) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        assert(c >= 'A' && c <= 'F' && "Hex colours are written #RRGGBB or #RRGGBBAA");
        return c - 'A' + 10;
    };
    return static_cast<float>(digit(text[1 + index * 2]) * 16 + digit(text[2 + index * 2])) / 255.0f;
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

Color Hex(const char* text) {
    const size_t length = std::strlen(text);
    assert(text[0] == '#' && (length == 7 || length == 9) && "Hex colours are written #RRGGBB or #RRGGBBAA");
    return {Channel(text, 0), Channel(text, 1), Channel(text, 2), length == 9 ? Channel(text, 3) : 1.0f};
}

Color WithAlpha(Color colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

Color Lighter(Color colour, float amount) {
    const Color towards = amount >= 0 ? Color::White() : Color::Black();
    // The input's own alpha is put back after the blend, so only red, green and blue change.
    return WithAlpha(engine::Lerp(colour, towards, std::abs(amount)), colour.a);
}

Paint Solid(Color colour) {
    return [colour](Vec2) { return colour; };
}

Paint Linear(Vec2 a, Color from, Vec2 b, Color to) {
    const Vec2 ab = b - a;
    // The floor keeps the division defined when a and b are the same point; ab is then zero and
    // the whole plane gets the colour from.
    const float length2 = std::max(glm::dot(ab, ab), 1e-6f);
    return
        [=](Vec2 p) { return engine::Lerp(from, to, std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f)); };
}

Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) {
        return engine::Lerp(inner, outer, std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f));
    };
}

Canvas::Canvas(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, Color::Clear()) {}

void Canvas::Cover(const Box& box, const std::function<float(Vec2)>& coverage, const Paint& paint,
                   float opacity) {
    // One pixel wider than the box, because an anti-aliased edge still has some coverage just
    // outside the shape, and clipped to the canvas so the pixel index stays in range. A min.x of
    // 12.4 starts at column 11.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(box.min.y)) - 1);
    const int x1 = std::min(_width, static_cast<int>(std::ceil(box.max.x)) + 1);
    const int y1 = std::min(_height, static_cast<int>(std::ceil(box.max.y)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float amount = coverage(centre) * opacity;
            if (amount <= 0) {
                continue;
            }
            const Color source = paint(centre);
            // The paint gives straight alpha, so its colour is multiplied here. White with alpha
            // 0.5 at half coverage adds 0.25 to each channel of a clear pixel.
            const float alpha = source.a * amount;
            Color& target = _pixels[static_cast<size_t>(y) * _width + x];
            target.r = source.r * alpha + target.r * (1 - alpha);
            target.g = source.g * alpha + target.g * (1 - alpha);
            target.b = source.b * alpha + target.b * (1 - alpha);
            target.a = alpha + target.a * (1 - alpha);
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
    Cover(
        shape.bounds, [&](Vec2 p) { return CoverageAt(shape.distance(p)); }, paint, opacity);
}

// Coverage falls from 1 at softness pixels inside the edge, through 0.5 on it, to 0 at softness
// pixels outside, which is why the box grows by that much. Sampling the shape at p - offset moves
// the shadow by +offset. Softness is a divisor and must be above zero.
void Canvas::Shadow(const Shape& shape, Vec2 offset, float softness, Color colour) {
    const Box bounds = shape.bounds.Grown(softness);
    Cover(
        {bounds.min + offset, bounds.max + offset},
        [&](Vec2 p) { return 1.0f - Smooth((shape.distance(p - offset) + softness) / (2 * softness)); },
        Solid(colour), 1.0f);
}

void Canvas::Stamp(const engine::Bitmap& picture, const Box& box) {
    // Picture pixels per canvas pixel: a picture 200 wide in a box 100 wide gives 2, so each
    // canvas pixel averages two columns.
    const Vec2 scale = Vec2(picture.width, picture.height) / (box.max - box.min);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.min.y)));
    const int x1 = std::min(_width, static_cast<int>(std::ceil(box.max.x)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(box.max.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 from = (Vec2(x, y) - box.min) * scale;
            const Vec2 to = (Vec2(x + 1, y + 1) - box.min) * scale;
            Color sum = Color::Clear();
            int count = 0;
            // Rounding the start down and the end up counts partly covered pixels as whole ones,
            // so an enlarged picture still finds a sample: 0.25 to 0.5 reads row 0.
            for (int sy = std::max(0, static_cast<int>(from.y));
                 sy < std::min(picture.height, static_cast<int>(std::ceil(to.y))); ++sy) {
                for (int sx = std::max(0, static_cast<int>(from.x));
                     sx < std::min(picture.width, static_cast<int>(std::ceil(to.x))); ++sx) {
                    const Color c = picture.ColorAt(sx, sy);
                    // Weighted by alpha, so that the colour stored in a transparent pixel does not
                    // bleed into the average.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                    ++count;
                }
            }
            if (count == 0 || sum.a <= 0) {
                continue;
            }
            const float n = static_cast<float>(count);
            const float alpha = sum.a / n;
            Color& target = _pixels[static_cast<size_t>(y) * _width + x];
            // The sum is already premultiplied, so it is not multiplied by alpha again.
            target.r = sum.r / n + target.r * (1 - alpha);
            target.g = sum.g / n + target.g * (1 - alpha);
            target.b = sum.b / n + target.b * (1 - alpha);
            target.a = alpha + target.a * (1 - alpha);
        }
    }
}

engine::Bitmap Canvas::ToBitmap() const {
    engine::Bitmap image(_width, _height);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Color& c = _pixels[static_cast<size_t>(y) * _width + x];
            uint8_t* out = image.At(x, y);
            // Dividing by alpha undoes the premultiplication. At zero alpha there is no colour to
            // recover, and the colour bytes stay as the new bitmap has them.
            if (c.a > 0) {
                out[0] = byte(c.r / c.a);
                out[1] = byte(c.g / c.a);
                out[2] = byte(c.b / c.a);
            }
            out[3] = byte(c.a);
        }
    }
    return image;
}

}  // namespace painter
