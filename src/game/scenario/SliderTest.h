#pragma once
// SliderTest: three sliders' handlers that tune the wave material live:
// onValueChanged sets "_Amplitude", ChangeSpeed "_Speed" and ChangeFrequency
// "_Frequency" to the slider's value. Without a material they do nothing.

#include <memory>

#include "core/Component.h"
#include "scene3d/Material.h"

namespace Game {

class SliderTest final : public engine::Component {
  public:
    std::shared_ptr<engine::Material> mat;

    void onValueChanged(float value);
    void ChangeSpeed(float value);
    void ChangeFrequency(float value);
};

}  // namespace Game
