#pragma once
// MainCheatViewLink: the cheat screen as the contexts' IMainCheatView. The
// screen is a component its scene owns, so the binding holds a handle to
// it; once the screen is gone the calls do nothing.

#include "cheats/api/IMainCheatView.h"
#include "cheats/view/CheatScreenView.h"
#include "core/Handle.h"

namespace cheats {

class MainCheatViewLink : public IMainCheatView {
  public:
    explicit MainCheatViewLink(CheatScreenView& screen) : _screen(&screen) {}

    void DisplayCheats(const CheatGroupsByClass& cheats) override {
        if (CheatScreenView* screen = _screen.Get()) {
            screen->DisplayCheats(cheats);
        }
    }
    void HideCheats(const CheatGroupsByClass& cheats) override {
        if (CheatScreenView* screen = _screen.Get()) {
            screen->HideCheats(cheats);
        }
    }
    CheatScreenView* Screen() const { return _screen.Get(); }

  private:
    engine::Handle<CheatScreenView> _screen;
};

}  // namespace cheats
