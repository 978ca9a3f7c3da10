/*
 * Sets the page's title, then builds the views of its groups under Root() in list order, passing
 * the builder on to each group view.
 */
#include "cheats/view/CheatPageView.h"

#include "cheats/view/CheatButtonView.h"
#include "cheats/view/CheatGroupView.h"
#include "cheats/view/CheatViewBuilder.h"

namespace cheats {

void CheatPageView::Initialize(const CheatClassReference& cheatClass,
                               const std::vector<CheatGroupReferencePtr>& groups,
                               std::shared_ptr<CheatViewBuilder> builder) {
    CheatViewBase::Initialize(std::move(builder));
    if (_titleText) {
        _titleText->SetText(cheatClass.Name());
    }
    if (!_viewBuilder) {
        return;
    }
    for (const CheatGroupReferencePtr& group : groups) {
        if (CheatGroupView* view = _viewBuilder->BuildView<CheatGroupView>(Root(), std::nullopt, "")) {
            view->Initialize(*group, _viewBuilder);
        }
        // The splitter does not depend on the group view: it is built after the last group too,
        // and after one whose view came back null.
        _viewBuilder->BuildView<CheatSplitterView>(Root(), std::nullopt, "");
    }
}

}  // namespace cheats
