#pragma once
// The annotation records of cheat classes and cheat methods. They are plain
// data; the registry derives everything it builds from them.
//
// Placed on a class: CheatClass (marks a cheat class), CheatContext,
// CheatSortingOrder, HideCheatView, CheatColorScheme (CheatColorScheme.h).
// Placed on a method: CheatMethod (marks a cheat method), CheatGroup
// (mandatory), CheatDependencies, CheatQuickAccess, CheatSortingOrder,
// CustomCheatView, HideCheatView, LinkedCheat, CheatColorScheme.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cheats/api/CheatMethodTypes.h"

namespace cheats {

// A name, and an id that is empty when only a name is given.
struct CheatAttribute {
    explicit CheatAttribute(std::string name) : Name(std::move(name)) {}
    CheatAttribute(std::string id, std::string name) : Id(std::move(id)), Name(std::move(name)) {}

    std::string Id;
    std::string Name;
};

// Marks a cheat class (a page of the menu) with its display name.
struct CheatClass : CheatAttribute {
    explicit CheatClass(std::string displayName) : CheatAttribute(std::move(displayName)) {}
};

// The group a method is shown in. Methods are grouped by Id alone.
struct CheatGroup : CheatAttribute {
    using CheatAttribute::CheatAttribute;
};

struct CheatEntryAttribute : CheatAttribute {
    using CheatAttribute::CheatAttribute;
};

// Marks a cheat method. MethodType is None unless given.
struct CheatMethod : CheatEntryAttribute {
    explicit CheatMethod(std::string name) : CheatEntryAttribute(std::move(name)) {}
    CheatMethod(std::string id, std::string name) : CheatEntryAttribute(std::move(id), std::move(name)) {}
    CheatMethod(std::string id, std::string name, CheatMethodTypes methodType)
        : CheatEntryAttribute(std::move(id), std::move(name)), MethodType(methodType) {}

    CheatMethodTypes MethodType = CheatMethodTypes::None;
};

// The context key a class registers under; a class without one is
// application-wide.
struct CheatContext {
    explicit CheatContext(std::optional<std::string> key) : Key(std::move(key)) {}

    std::optional<std::string> Key;
};

// Ids of methods of the same group that this method depends on, in order.
struct CheatDependencies {
    CheatDependencies(std::initializer_list<std::string> ids) : Dependencies(ids) {}
    explicit CheatDependencies(std::vector<std::string> ids) : Dependencies(std::move(ids)) {}

    std::vector<std::string> Dependencies;
};

struct CheatQuickAccess {};

// Ascending order of classes on the main page and of methods in a group;
// without one the order is -1.
struct CheatSortingOrder {
    explicit CheatSortingOrder(int value) : Value(value) {}

    int Value;
};

// The resource path of a view template that replaces the standard one.
struct CustomCheatView {
    explicit CustomCheatView(std::string viewId) : ViewId(std::move(viewId)) {}

    std::string ViewId;
};

// Nothing is built on the screen for the class or method.
struct HideCheatView {};

// Marks a template that an Enumerator copies once per value; the copies carry
// the link id of their value.
struct LinkedCheat {
    int LinkId = 0;
};

}  // namespace cheats
