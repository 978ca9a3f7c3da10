/*
 * Turns a safe rectangle in pixels into the anchors of the node's panel. Each frame Update stores
 * the screen size, then Refresh compares the rectangle from GetSafeArea with the last one and
 * passes on a changed one. ApplySafeArea widens the axes that do not conform, sets the anchors,
 * then raises the shared event. GetSafeArea scales a fixed pair by the stored size, so that size
 * must be set first.
 */
#include "tools/screen/SafeArea.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/TextForm.h"
#include "scene3d/Screen.h"
#include "tools/screen/SafeAreaShared.h"

namespace Core::Tools {

namespace {
// Models whose reported safe area misses the camera cut-out at the top (the
// right side, held in landscape).
constexpr std::array<std::string_view, 7> CutOutAtTopModels = {
    "OPPO CPH1909",     "samsung SM-A105F", "samsung SM-G973F",  "samsung SM-G9700",
    "samsung SM-G9730", "samsung SM-G9750", "samsung SM-G975U1",
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}
}  // namespace

void SafeArea::Awake() {
    _panel = engine::Handle<engine::RectTransform>(GetNode().GetComponent<engine::RectTransform>());
    if (!_panel) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on " + GetNode().Name());
        GetNode().Destroy();
        return;
    }
    // The screen size fields are still 0 and no device is known yet: this
    // first refresh applies what the platform reports.
    Refresh();
    // Set only after the refresh above: with a pair and sizes of 0, GetSafeArea would give 0, 0,
    // 0, 0, equal to the initial last rectangle, and nothing would be applied before Update.
    _problematicAndroidDeviceNsaPair =
        DetectProblematicAndroidDeviceNsaPair(GetEngine().Extension<engine::Screen>().DeviceModel());
}

void SafeArea::Update() {
    const auto& screen = GetEngine().Extension<engine::Screen>();
    s_height = screen.Height();
    s_width = screen.Width();
    Refresh();
}

void SafeArea::Refresh() {
    const engine::Rect area = GetSafeArea();
    if (area != _lastSafeArea) {
        ApplySafeArea(area);
    }
}

engine::Rect SafeArea::GetSafeArea() const {
    engine::Rect area = GetEngine().Extension<engine::Screen>().SafeArea();
    if (_problematicAndroidDeviceNsaPair) {
        // A square screen counts as landscape. A height fraction of 0.9 on 2000 pixels gives 1800.
        const engine::Rect& fraction = s_height > s_width ? _problematicAndroidDeviceNsaPair->portrait
                                                          : _problematicAndroidDeviceNsaPair->landscape;
        const auto w = static_cast<float>(s_width);
        const auto h = static_cast<float>(s_height);
        area = {fraction.x * w, fraction.y * h, fraction.width * w, fraction.height * h};
    }
    return area;
}

void SafeArea::ApplySafeArea(engine::Rect area) {
    if (!_panel) {
        return;
    }
    const auto& screen = GetEngine().Extension<engine::Screen>();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    // A surface without area (a minimised window) gives no fractions: keep
    // the last anchors and try again once it has a size.
    if (width <= 0 || height <= 0) {
        return;
    }
    // The rectangle is kept before the conform settings alter it, because Refresh compares it with
    // the unaltered one. Kept later, a widened area would differ from it and be applied again
    // every frame.
    _lastSafeArea = area;
    if (!ConformX) {
        area.x = 0;
        area.width = width;
    }
    if (!ConformY) {
        area.y = 0;
        area.height = height;
    }
    // On a screen of 1000 by 2000, y 100 and height 1800 give bottom 0.05 and top 0.95. A side
    // switched off stays at the screen edge, 0 or 1.
    const float left = ApplyXLeft ? area.x / width : 0;
    const float right = ApplyXRight ? (area.x + area.width) / width : 1;
    const float bottom = ApplyYBottom ? area.y / height : 0;
    const float top = ApplyYTop ? (area.y + area.height) / height : 1;
    _panel->SetAnchors({left, bottom}, {right, top});

    auto& shared = GetEngine().Extension<SafeAreaShared>();
    shared.Raise(area);
    if (shared.DebugLog) {
        engine::Log::Info("New safe area applied to " + GetNode().Name() + ": x=" + engine::ToText(area.x) +
                          ", y=" + engine::ToText(area.y) + ", w=" + engine::ToText(area.width) +
                          ", h=" + engine::ToText(area.height) + " on full extents w=" +
                          engine::ToText(screen.Width()) + ", h=" + engine::ToText(screen.Height()));
    }
}

std::optional<NsaPair> SafeArea::DetectProblematicAndroidDeviceNsaPair(std::string_view deviceModel) {
    if (std::find(CutOutAtTopModels.begin(), CutOutAtTopModels.end(), deviceModel) !=
        CutOutAtTopModels.end()) {
        return NSA_Pixel3XL_LSL;
    }
    // The text may stand anywhere in the name and in either case, so "Galaxy S10e" matches.
    if (Lower(deviceModel).find("s10") != std::string::npos) {  // "s10+" too
        return NSA_iPhoneX;
    }
    return std::nullopt;
}

}  // namespace Core::Tools
