#pragma once
// IWindowQueueService: one waiting list of open requests per layer, and the
// queue policies of requests that find their layer busy.

#include <vector>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/OpenWindowRequest.h"

namespace WindowsPackage {

class IWindowQueueService {
  public:
    virtual ~IWindowQueueService() = default;

    virtual void AddOptionsToQueue(const OpenWindowRequestPtr& request, WindowLayers layer,
                                   bool addToEnd) = 0;
    virtual void RemoveOptionsFromQueue(const OpenWindowRequestPtr& request, WindowLayers layer) = 0;
    // The first waiting request (left in place), or null.
    virtual OpenWindowRequestPtr GetWindowFromQueue(WindowLayers layer) const = 0;
    virtual std::vector<OpenWindowRequestPtr> GetWindowsFromQueue(WindowLayers layer) const = 0;
    // After a window of the layer has hidden: opens what waits next.
    virtual void CheckWindowQueue(WindowLayers layer, const OpenWindowRequestPtr& request) = 0;
    // Whether the window may be shown now, applying the request's policy on a busy layer.
    virtual bool CheckQueueType(const OpenWindowRequestPtr& request, WindowLayers layer) = 0;
    // False when this very request already waits on the layer.
    virtual bool IsWindowQueueUnique(WindowLayers layer, const OpenWindowRequestPtr& request) const = 0;
};

}  // namespace WindowsPackage
