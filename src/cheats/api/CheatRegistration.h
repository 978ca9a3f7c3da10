#pragma once
// The registration of one cheat class: the steps CheatService runs per
// class, kept apart so that each can be read on its own.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cheats/api/CheatClassDescriptor.h"
#include "cheats/api/CheatClassReference.h"
#include "cheats/api/CheatGroupReference.h"
#include "cheats/api/CheatMethodReference.h"

namespace cheats::detail {

struct RegisteredClass {
    CheatClassReferencePtr classReference;
    std::vector<CheatMethodReferencePtr> methods;  // creation order
    std::vector<CheatGroupReferencePtr> groups;    // display order
};

// A class without CheatContext matches only the absent key; one with a
// CheatContext only a present key equal to its own.
bool ContextMatches(const std::optional<CheatContext>& context, const std::optional<std::string>& key);

// The name with every "{0}" replaced by the value's text form.
std::string FormatCheatName(std::string_view name, std::string_view value);

class CheatRegistration {
  public:
    // nullopt (logged) when the class could not be made.
    static std::optional<RegisteredClass> Register(
        const CheatClassDescriptor& descriptor,
        const std::function<void(const CheatObject&)>& instanceHandler);

    // The copy of a template for one value of an Enumerator.
    static CheatMethodReferencePtr CopyForValue(const CheatMethodReferencePtr& source,
                                                const CheatValue& value, int linkId);

    // The dependency list of a reference while its registration builds it.
    static std::vector<CheatMethodReferencePtr>& Dependencies(CheatMethodReference& reference) {
        return reference._dependencies;
    }
};

}  // namespace cheats::detail
