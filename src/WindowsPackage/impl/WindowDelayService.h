#pragma once
// WindowDelayService: open requests that arrived while another window was
// being opened, served one at a time, first in, first out.

#include <memory>
#include <vector>

#include "WindowsPackage/api/IWindowDelayService.h"
#include "WindowsPackage/api/WindowSignals.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowDelayService : public IWindowDelayService {
  public:
    std::shared_ptr<::WindowsPackage::OpenWindowSignal> OpenWindowSignal;

    void Inject(engine::inject::Injector& in) { in(OpenWindowSignal); }

    void CheckDelayedWindows() override;
    void AddDelayedWindows(const std::vector<OpenWindowRequestPtr>& requests) override;
    // Each request leaves the list once (this very object, first occurrence).
    void RemoveDelayedWindows(const std::vector<OpenWindowRequestPtr>& requests) override;

    const std::vector<OpenWindowRequestPtr>& DelayedWindows() const { return _delayedWindows; }

  private:
    std::vector<OpenWindowRequestPtr> _delayedWindows;
};

}  // namespace WindowsPackage
