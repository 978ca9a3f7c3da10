/*
 * Converts arguments with an offset of one, leaving the template's first parameter to the value
 * the delegate supplies.
 */
#include "cheats/api/CheatMethodReferenceEnum.h"

#include <utility>

namespace cheats {

// The base gets an empty invoker because the Execute override calls the delegate instead.
CheatMethodReferenceEnum::CheatMethodReferenceEnum(CheatMethodParts parts, MethodDelegate method,
                                                   CheatObject classInstance)
    : CheatMethodReference(std::move(parts), CheatInvoker(), std::move(classInstance)),
      _method(std::move(method)) {}

CheatValue CheatMethodReferenceEnum::Execute(const std::vector<CheatValue>& arguments) {
    return _method.Invoke(ConvertArguments(arguments, 1));
}

}  // namespace cheats
