#pragma once
// The registration records of cheat classes: everything the registry reads
// about a class and its methods. CheatClassBuilder.h writes them from member
// functions; they may also be written by hand.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cheats/api/CheatAttributes.h"
#include "cheats/api/CheatColorScheme.h"
#include "cheats/api/CheatObject.h"
#include "cheats/api/CheatParameterInfo.h"
#include "cheats/api/CheatValue.h"

namespace cheats {

// Runs a method on an instance with one argument per parameter, each already
// of its parameter's kind or none (the parameter's default-constructed value).
// Returns none for a method without result. Throws CheatArgumentError for an
// argument it cannot pass; whatever the method throws passes through.
using CheatInvoker =
    std::function<CheatValue(const CheatObject& instance, std::span<const CheatValue> arguments)>;

struct CheatMethodDescriptor {
    std::optional<CheatMethod> cheatMethod;  // without it the method is ignored
    std::optional<CheatGroup> cheatGroup;    // mandatory for a cheat method
    std::optional<CheatDependencies> dependencies;
    std::optional<CheatQuickAccess> quickAccess;
    std::optional<CheatSortingOrder> sortingOrder;
    std::optional<CustomCheatView> customView;
    std::optional<HideCheatView> hideCheatView;
    std::optional<LinkedCheat> linkedCheat;
    std::optional<CheatColorScheme> colorScheme;
    std::vector<CheatParameterInfo> parameters;
    CheatInvoker invoke;
};

struct CheatClassDescriptor {
    std::string typeName;                  // the short type name, for log texts
    std::function<CheatObject()> factory;  // a new instance, made without arguments
    std::optional<CheatClass> cheatClass;  // without it the class is ignored
    std::optional<CheatContext> context;
    std::optional<CheatSortingOrder> sortingOrder;
    std::optional<HideCheatView> hideCheatView;
    std::optional<CheatColorScheme> colorScheme;
    // The public methods: the class's own in declaration order, then inherited ones.
    std::vector<CheatMethodDescriptor> methods;
};

}  // namespace cheats
