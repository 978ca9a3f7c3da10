#pragma once
// ShadingUI: the darkening overlay a window manager puts behind its windows.
// Show activates it and fades its image in; Hide fades it out and then
// deactivates it. A tap on it calls the click listeners (the manager closes
// its layer), and taps within _clickDelaySec real seconds of it are ignored.

#include <functional>

#include "core/Event.h"
#include "core/Handle.h"
#include "core/Routine.h"
#include "inject/View.h"
#include "tween/Tween.h"
#include "ui/Image.h"
#include "ui/PointerEvent.h"

namespace WindowsPackage {

class ShadingUI : public engine::inject::View, public engine::IPointerClickHandler {
  public:
    // Authored settings.
    engine::Handle<engine::Image> _image;  // the image on this node when unset
    float _duration = 0.5f;                // seconds of each fade
    float _fadeTarget = 0.5f;              // opacity when shown
    float _clickDelaySec = 1.0f;           // real seconds during which further taps are ignored

    [[nodiscard]] engine::Connection AddClickListener(std::function<void()> listener) {
        return _clickEvent.Connect(std::move(listener));
    }
    void Show();
    // Nothing when the overlay is inactive.
    void Hide();
    // Takes the image on this node when none is set.
    void ContextSetImage();
    bool IsClickable() const { return _isClickable; }

    void OnPointerClick(const engine::PointerEvent& event) override;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    engine::Routine ClickDelay();
    // Stops the stored fade (without completing it) and stores this one.
    void StoreTween(engine::tween::TweenBase& tween);

    engine::Event<> _clickEvent;
    bool _isClickable = true;
    engine::Handle<engine::tween::TweenBase> _tween;
};

}  // namespace WindowsPackage
