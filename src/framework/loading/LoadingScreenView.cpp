/*
 * Animates the boot progress and the end of the loading screen. Awake completes the links,
 * InitializeLoadingBar sets the range, and UpdateBar then sends both sliders toward the cursor.
 * HideLoadingScreen fills them, fades the group and destroys the node.
 */
#include "framework/loading/LoadingScreenView.h"

#include "core/Node.h"
#include "tween/Tweens.h"

namespace Core::AppContext::Loading {

void LoadingScreenView::Awake() {
    View::Awake();
    // Unset links fall back to the first matching element below the screen.
    auto sliders = GetNode().GetComponentsInChildren<engine::Slider>(true);
    // When both links are unset, both handles end up on the same first slider.
    if (!_loadingProgress && !sliders.empty()) {
        _loadingProgress = sliders[0];
    }
    if (!_animateProgress && !sliders.empty()) {
        _animateProgress = sliders[0];
    }
    if (!_canvasGroup) {
        _canvasGroup = GetNode().GetComponentInChildren<engine::CanvasGroup>(true);
    }
    for (const auto& icon : _iconImages) {
        if (engine::Image* image = icon.Get()) {
            image->GetNode().SetActive(image->HasPicture());
        }
    }
}

// The range equals the command count, so a cursor serves directly as slider value: 4 of 8 is half
// way.
void LoadingScreenView::InitializeLoadingBar(int commandCount) {
    for (const auto& handle : {_loadingProgress, _animateProgress}) {
        if (engine::Slider* slider = handle.Get()) {
            slider->SetMinValue(0);
            slider->SetMaxValue(static_cast<float>(commandCount));
            slider->SetValue(0);
        }
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
    }
}

void LoadingScreenView::MoveSlider(const engine::Handle<engine::Slider>& handle, float value, float seconds) {
    engine::Slider* slider = handle.Get();
    if (slider == nullptr) {
        return;
    }
    engine::tween::To(
        *slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, value,
        seconds);
}

void LoadingScreenView::UpdateBar(int cursor) {
    // With the default times the first bar has a duration of 0 s and the second follows over 0.5
    // s.
    MoveSlider(_loadingProgress, static_cast<float>(cursor), _loadingProgressTime);
    MoveSlider(_animateProgress, static_cast<float>(cursor), _animateProgressTime);
}

void LoadingScreenView::HideLoadingScreen() {
    for (const auto& [handle, seconds] : {std::pair{_loadingProgress, _loadingProgressTime},
                                          std::pair{_animateProgress, _animateProgressTime}}) {
        if (engine::Slider* slider = handle.Get()) {
            // Aims at the slider's own maximum, so the bar fills even if the last cursor was
            // lower.
            MoveSlider(handle, slider->MaxValue(), seconds);
        }
    }
    // A handle is captured because the node may be gone when the animation ends.
    engine::Handle<engine::Node> screen = &GetNode();
    auto destroyScreen = [screen] {
        if (engine::Node* node = screen.Get()) {
            node->Destroy();
        }
    };
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group == nullptr) {
        // Without a group there is nothing to fade, but the same 1.75 s pass before the screen
        // goes.
        engine::tween::Call(GetEngine(), engine::Handle<engine::Object>(this), 0.5f + 1.25f, destroyScreen);
        return;
    }
    engine::tween::To(
        *group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, 1.25f)
        .SetDelay(0.5f)
        .OnComplete(destroyScreen);
}

}  // namespace Core::AppContext::Loading
