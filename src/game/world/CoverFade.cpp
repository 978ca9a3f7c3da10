/*
 * Switches a set of cover nodes on or off and tweens the colour of a material passed in
 * separately. Neither function calls the other, so a caller that fades out hides the nodes itself,
 * in done.
 */
#include "game/world/CoverFade.h"

#include "tween/Tweens.h"

namespace Game {

void ShowCovers(const std::vector<engine::Handle<engine::Node>>& covers, bool shown) {
    for (const auto& cover : covers) {
        if (engine::Node* node = cover.Get()) {
            node->SetActive(shown);
        }
    }
}

void FadeCovers(engine::Component& owner, const std::shared_ptr<engine::Material>& material, float alpha,
                float seconds, std::function<void()> done) {
    // done still runs here, before FadeCovers returns, so steps chained on it go on without a
    // material.
    if (!material) {
        if (done) {
            done();
        }
        return;
    }
    namespace tween = engine::tween;
    tween::To(
        owner, [material] { return material->GetColor(CoverColor); },
        [material](const engine::Color& color) { material->SetColor(CoverColor, color); },
        engine::Color{1, 1, 1, alpha}, seconds)
        .SetTimeMode(tween::TimeMode::Real)
        .OnComplete(std::move(done));
}

}  // namespace Game
