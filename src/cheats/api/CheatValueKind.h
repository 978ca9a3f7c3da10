#pragma once
// The kinds of value a cheat parameter takes. Object stands for every other
// kind, callbacks included. The member name appears in input warnings.

namespace cheats {

enum class CheatValueKind {
    Boolean,
    Char,
    SByte,
    Byte,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Single,
    Double,
    Decimal,
    String,
    Object,
};

}  // namespace cheats
