#pragma once
// Image: a picture (a resource path; empty for none) drawn in its rectangle
// in its colour. A filled image shows only a part of itself, fillAmount 0..1
// of the way along its fill method, from its fill origin.

#include <string>

#include "math/Types.h"
#include "ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  public:
    const std::string& Picture() const { return _picture; }
    void SetPicture(std::string path) { Change(_picture, std::move(path)); }
    bool HasPicture() const { return !_picture.empty(); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { Change(_type, type); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from
    // the bottom, 1 from the top. Radial: 0 from the bottom, clockwise.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { Change(_fillOrigin, origin); }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; not-a-number counts as 0.
    void SetFillAmount(float amount);

    // The part of the rectangle that is drawn, in its own space: the whole of
    // it unless filled horizontally or vertically.
    Rect VisibleRect() const { return VisibleRect(GetRectTransform().GetRect()); }
    // The same part of a known whole rectangle.
    Rect VisibleRect(const Rect& whole) const;

  private:
    std::string _picture;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
};

}  // namespace engine
