#pragma once
// CheatScreenView: the cheat screen, an overlay above the game's interface
// (its canvas sorts on its own at 15000). It shows the main page with a
// button per displayed class and builds a class's page the first time the
// class is selected; the back button returns to the main page (and is shown
// only on a class page), the close button hides the screen. While hidden, an
// activator (the hold gesture) may open it.
//
// It is the panel of Cheats (Show, Hide) and the IMainCheatView the wiring
// feeds (DisplayCheats, HideCheats).

#include <functional>
#include <memory>
#include <vector>

#include "cheats/api/CheatClassMap.h"
#include "cheats/api/ICheatPanelView.h"
#include "cheats/api/IMainCheatView.h"
#include "cheats/view/CheatScreenBase.h"
#include "cheats/view/CheatViewActivator.h"
#include "core/Event.h"
#include "core/Handle.h"
#include "ui/Button.h"

namespace cheats {

class CheatMainPageView;
class CheatPageView;

class CheatScreenView : public CheatScreenBase, public IMainCheatView, public ICheatPanelView {
  public:
    static constexpr int SortingOrder = 15000;

    engine::Handle<CheatMainPageView> _mainPageView;
    engine::Handle<engine::Button> _backButton;
    engine::Handle<engine::Button> _closeButton;

    void Initialize(const std::vector<CheatGroupReferencePtr>* quickAccess,
                    std::shared_ptr<CheatViewActivator> activator, std::shared_ptr<CheatViewBuilder> builder,
                    bool show);
    void DisplayCheats(const CheatGroupsByClass& cheats) override;
    void HideCheats(const CheatGroupsByClass& cheats) override;
    void Show() override;
    void Hide() override;
    using CheatScreenBase::Show;
    [[nodiscard]] engine::Connection OnShow(std::function<void(bool)> listener) {
        return _onShow.Connect(std::move(listener));
    }

    // The page shown now: null for the main page.
    const CheatClassReference* ActivePageClass() const { return _activeClass.get(); }
    // Shows a class's page (null: the main page).
    void SelectPage(const CheatClassReferencePtr& cheatClass);
    // The page built for a class, or null.
    CheatPageView* PageOf(const CheatClassReference& cheatClass);

  protected:
    void Update() override;

  private:
    CheatScreenBase* ActivePage();
    void UpdateNavigation();

    CheatGroupsByClass _cheatRegister;
    CheatClassMap<engine::Handle<CheatPageView>> _pages;
    CheatClassReferencePtr _activeClass;
    std::shared_ptr<CheatViewActivator> _activator;
    engine::Event<bool> _onShow;
    engine::Connections _connections;
};

}  // namespace cheats
