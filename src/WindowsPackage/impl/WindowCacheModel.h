#pragma once
// WindowCacheModel: the window classes to create in advance, read once at
// boot from the window registry file "Assets/KeaCore/WindowsPackage/windows.json",
// a path relative to the working directory (galleon makes the assets folder
// its working directory). A missing file is an empty list; an unreadable or
// invalid one is logged ("Lost windows json ...") and also an empty list.

#include <functional>
#include <memory>
#include <vector>

#include "WindowsPackage/api/IWindowCacheModel.h"
#include "WindowsPackage/impl/WindowTypeTable.h"
#include "inject/Injector.h"

namespace WindowsPackage {

class WindowCacheModel : public IWindowCacheModel {
  public:
    std::shared_ptr<WindowTypeTable> Types;

    void Inject(engine::inject::Injector& in) { in(Types); }

    const std::function<void()>& ModelInitializedEvent() const override { return _modelInitializedEvent; }
    void SetModelInitializedEvent(std::function<void()> callback) override {
        _modelInitializedEvent = std::move(callback);
    }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    const std::vector<WindowType>& GetWindowCache() const override { return WindowsCache; }

    // Classes of the records with LoadOnStart, in file order.
    std::vector<WindowType> WindowsCache;

  private:
    std::function<void()> _modelInitializedEvent;
    bool _isInitialized = false;
};

}  // namespace WindowsPackage
