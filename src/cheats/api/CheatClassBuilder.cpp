/*
 * Checks, while a cheat class is being described, that a method's parameters and result fit the
 * kind its CheatMethod declares. CheatClassBuilder::Method gathers the signature and calls this
 * before it stores the method, so a mismatch throws and leaves that method out of the class
 * record.
 */
#include "cheats/api/CheatClassBuilder.h"

namespace cheats::detail {

void CheckShape(const std::string& className, const CheatMethodDescriptor& method,
                const Signature& signature) {
    // The caller must have set cheatMethod, as it is read without a check; Method's static_assert
    // on CheatMethod guarantees that.
    const CheatMethod& cheat = *method.cheatMethod;
    const std::string where = className + ": cheat \"" + cheat.Name + "\" (id \"" + cheat.Id +
                              "\") of kind " + engine::EnumName(cheat.MethodType);
    auto fail = [&](const std::string& what) { throw std::invalid_argument(where + " " + what); };

    // A linked template takes the enumerated value first; the kind's shape
    // applies to the parameters after it.
    size_t lead = 0;
    if (method.linkedCheat) {
        if (signature.kinds.empty()) {
            fail("is a LinkedCheat and must take the enumerated value as its first parameter");
        }
        // A linked Range taking (enumerated value, float) has two kinds: lead is 1, inputs becomes
        // 1, and kindAt(0) reads the float at index 1.
        lead = 1;
    }
    const size_t inputs = signature.kinds.size() - lead;
    auto kindAt = [&](size_t i) { return signature.kinds[lead + i]; };

    switch (cheat.MethodType) {
        case CheatMethodTypes::None:
            return;
        case CheatMethodTypes::Operation:
            // The result is not looked at here, so an Operation may return a value.
            if (inputs > 0 && !signature.parametersNamed) {
                fail("takes inputs and needs CheatParameters to label them");
            }
            return;
        case CheatMethodTypes::DataGetter:
        case CheatMethodTypes::ImageGetter:
            if (inputs != 0 || !signature.hasResult) {
                fail("takes no parameters and returns a value");
            }
            return;
        case CheatMethodTypes::Toggle:
            if (inputs != 0) {
                fail("takes no parameters");
            }
            return;
        case CheatMethodTypes::Listener:
            // The count is tested first, because indexing callbackParameter or kindAt would
            // overrun the lists of a method with fewer inputs.
            if (inputs != 2 || !signature.callbackParameter[lead] || kindAt(1) != CheatValueKind::Boolean) {
                fail("takes (CheatCallback callback, bool subscribe)");
            }
            return;
        case CheatMethodTypes::Range:
            if (inputs != 1 || (kindAt(0) != CheatValueKind::Single && kindAt(0) != CheatValueKind::Double &&
                                kindAt(0) != CheatValueKind::Decimal)) {
                fail("takes one floating parameter, the new value");
            }
            return;
        case CheatMethodTypes::Enumerator:
            if (inputs != 0 || !signature.sequenceResult) {
                fail("takes no parameters and returns a sequence of values");
            }
            return;
        case CheatMethodTypes::Message:
            if (inputs != 0 || !signature.messageResult) {
                fail("takes no parameters and returns a CheatMessageData");
            }
            return;
    }
    // Reached by a MethodType outside the enumerators above, such as a number cast to the enum.
    fail("has an unknown kind");
}

}  // namespace cheats::detail
