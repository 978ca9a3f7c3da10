#pragma once
// The covers of the ship, shown or hidden together, and the fade of their
// shared material's "_MainColor" (white, towards an alpha). Used by the
// ship's morph and by the camera switch.

#include <functional>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "scene3d/Material.h"

namespace Game {

inline constexpr const char* CoverColor = "_MainColor";

void ShowCovers(const std::vector<engine::Handle<engine::Node>>& covers, bool shown);

// Tweens the material's "_MainColor" to white with that alpha over seconds
// of real time, then calls done. The tween belongs to owner (it stops when
// owner goes) and keeps the material alive while it runs. No material: done
// is called at once.
void FadeCovers(engine::Component& owner, const std::shared_ptr<engine::Material>& material, float alpha,
                float seconds, std::function<void()> done = {});

}  // namespace Game
