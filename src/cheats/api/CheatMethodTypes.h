#pragma once
// The kinds of cheat method; the kind decides what the cheat screen builds
// for a method and how it calls it. The numbers are part of the contract.

namespace cheats {

enum class CheatMethodTypes {
    None = 0,         // nothing is built
    Operation = 1,    // inputs and an apply button; any parameters, result ignored
    DataGetter = 2,   // no parameters; the result's text form is shown
    ImageGetter = 3,  // no parameters; the result's text form is a picture's resource path
    Listener = 4,     // (callback, subscribe flag): adds or removes the callback
    Toggle = 5,       // no parameters; flips a state read from a DataGetter dependency
    Range = 6,        // one floating parameter, the new value
    Enumerator = 7,   // no parameters; returns the values its linked templates are copied for
    Message = 8,      // no parameters; returns a CheatMessageData
};

}  // namespace cheats
