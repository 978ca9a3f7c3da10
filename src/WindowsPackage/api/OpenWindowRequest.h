#pragma once
// OpenWindowRequest: one request to open a window, handed around as a shared
// pointer. Requests compare by identity only: two requests with equal fields
// are two different requests.

#include <memory>

#include "WindowsPackage/api/AnimationOptions.h"
#include "WindowsPackage/api/QueueOptions.h"
#include "WindowsPackage/api/WindowOptions.h"
#include "WindowsPackage/api/WindowType.h"

namespace WindowsPackage {

class OpenWindowRequest {
  public:
    // Which window class to open; empty makes the request invalid.
    WindowType Type;
    // Handed to the window if it accepts options.
    std::shared_ptr<::WindowsPackage::WindowOptions> WindowOptions =
        std::make_shared<::WindowsPackage::WindowOptions>();
    // Instant: no show animation; as the next queued request it also makes
    // the window being closed vanish at once.
    ::WindowsPackage::AnimationOptions AnimationOptions = ::WindowsPackage::AnimationOptions::None;
    // While a window opened with this flag is shown, every other open request is refused.
    bool IsBlacklistEnabled = false;
    ::WindowsPackage::QueueOptions QueueOptions = ::WindowsPackage::QueueOptions::None;
    // Whether the layer's shading overlay is shown behind the window.
    bool IsShadingEnabled = true;

    // 0 for this very request, 1 for any other.
    int CompareTo(const OpenWindowRequest* other) const { return other == this ? 0 : 1; }

    // A request for window class T with the given options (a plain
    // WindowOptions when none are given).
    template <class T>
    static std::shared_ptr<OpenWindowRequest> Of(
        std::shared_ptr<::WindowsPackage::WindowOptions> options = nullptr) {
        auto request = std::make_shared<OpenWindowRequest>();
        request->Type = WindowType::Of<T>();
        if (options) {
            request->WindowOptions = std::move(options);
        }
        return request;
    }
};

using OpenWindowRequestPtr = std::shared_ptr<OpenWindowRequest>;

}  // namespace WindowsPackage
