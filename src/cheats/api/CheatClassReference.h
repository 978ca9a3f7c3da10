#pragma once
// CheatClassReference: one registered cheat class, a page of the menu, with
// the instance its methods run on. Compared by identity: every registration
// makes new ones.

#include <memory>
#include <optional>
#include <utility>

#include "cheats/api/CheatInstanceReference.h"
#include "cheats/api/CheatObject.h"

namespace cheats {

class CheatClassReference final : public CheatInstanceReference<CheatClass> {
  public:
    CheatClassReference(CheatClass data, CheatObject instance, int sortingOrder, bool isHidden,
                        std::optional<CheatColorScheme> colorScheme, std::optional<CheatContext> context)
        : CheatInstanceReference(std::move(data), isHidden, colorScheme, std::move(context)),
          _instance(std::move(instance)),
          _sortingOrder(sortingOrder) {}

    // None for a class reference made without a class (the quick-access page).
    const CheatObject& Instance() const { return _instance; }
    int SortingOrder() const { return _sortingOrder; }

  private:
    CheatObject _instance;
    int _sortingOrder;
};

using CheatClassReferencePtr = std::shared_ptr<CheatClassReference>;

}  // namespace cheats
