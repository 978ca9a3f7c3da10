#pragma once
// TutorialPointerView: a pointer and a pulse, each cloned once from a
// template under the view's own node (a second setter call keeps the first
// part) and removed by Hide. The tutorial moves the view's node to the
// target.

#include "core/Handle.h"
#include "core/Template.h"
#include "tools/tutorial/BaseTutorialView.h"
#include "tools/tutorial/TutorialParts.h"

namespace Core::Tutorial {

class TutorialPointerView : public BaseTutorialView {
  public:
    void Hide() override;
    void SetPulseView(const engine::Template& pulse);
    void SetPointerView(const engine::Template& pointer);

    BasePulseView* PulseView() const { return _pulseView.Get(); }
    BasePointerView* PointerView() const { return _pointerView.Get(); }

  private:
    engine::Handle<BasePulseView> _pulseView;
    engine::Handle<BasePointerView> _pointerView;
};

}  // namespace Core::Tutorial
