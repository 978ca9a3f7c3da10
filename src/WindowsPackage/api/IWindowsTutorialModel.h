#pragma once
// IWindowsTutorialModel: the gate a tutorial uses to hold windows back. While
// IsWindowsBlocked is false it lets everything through; while true only the
// unlocked classes open.

#include <span>

#include "WindowsPackage/api/WindowType.h"

namespace WindowsPackage {

class IWindowsTutorialModel {
  public:
    virtual ~IWindowsTutorialModel() = default;

    virtual void WindowsBlocked(bool blocked) = 0;
    virtual bool IsWindowsBlocked() const = 0;
    // True when the class is not unlocked, whatever the flag.
    virtual bool IsBlocked(const WindowType& type) const = 0;
    // Classes already unlocked are not added twice.
    virtual void UnlockWindows(std::span<const WindowType> types) = 0;
    virtual void BlockWindows(std::span<const WindowType> types) = 0;
    // Empties the unlocked list; the flag stays.
    virtual void BlockAll() = 0;
};

}  // namespace WindowsPackage
