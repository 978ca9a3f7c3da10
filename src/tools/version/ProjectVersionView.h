#pragma once
// ProjectVersionView: a label with the build's version and platform, which a
// click slides 500 units down out of sight and the next click slides back.
// The shipped game does not show it: its object removes itself right after
// it is created (at the end of that frame). The texts are authored.

#include "core/Component.h"
#include "core/Handle.h"
#include "ui/PointerEvent.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Core::Tools {

class ProjectVersionView final : public engine::Component, public engine::IPointerClickHandler {
  public:
    static constexpr float SlideSeconds = 0.25f;
    static constexpr float HiddenY = -500;

    // --- Authored ---
    engine::Handle<engine::RectTransform> _projectVersionRect;
    engine::Handle<engine::Text> _versionText;
    engine::Handle<engine::Text> _platformText;

    bool IsActive() const { return _isActive; }
    void OnPointerClick(const engine::PointerEvent& event) override;

  protected:
    void Awake() override;

  private:
    bool _isActive = true;
};

}  // namespace Core::Tools
