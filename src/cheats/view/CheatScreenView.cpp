/*
 * Decides whether the cheat screen shows and which page is on it. DisplayCheats and HideCheats
 * keep the groups by class in a register and pass the classes to the main page, whose clicks come
 * back to SelectPage; that builds a class's page from the register and keeps it for later
 * selections. _activeClass, null for the main page, tells Show, Hide and the back button what is
 * current. Initialize has to run before DisplayCheats, since the main page makes no buttons
 * without its builder.
 */
#include "cheats/view/CheatScreenView.h"

#include <algorithm>

#include "cheats/view/CheatMainPageView.h"
#include "cheats/view/CheatPageView.h"
#include "cheats/view/CheatViewBuilder.h"

namespace cheats {

namespace {
// The classes stably sorted by their sorting order.
std::vector<CheatClassReferencePtr> SortedClasses(const CheatGroupsByClass& cheats) {
    std::vector<CheatClassReferencePtr> classes;
    for (const auto& [cheatClass, groups] : cheats) {
        classes.push_back(cheatClass);
    }
    std::stable_sort(classes.begin(), classes.end(),
                     [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
    return classes;
}
}  // namespace

void CheatScreenView::Initialize(const std::vector<CheatGroupReferencePtr>* quickAccess,
                                 std::shared_ptr<CheatViewActivator> activator,
                                 std::shared_ptr<CheatViewBuilder> builder, bool show) {
    CheatViewBase::Initialize(std::move(builder));
    if (engine::Canvas* canvas = LayerCanvas()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortOrder(SortingOrder);
    }
    _activator = std::move(activator);
    if (_activator) {
        _connections += _activator->OnActivate([this] { Show(); });
    }
    // The base version switches just this layer's canvas and hit tester; no page is touched and
    // OnShow listeners are not told.
    CheatScreenBase::Show(show);
    if (CheatMainPageView* main = _mainPageView.Get()) {
        _connections += main->OnPageSelected([this](const CheatClassReferencePtr& c) { SelectPage(c); });
        main->Initialize(quickAccess, _viewBuilder);
    }
    _activeClass = nullptr;
    if (engine::Button* back = _backButton.Get()) {
        _connections += back->OnClick([this] { SelectPage(nullptr); });
    }
    if (engine::Button* close = _closeButton.Get()) {
        _connections += close->OnClick([this] { Hide(); });
    }
    UpdateNavigation();
}

void CheatScreenView::DisplayCheats(const CheatGroupsByClass& cheats) {
    // The register is filled before the buttons exist, so a click on a new button finds its
    // groups.
    for (const auto& [cheatClass, groups] : cheats) {
        _cheatRegister.Set(cheatClass, groups);
    }
    if (CheatMainPageView* main = _mainPageView.Get()) {
        main->CreateCheatViews(SortedClasses(cheats));
    }
}

void CheatScreenView::HideCheats(const CheatGroupsByClass& cheats) {
    for (const auto& [cheatClass, groups] : cheats) {
        _cheatRegister.Erase(*cheatClass);
    }
    if (CheatMainPageView* main = _mainPageView.Get()) {
        main->DisposeCheatViews(SortedClasses(cheats));
    }
}

// Screen and page have separate canvases, so both are switched. The event goes out last, when
// listeners already find the new state.
void CheatScreenView::Show() {
    CheatScreenBase::Show(true);
    if (CheatScreenBase* page = ActivePage()) {
        page->Show(true);
    }
    _onShow.Dispatch(true);
}

void CheatScreenView::Hide() {
    CheatScreenBase::Show(false);
    if (CheatScreenBase* page = ActivePage()) {
        page->Show(false);
    }
    _onShow.Dispatch(false);
}

// Can be null when the page's view is gone, so callers check the result.
CheatScreenBase* CheatScreenView::ActivePage() {
    if (!_activeClass) {
        return _mainPageView.Get();
    }
    return PageOf(*_activeClass);
}

CheatPageView* CheatScreenView::PageOf(const CheatClassReference& cheatClass) {
    engine::Handle<CheatPageView>* page = _pages.Find(cheatClass);
    return page != nullptr ? page->Get() : nullptr;
}

void CheatScreenView::SelectPage(const CheatClassReferencePtr& cheatClass) {
    CheatScreenBase* selected = _mainPageView.Get();
    if (cheatClass) {
        CheatPageView* page = PageOf(*cheatClass);
        if (page == nullptr && _viewBuilder) {
            page = _viewBuilder->BuildView<CheatPageView>(Root(), cheatClass->ColorScheme(), "");
            if (page != nullptr) {
                const auto* groups = _cheatRegister.Find(*cheatClass);
                // A class that is not in the register still gets a page, with its title and no
                // groups.
                page->Initialize(*cheatClass,
                                 groups != nullptr ? *groups : std::vector<CheatGroupReferencePtr>{},
                                 _viewBuilder);
                _pages.Set(cheatClass, engine::Handle<CheatPageView>(page));
            }
        }
        // Leaves before anything has changed, so a page that cannot be built keeps the current one
        // on screen.
        if (page == nullptr) {
            return;
        }
        selected = page;
    }
    // The old page is hidden before _activeClass changes, because ActivePage reads it. Selecting
    // the current class again hides its page and then shows it.
    if (CheatScreenBase* active = ActivePage()) {
        active->Show(false);
    }
    _activeClass = cheatClass;
    if (selected != nullptr) {
        // While the screen is hidden the chosen page stays hidden too; Show turns it on later
        // through _activeClass.
        selected->Show(IsActive());
    }
    UpdateNavigation();
}

void CheatScreenView::UpdateNavigation() {
    if (engine::Button* back = _backButton.Get()) {
        back->GetNode().SetActive(_activeClass != nullptr);
    }
}

void CheatScreenView::Update() {
    if (!IsActive() && _activator) {
        _activator->Update();
    }
}

}  // namespace cheats
