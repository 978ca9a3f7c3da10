#pragma once
// CheatMainPageView: the first page of the cheat screen: one button per
// displayed class, and a quick-access page shown only when there are
// quick-access groups. A class button's click selects that class's page.

#include <functional>
#include <memory>
#include <vector>

#include "cheats/api/CheatClassMap.h"
#include "cheats/view/CheatButtonView.h"
#include "cheats/view/CheatScreenBase.h"
#include "core/Event.h"
#include "core/Handle.h"

namespace cheats {

class CheatPageView;

class CheatMainPageView : public CheatScreenBase {
  public:
    engine::Handle<CheatPageView> _quickAccessPage;

    void Initialize(const std::vector<CheatGroupReferencePtr>* quickAccess,
                    std::shared_ptr<CheatViewBuilder> builder);
    // Buttons for the classes that are not hidden; all buttons, these and
    // earlier ones, stand in ascending sorting order (equal orders as made).
    void CreateCheatViews(const std::vector<CheatClassReferencePtr>& classes);
    void DisposeCheatViews(const std::vector<CheatClassReferencePtr>& classes);
    [[nodiscard]] engine::Connection OnPageSelected(
        std::function<void(const CheatClassReferencePtr&)> listener) {
        return _onPageSelected.Connect(std::move(listener));
    }
    void Show(bool show) override;
    // The button of a class, or null.
    CheatButtonView* ButtonOf(const CheatClassReference& cheatClass);

  private:
    struct ClassButton {
        engine::Handle<CheatButtonView> view;
        engine::Connection click;
    };
    CheatClassMap<ClassButton> _cheatViews;
    engine::Event<const CheatClassReferencePtr&> _onPageSelected;
};

}  // namespace cheats
