#pragma once
// IWindowDelayService: requests that arrived while another window was being
// opened, served first in, first out.

#include <vector>

#include "WindowsPackage/api/OpenWindowRequest.h"

namespace WindowsPackage {

class IWindowDelayService {
  public:
    virtual ~IWindowDelayService() = default;

    // Dispatches the oldest delayed request, if any.
    virtual void CheckDelayedWindows() = 0;
    virtual void AddDelayedWindows(const std::vector<OpenWindowRequestPtr>& requests) = 0;
    virtual void RemoveDelayedWindows(const std::vector<OpenWindowRequestPtr>& requests) = 0;
};

}  // namespace WindowsPackage
