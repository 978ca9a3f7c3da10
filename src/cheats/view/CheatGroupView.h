#pragma once
// CheatGroupView: one group of a class page: its title and one entry per
// method in group order (hidden methods, None and Listener kinds get none).
// An Enumerator gets no entry of its own but blocks of entries, one per
// link id of its dependencies, between splitters: two to open the list and
// one after each block.

#include <memory>

#include "cheats/api/CheatGroupReference.h"
#include "cheats/view/CheatViewBase.h"
#include "core/Handle.h"
#include "core/Node.h"
#include "ui/Text.h"

namespace cheats {

class CheatGroupView : public CheatViewBase {
  public:
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Node> _root;  // where the entries are built

    void Initialize(const CheatGroupReference& group, std::shared_ptr<CheatViewBuilder> builder);

  private:
    engine::Node& Root() const {
        engine::Node* root = _root.Get();
        return root != nullptr ? *root : GetNode();
    }
    void BuildEntry(const CheatMethodReferencePtr& method);
    void BuildEnumerator(const CheatMethodReferencePtr& enumerator);
};

}  // namespace cheats
