#pragma once
// WindowsTutorialModel: the tutorial gate. It starts open (not blocked,
// nothing unlocked). Nothing in the game sets it; it is the hook for
// tutorial scripts.

#include <vector>

#include "WindowsPackage/api/IWindowsTutorialModel.h"

namespace WindowsPackage {

class WindowsTutorialModel : public IWindowsTutorialModel {
  public:
    void WindowsBlocked(bool blocked) override { _isWindowsBlocked = blocked; }
    bool IsWindowsBlocked() const override { return _isWindowsBlocked; }
    bool IsBlocked(const WindowType& type) const override;
    void UnlockWindows(std::span<const WindowType> types) override;
    void BlockWindows(std::span<const WindowType> types) override;
    void BlockAll() override { _unlockedWindows.clear(); }

    const std::vector<WindowType>& UnlockedWindows() const { return _unlockedWindows; }

  private:
    bool _isWindowsBlocked = false;
    std::vector<WindowType> _unlockedWindows;
};

}  // namespace WindowsPackage
