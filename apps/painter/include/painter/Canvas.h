#pragma once
// Canvas: an RGBA picture being painted on the CPU, shape over shape with
// anti-aliased edges, soft shadows and gradients. Colours are blended as
// authored (sRGB values, premultiplied while painting), so the same recipe
// gives the same bytes on every run.

#include <functional>
#include <vector>

#include "painter/Shape.h"
#include "render/Bitmap.h"

namespace painter {

// The colour of a point; a paint may vary over the picture.
using Paint = std::function<Color(Vec2)>;

// A colour from "#RRGGBB" or "#RRGGBBAA"; a programmer's mistake otherwise.
Color Hex(const char* text);
Color WithAlpha(Color colour, float alpha);
// Towards white (amount > 0) or black (amount < 0), 0..1.
Color Lighter(Color colour, float amount);

Paint Solid(Color colour);
// From colour a at point a to colour b at point b, constant beyond the ends.
Paint Linear(Vec2 a, Color from, Vec2 b, Color to);
Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    void Fill(const Shape& shape, Color colour, float opacity = 1.0f) { Fill(shape, Solid(colour), opacity); }
    // A soft shadow of the shape, moved by offset and blurred over about
    // softness pixels either side of its edge.
    void Shadow(const Shape& shape, Vec2 offset, float softness, Color colour);
    // A finished picture laid over the box, shrunk or grown to fill it
    // (each canvas pixel averages the picture's pixels under it).
    void Stamp(const engine::Bitmap& picture, const Box& box);
    // The whole canvas, straight alpha, rounded to bytes.
    engine::Bitmap ToBitmap() const;
    // The premultiplied colour of a pixel (tests).
    Color At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

  private:
    // Calls paint(x, y, coverage) for each pixel of the box with coverage.
    void Cover(const Box& box, const std::function<float(Vec2)>& coverage, const Paint& paint, float opacity);

    int _width;
    int _height;
    std::vector<Color> _pixels;  // premultiplied
};

}  // namespace painter
