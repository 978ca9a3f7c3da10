/*
 * Keeps the unlocked window types in a list without duplicates, searched linearly.
 */
#include "WindowsPackage/impl/WindowsTutorialModel.h"

#include <algorithm>

namespace WindowsPackage {

// Looks at the unlock list alone, not at _isWindowsBlocked, so a type that was never unlocked
// counts as blocked even while the gate is open.
bool WindowsTutorialModel::IsBlocked(const WindowType& type) const {
    return std::find(_unlockedWindows.begin(), _unlockedWindows.end(), type) == _unlockedWindows.end();
}

void WindowsTutorialModel::UnlockWindows(std::span<const WindowType> types) {
    for (const WindowType& type : types) {
        if (IsBlocked(type)) {
            _unlockedWindows.push_back(type);
        }
    }
}

void WindowsTutorialModel::BlockWindows(std::span<const WindowType> types) {
    for (const WindowType& type : types) {
        std::erase(_unlockedWindows, type);
    }
}

}  // namespace WindowsPackage
