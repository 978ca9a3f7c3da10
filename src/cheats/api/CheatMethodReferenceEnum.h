#pragma once
// CheatMethodReferenceEnum: the copy of a template method that an Enumerator
// makes for one of its values. Its first parameter is filled by that value,
// so the arguments it is given fill the template's parameters from the second on.

#include "cheats/api/CheatMethodReference.h"
#include "cheats/api/MethodDelegate.h"

namespace cheats {

class CheatMethodReferenceEnum final : public CheatMethodReference {
  public:
    CheatMethodReferenceEnum(CheatMethodParts parts, MethodDelegate method, CheatObject classInstance);

    const MethodDelegate& Delegate() const { return _method; }

    // Converts argument i to the kind of parameter i + 1, then runs the
    // template with the value in front. Throws as CheatMethodReference::Execute.
    CheatValue Execute(const std::vector<CheatValue>& arguments = {}) override;

  private:
    MethodDelegate _method;
};

}  // namespace cheats
