/*
 * Fills the first page with the quick-access groups and one button per visible class.
 * CreateCheatViews and DisposeCheatViews add to and take from a single map of class to button and
 * click connection, so classes can come and go in batches. A click only raises the page-selected
 * event; its listener does the page change. Initialize has to come first, because CreateCheatViews
 * does nothing without a builder.
 */
#include "cheats/view/CheatMainPageView.h"

#include <algorithm>
#include <utility>

#include "cheats/view/CheatPageView.h"
#include "cheats/view/CheatViewBuilder.h"
#include "core/TextForm.h"

namespace cheats {

// A null list and an empty one mean the same: the quick-access node is switched off and its page
// is not initialised.
void CheatMainPageView::Initialize(const std::vector<CheatGroupReferencePtr>* quickAccess,
                                   std::shared_ptr<CheatViewBuilder> builder) {
    CheatViewBase::Initialize(std::move(builder));
    const bool hasQuickAccess = quickAccess != nullptr && !quickAccess->empty();
    CheatPageView* page = _quickAccessPage.Get();
    if (page == nullptr) {
        return;
    }
    page->GetNode().SetActive(hasQuickAccess);
    if (hasQuickAccess) {
        // The page takes only its title from this reference, during the call, so a local one is
        // enough; the groups come from quickAccess.
        const CheatClassReference quick(CheatClass("Quick Access"), CheatObject(), 0, false, std::nullopt,
                                        std::nullopt);
        page->Initialize(quick, *quickAccess, _viewBuilder);
    }
}

void CheatMainPageView::CreateCheatViews(const std::vector<CheatClassReferencePtr>& classes) {
    if (!_viewBuilder) {
        return;
    }
    for (const CheatClassReferencePtr& cheatClass : classes) {
        if (cheatClass->IsHidden()) {
            continue;
        }
        CheatButtonView* button =
            _viewBuilder->BuildView<CheatButtonView>(Root(), cheatClass->ColorScheme(), "");
        if (button == nullptr) {
            continue;
        }
        std::string text = cheatClass->Name();
        // The context key goes on a second line at half the button's font size: a size of 30 gives
        // 15.
        if (const auto& context = cheatClass->Context(); context && context->Key) {
            text += "\n<size=" + engine::ToText(static_cast<double>(button->FontSize()) / 2) +
                    ">context: " + *context->Key + "</size> ";
        }
        button->SetText(std::move(text));
        // cheatClass is captured by value, so the click keeps its own pointer after the caller's
        // vector is gone.
        ClassButton made{engine::Handle<CheatButtonView>(button),
                         button->OnClick([this, cheatClass] { _onPageSelected.Dispatch(cheatClass); })};
        _cheatViews.Set(cheatClass, std::move(made));
    }
    // Buttons of earlier calls and these in one order: by sorting order, stably.
    std::vector<std::pair<int, CheatButtonView*>> order;
    for (const auto& [cheatClass, button] : _cheatViews) {
        if (CheatButtonView* view = button.view.Get()) {
            order.emplace_back(cheatClass->SortingOrder(), view);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [sortingOrder, view] : order) {
        // Each view moves to the end in turn, so orders 5, 1, 3 are moved as 1, 3, 5 and end up
        // that way. Other children of the same parent stay in front of the buttons.
        view->GetNode().SetAsLastSibling();
    }
}

void CheatMainPageView::DisposeCheatViews(const std::vector<CheatClassReferencePtr>& classes) {
    for (const CheatClassReferencePtr& cheatClass : classes) {
        ClassButton* button = _cheatViews.Find(*cheatClass);
        // Hidden classes never got a button, so a list that includes them is fine here.
        if (button == nullptr) {
            continue;
        }
        // The view may already be gone; the map entry is erased either way, and only after the
        // last use of button, which points into it.
        if (CheatButtonView* view = button->view.Get()) {
            view->GetNode().Destroy();
        }
        _cheatViews.Erase(*cheatClass);
    }
}

CheatButtonView* CheatMainPageView::ButtonOf(const CheatClassReference& cheatClass) {
    ClassButton* button = _cheatViews.Find(cheatClass);
    return button != nullptr ? button->view.Get() : nullptr;
}

void CheatMainPageView::Show(bool show) {
    CheatScreenBase::Show(show);
    // The quick-access page is a layer with its own canvas and hit tester, so it has to be
    // switched along with this one.
    if (CheatPageView* page = _quickAccessPage.Get()) {
        page->Show(show);
    }
}

}  // namespace cheats
