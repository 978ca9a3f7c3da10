#pragma once
// IWindowService: opens and closes windows on the window signals.

namespace WindowsPackage {

class IWindowService {
  public:
    virtual ~IWindowService() = default;
    // Starts listening to the open and close signals.
    virtual void Initialize() = 0;
};

}  // namespace WindowsPackage
