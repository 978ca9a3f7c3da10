/*
 * Builds the visible content of a group by mapping each method's kind to a view type and handing
 * the new view its method. BuildEntry and BuildEnumerator call each other: an enumerator is
 * expanded into its linked dependencies, which pass through the same kind switch and hidden check
 * as direct methods. Views are appended to one root, so the order of the build calls is the order
 * on screen.
 */
#include "cheats/view/CheatGroupView.h"

#include <vector>

#include "cheats/view/CheatButtonView.h"
#include "cheats/view/CheatEntryViews.h"
#include "cheats/view/CheatViewBuilder.h"

namespace cheats {

void CheatGroupView::Initialize(const CheatGroupReference& group, std::shared_ptr<CheatViewBuilder> builder) {
    CheatViewBase::Initialize(std::move(builder));
    if (_titleText) {
        _titleText->SetText(group.Name());
    }
    for (const CheatMethodReferencePtr& method : group.CheatReferences()) {
        BuildEntry(method);
    }
}

void CheatGroupView::BuildEntry(const CheatMethodReferencePtr& method) {
    // This check also covers BuildEnumerator, which is called only from here and uses the builder
    // without testing it. A hidden enumerator therefore hides its whole list.
    if (method->IsHidden() || !_viewBuilder) {
        return;
    }
    CheatEntryView* entry = nullptr;
    engine::Node& root = Root();
    const auto& scheme = method->ColorScheme();
    const std::string custom = method->CustomViewId();
    switch (method->MethodType()) {
        case CheatMethodTypes::Operation:
            entry = _viewBuilder->BuildView<CheatOperationView>(root, scheme, custom);
            break;
        case CheatMethodTypes::DataGetter:
            entry = _viewBuilder->BuildView<CheatDataGetterView>(root, scheme, custom);
            break;
        case CheatMethodTypes::ImageGetter:
            entry = _viewBuilder->BuildView<CheatImageGetterView>(root, scheme, custom);
            break;
        case CheatMethodTypes::Toggle:
            entry = _viewBuilder->BuildView<CheatToggleView>(root, scheme, custom);
            break;
        case CheatMethodTypes::Range:
            entry = _viewBuilder->BuildView<CheatSliderView>(root, scheme, custom);
            break;
        case CheatMethodTypes::Message:
            entry = _viewBuilder->BuildView<CheatMessageView>(root, scheme, custom);
            break;
        // Returns instead of breaking, since the enumerator has no view to initialise; its
        // dependencies initialise theirs in nested BuildEntry calls.
        case CheatMethodTypes::Enumerator:
            BuildEnumerator(method);
            return;
        case CheatMethodTypes::None:
        case CheatMethodTypes::Listener:
            return;
    }
    if (entry != nullptr) {
        entry->Initialize(method, _viewBuilder);
    }
}

// Dependencies A, B, C with link ids 4, 7, 4 give block 4 with A and C, then block 7 with B. On
// screen that is two splitters, A, C, a splitter, B, a splitter. With no linked dependencies just
// the two opening splitters appear.
void CheatGroupView::BuildEnumerator(const CheatMethodReferencePtr& enumerator) {
    // Blocks by link id, in order of first appearance.
    std::vector<std::pair<int, std::vector<CheatMethodReferencePtr>>> blocks;
    for (const CheatMethodReferencePtr& dependency : enumerator->Dependencies()) {
        if (!dependency->Link()) {
            continue;  // not a linked template: no block to join
        }
        const int id = dependency->Link()->LinkId;
        // A linear search over a vector keeps first-appearance order, which a map sorted by id
        // would lose.
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const auto& b) { return b.first == id; });
        if (block == blocks.end()) {
            blocks.emplace_back(id, std::vector<CheatMethodReferencePtr>{});
            // emplace_back may reallocate and invalidate iterators, so the new block is fetched
            // again from the end.
            block = std::prev(blocks.end());
        }
        block->second.push_back(dependency);
    }
    auto splitter = [&] {
        _viewBuilder->BuildView<CheatSplitterView>(Root(), enumerator->ColorScheme(),
                                                   enumerator->CustomViewId());
    };
    splitter();
    splitter();
    for (const auto& [id, methods] : blocks) {
        for (const CheatMethodReferencePtr& method : methods) {
            BuildEntry(method);
        }
        // Follows every block, even one whose methods are all hidden and add no entries.
        splitter();
    }
}

}  // namespace cheats
