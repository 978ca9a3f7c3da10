/*
 * Pairs a group record with the shared references of the methods that belong to it. The
 * constructor takes over what it is given and the accessors are read-only, so the method order is
 * the caller's and nothing here sorts or checks it. The list itself stays fixed, but the methods
 * in it are shared objects and can still change through other holders.
 */
#pragma once
// CheatGroupReference: one group of a registered cheat class, with its
// methods in display order.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cheats/api/CheatAttributes.h"
#include "cheats/api/CheatMethodReference.h"

namespace cheats {

class CheatGroupReference {
  public:
    CheatGroupReference(CheatGroup group, std::vector<CheatMethodReferencePtr> cheatReferences,
                        std::optional<CheatContext> context)
        : _group(std::move(group)),
          _cheatReferences(std::move(cheatReferences)),
          _context(std::move(context)) {}

    const CheatGroup& Group() const { return _group; }
    const std::string& Id() const { return _group.Id; }
    const std::string& Name() const { return _group.Name; }
    const std::vector<CheatMethodReferencePtr>& CheatReferences() const { return _cheatReferences; }
    const std::optional<CheatContext>& Context() const { return _context; }

  private:
    CheatGroup _group;
    std::vector<CheatMethodReferencePtr> _cheatReferences;
    std::optional<CheatContext> _context;
};

using CheatGroupReferencePtr = std::shared_ptr<CheatGroupReference>;

}  // namespace cheats
