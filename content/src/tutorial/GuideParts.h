#pragma once
// The first-session tutorial's replaceable parts as the game draws them:
//   ArrowPointer    a gold arrow that bobs towards its target
//   RingPulse       a ring that swells and fades around it
//   BubbleDialogue  a speech bubble that pops in
// The loops run on real time, so they go on while the game is slowed.

#include <functional>

#include "core/Template.h"
#include "tools/tutorial/TutorialParts.h"

namespace content::tutorial {

class ArrowPointer final : public Core::Tutorial::BasePointerView {
  public:
    static constexpr float Lift = 46;  // canvas units from the target's centre to the tip
    static constexpr float Bob = 22;

    void PlayAnimation() override { _playing = true; }

  protected:
    void Update() override;

  private:
    bool _playing = false;
    double _clock = 0;
};

class RingPulse final : public Core::Tutorial::BasePulseView {
  public:
    void PlayAnimation() override { _playing = true; }

  protected:
    void Update() override;

  private:
    bool _playing = false;
    double _clock = 0;
};

class BubbleDialogue final : public Core::Tutorial::BaseTextDialogueView {
  public:
    static constexpr float PopSeconds = 0.22f;

    void PlayAnimation(std::function<void()> animated) override;
};

// Templates of the three parts.
engine::Template ArrowPointerTemplate();
engine::Template RingPulseTemplate();
engine::Template BubbleDialogueTemplate();

}  // namespace content::tutorial
