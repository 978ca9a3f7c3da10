#pragma once
// IOptionWindow: a window that accepts options when it is opened.

#include <memory>

#include "WindowsPackage/api/WindowOptions.h"

namespace WindowsPackage {

class IOptionWindow {
  public:
    virtual ~IOptionWindow() = default;
    // The options of the current opening, or null.
    virtual std::shared_ptr<WindowOptions> Options() const = 0;
    virtual void SetOptions(std::shared_ptr<WindowOptions> options) = 0;
};

}  // namespace WindowsPackage
