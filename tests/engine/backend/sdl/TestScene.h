#pragma once
// The backend's show scene, for the window test, the committed screenshot
// and the frame-time benchmark: a sky, rolling water, a coloured cube, a
// title text and a half-filled bar. Laid out for a 640 x 360 window.

#include "scene3d/MaterialKinds.h"

namespace engine {
class Scene;
}

namespace backend_test {

struct TestScene {
    static constexpr int Width = 640;
    static constexpr int Height = 360;
    // Where things land on screen (pixels from the lower left).
    static constexpr int CubeX = 320, CubeY = 175;
    static constexpr int TitleLeft = 24, TitleBottom = 290, TitleTop = 340;
    static constexpr int BarLeft = 170, BarBottom = 24, BarWidth = 300, BarHeight = 28;
    static constexpr float Fill = 0.5f;

    // The material kinds its world is drawn with (BuildWorld installs them):
    // colours in "_Color", pictures in "_MainTex", and a rolling kind for
    // shader names with "Water", rolled by "_Speed", "_Frequency", "_Amplitude".
    static engine::MaterialKindTable Kinds();

    static void Build(engine::Scene& scene);
    // Its two halves: the camera, water, cube and spray; the canvas.
    static void BuildWorld(engine::Scene& scene);
    static void BuildInterface(engine::Scene& scene);
};

}  // namespace backend_test
