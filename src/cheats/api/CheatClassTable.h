#pragma once
// CheatClassTable: the cheat classes of the program, in the fixed order in
// which they register. The program writes its table in one place; a class
// with a static `CheatClassDescriptor CheatDescriptor()` is added by type.

#include <utility>
#include <vector>

#include "cheats/api/CheatClassDescriptor.h"

namespace cheats {

class CheatClassTable {
  public:
    CheatClassTable& Add(CheatClassDescriptor descriptor) {
        _classes.push_back(std::move(descriptor));
        return *this;
    }
    template <class C>
    CheatClassTable& Add() {
        return Add(C::CheatDescriptor());
    }

    const std::vector<CheatClassDescriptor>& Classes() const { return _classes; }

  private:
    std::vector<CheatClassDescriptor> _classes;
};

}  // namespace cheats
