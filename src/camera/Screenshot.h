#pragma once
// Screenshot: a developer's tool among the camera components. MakeScreen
// writes what is on screen to "screen N.png" in the persistent folder's
// "ScreenShots" subfolder, N being one more than the files already there.
// The picture comes through ScreenCapture; nothing in the game calls it.

#include <filesystem>
#include <string_view>

#include "core/Component.h"

namespace Core::Camera {

class Screenshot : public engine::Component {
  public:
    static constexpr std::string_view defaultPath = "ScreenShots";
    static constexpr std::string_view nameScreen = "screen";

    // The persistent folder joined with "ScreenShots".
    std::filesystem::path LocalPath() const;
    // The files in it plus one (1 while there is no folder).
    int CountScreenShots() const;
    // Whether the picture was written.
    bool MakeScreen();
};

}  // namespace Core::Camera
