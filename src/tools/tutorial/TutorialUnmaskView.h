#pragma once
// TutorialUnmaskView: a shade that leaves its target clear. Its mask (any
// component that can be switched off and on, such as ShadeCutOut) is
// switched off for 0.05 s of real time after each Show, so it is placed
// anew for what is on screen by then. A touch blocker, when interactable is
// false, swallows every touch.

#include "core/Component.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "tools/tutorial/BaseTutorialView.h"
#include "ui/Image.h"

namespace Core::Tutorial {

class TutorialUnmaskView : public BaseTutorialView {
  public:
    static constexpr float MaskRefreshSeconds = 0.05f;

    engine::Handle<engine::Image> BackgroundMaskImage;
    engine::Handle<engine::Node> RaycastBlocker;
    engine::Handle<engine::Component> SoftMaskComponent;

    void Show() override;
    // The blocker is active exactly when interactable is false.
    void SetInteractable(bool interactable);

  private:
    engine::Routine RefreshMask();
};

}  // namespace Core::Tutorial
