#include "ui/Outline.h"

namespace engine {

std::vector<Vec2> Outline::Offsets() const {
    if (!IsShown()) {
        return {};
    }
    const Vec2 d = _distance;
    return {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}};
}

}  // namespace engine
