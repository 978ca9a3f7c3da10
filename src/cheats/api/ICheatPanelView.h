#pragma once
// ICheatPanelView: opening and closing the cheat screen.

namespace cheats {

class ICheatPanelView {
  public:
    virtual ~ICheatPanelView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace cheats
