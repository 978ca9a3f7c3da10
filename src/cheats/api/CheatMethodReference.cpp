/*
 * Turns a loosely typed argument list into a call of the bound method. Execute converts the
 * arguments first, then pads the list to one slot per parameter and passes it to the stored
 * invoker with the class instance. A bad argument therefore ends the call before the invoker runs.
 */
#include "cheats/api/CheatMethodReference.h"

#include <utility>

#include "cheats/api/CheatConversion.h"

namespace cheats {

// The base is initialised first but moves only its own fields out of parts, so the rest are still
// intact when the members below read them.
CheatMethodReference::CheatMethodReference(CheatMethodParts parts, CheatInvoker invoke,
                                           CheatObject classInstance)
    : CheatInstanceReference(std::move(parts.method), parts.isHidden, parts.colorScheme,
                             std::move(parts.context)),
      _group(std::move(parts.group)),
      _link(parts.link),
      _sortingOrder(parts.sortingOrder),
      _invoke(std::move(invoke)),
      _classInstance(std::move(classInstance)),
      _customView(std::move(parts.customView)),
      _parametersInfo(std::move(parts.parameters)),
      _quickAccess(parts.quickAccess) {}

std::vector<CheatValue> CheatMethodReference::ConvertArguments(const std::vector<CheatValue>& arguments,
                                                               size_t offset) const {
    // With no parameters and an offset of 1, a plain unsigned subtraction would wrap to a huge
    // count and let any number of arguments through; here it gives 0.
    const size_t slots = _parametersInfo.size() > offset ? _parametersInfo.size() - offset : 0;
    if (arguments.size() > slots) {
        throw CheatArgumentError("Cheat \"" + Name() + "\" (id \"" + Id() + "\") takes " +
                                 std::to_string(slots) + " arguments, got " +
                                 std::to_string(arguments.size()));
    }
    std::vector<CheatValue> converted;
    converted.reserve(slots);
    for (size_t i = 0; i < arguments.size(); ++i) {
        converted.push_back(ConvertCheatValue(arguments[i], _parametersInfo[i + offset].kind));
    }
    return converted;
}

CheatValue CheatMethodReference::Execute(const std::vector<CheatValue>& arguments) {
    std::vector<CheatValue> slots = ConvertArguments(arguments, 0);
    slots.resize(_parametersInfo.size());  // parameters without an argument stay empty
    return _invoke(_classInstance, slots);
}

}  // namespace cheats
