#pragma once
// WindowOptions: the parameters a window is opened with. The base is empty;
// a window that takes parameters declares its own subclass.

namespace WindowsPackage {

class WindowOptions {
  public:
    virtual ~WindowOptions() = default;
};

}  // namespace WindowsPackage
