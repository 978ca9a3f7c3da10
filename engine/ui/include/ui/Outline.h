#pragma once
// Outline: draws its node's graphic four more times behind it, shifted by the
// distance in each diagonal, in the outline colour. Disabling the component
// hides the outline.

#include <array>
#include <vector>

#include "core/Component.h"
#include "math/Types.h"

namespace engine {

class Outline final : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Vec2 Distance() const { return _distance; }
    void SetDistance(Vec2 distance) { _distance = distance; }

    // The shifts of the four copies; none while disabled or inactive.
    std::vector<Vec2> Offsets() const;
    static std::array<Vec2, 4> OffsetsFor(Vec2 distance);
    bool IsShown() const { return IsActiveAndEnabled(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{1, -1};
};

}  // namespace engine
