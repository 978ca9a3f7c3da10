#pragma once
// The build index every scenario scene goes back to.

namespace Game {

inline constexpr int MainSceneIndex = 2;

}  // namespace Game
