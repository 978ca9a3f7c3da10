#pragma once
// SafeArea: keeps an interface panel inside the part of the screen that
// notches and rounded corners leave free, by setting the panel's anchors to
// the safe rectangle in screen fractions. Some phones report their safe area
// wrongly; for those (known by model name) a fixed safe area replaces it,
// decided once when the component is created. The panel re-applies only when
// the computed rectangle changes (rotation, resize, a new reported area).
//
// The panel is the RectTransform on the component's own node; a node without
// one is an error: the node is destroyed and nothing is applied. The parent
// should cover the whole screen (a screen canvas) for the anchors to match.

#include <optional>
#include <string_view>

#include "core/Component.h"
#include "core/Handle.h"
#include "math/Types.h"
#include "tools/screen/SimDevice.h"
#include "ui/RectTransform.h"

namespace Core::Tools {

class SafeArea final : public engine::Component {
  public:
    // --- Authored: which sides follow the safe area ---
    bool ConformX = true;  // false: the whole width
    bool ConformY = true;  // false: the whole height
    bool ApplyXLeft = true;
    bool ApplyXRight = true;
    bool ApplyYTop = true;
    bool ApplyYBottom = true;

    // Applies GetSafeArea when it differs from the rectangle applied last.
    void Refresh();
    // The safe rectangle in pixels: the device's fixed one when it has one,
    // else what the platform reports.
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect area);
    // The fixed safe area of a model known to report it wrongly, or none.
    static std::optional<NsaPair> DetectProblematicAndroidDeviceNsaPair(std::string_view deviceModel);

    const engine::Rect& LastSafeArea() const { return _lastSafeArea; }
    engine::RectTransform* Panel() const { return _panel.Get(); }
    const std::optional<NsaPair>& ProblematicDeviceNsaPair() const {
        return _problematicAndroidDeviceNsaPair;
    }

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Handle<engine::RectTransform> _panel;
    engine::Rect _lastSafeArea{0, 0, 0, 0};
    std::optional<NsaPair> _problematicAndroidDeviceNsaPair;
    int s_height = 0;
    int s_width = 0;
};

}  // namespace Core::Tools
