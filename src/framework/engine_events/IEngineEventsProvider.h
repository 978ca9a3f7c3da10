#pragma once
// IEngineEventsProvider: the application's focus, pause and quit as events
// that plain services can subscribe to. A subscription lasts as long as the
// connection the subscriber keeps.

#include <functional>

#include "core/Event.h"

namespace Core::Utilities {

class IEngineEventsProvider {
  public:
    virtual ~IEngineEventsProvider() = default;
    [[nodiscard]] virtual engine::Connection OnApplicationFocusEvent(
        std::function<void(bool hasFocus)> listener) = 0;
    [[nodiscard]] virtual engine::Connection OnApplicationPauseEvent(
        std::function<void(bool pauseStatus)> listener) = 0;
    [[nodiscard]] virtual engine::Connection OnApplicationQuitEvent(std::function<void()> listener) = 0;
};

}  // namespace Core::Utilities
