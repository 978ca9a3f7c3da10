#pragma once
// CheatPageView: the page of one cheat class: its title, then for each group
// a group view followed by a splitter.

#include <memory>
#include <vector>

#include "cheats/api/CheatClassReference.h"
#include "cheats/api/CheatGroupReference.h"
#include "cheats/view/CheatScreenBase.h"
#include "core/Handle.h"
#include "ui/Text.h"

namespace cheats {

class CheatPageView : public CheatScreenBase {
  public:
    engine::Handle<engine::Text> _titleText;

    void Initialize(const CheatClassReference& cheatClass, const std::vector<CheatGroupReferencePtr>& groups,
                    std::shared_ptr<CheatViewBuilder> builder);
};

}  // namespace cheats
