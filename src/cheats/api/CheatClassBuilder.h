/*
 * Turns member function pointers and annotation objects into a CheatClassDescriptor at
 * registration. The constructor fills the class fields; each Method call sorts its annotations
 * into a method descriptor, derives kinds from the function's type, has the result checked and
 * appends it with an invoker; Build hands the record over. Wrong or repeated annotations stop
 * compilation, while shapes, label counts and default values are checked at run time and throw
 * std::invalid_argument. The stored invokers do not refer to the builder, so the record outlives
 * it.
 */
#pragma once
// CheatClassBuilder<C>: writes the registration record of cheat class C from
// its member functions and their annotations. Parameter kinds come from the
// signatures; the shape each method kind needs is checked as the record is
// written, so a mistake shows when the program's cheat table is built.
//
//   static CheatClassDescriptor CheatDescriptor() {
//       return CheatClassBuilder<GameCheats>(CheatClass("Game Cheats"), CheatContext("GameContext"))
//           .Method(&GameCheats::AddMoney, CheatMethod("add_money", "Add Money",
//           CheatMethodTypes::Operation),
//                   CheatGroup("money", "Money"), CheatParameters{{"amount", 10000}})
//           .Build();
//   }
//
// Class annotations: CheatContext, CheatSortingOrder, HideCheatView,
// CheatColorScheme, each at most once. Method annotations: CheatMethod and
// CheatGroup (both required), CheatDependencies, CheatQuickAccess,
// CheatSortingOrder, CustomCheatView, HideCheatView, LinkedCheat,
// CheatColorScheme, CheatParameters, each at most once. Methods register in
// the order they are added: the class's own first, then inherited ones.

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "cheats/api/CheatAttributes.h"
#include "cheats/api/CheatClassDescriptor.h"
#include "cheats/api/CheatColorScheme.h"
#include "cheats/api/CheatConversion.h"
#include "cheats/api/CheatValueBinding.h"
#include "core/EnumName.h"
#include "core/TypeName.h"

namespace cheats {

// Input labels and prefilled values of a method's parameters, one per
// parameter in order. Required for an Operation with inputs; other methods
// name their parameters "arg0", "arg1"... without it.
struct CheatParameter {
    // Implicit so that a bare literal can stand as a list element beside {name, default} pairs. It
    // takes const char* because going through std::string would need two user-defined conversions,
    // which C++ does not chain.
    CheatParameter(const char* name) : Name(name) {}  // NOLINT(google-explicit-constructor): a label alone
    CheatParameter(std::string name, CheatValue defaultValue)
        : Name(std::move(name)), DefaultValue(std::move(defaultValue)) {}

    std::string Name;
    // Empty means no prefilled value. A given value need not have the parameter's own kind:
    // Parameters converts it, so a whole 10000 given for a float parameter is stored as a float.
    std::optional<CheatValue> DefaultValue;
};

struct CheatParameters {
    CheatParameters(std::initializer_list<CheatParameter> parameters) : Parameters(parameters) {}

    // Labels in signature order. For a linked method the list also covers the leading enumerated
    // value, since its size is compared with the full parameter count.
    std::vector<CheatParameter> Parameters;
};

namespace detail {

// Splits a member function pointer type into result, owner and arguments. The primary template has
// no definition, so passing Method something other than a supported member function pointer fails
// to compile. Arguments are decayed: a const std::string& parameter appears as std::string, the
// type an unpacked argument is stored as.
template <class M>
struct MemberFunction;
// QUALIFIERS is a list of qualifiers, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define GALLEON_CHEAT_MEMBER(QUALIFIERS)                  \
    template <class R, class B, class... A>               \
    struct MemberFunction<R (B::*)(A...) QUALIFIERS> {    \
        using Result = R;                                 \
        using Owner = B;                                  \
        using Arguments = std::tuple<std::decay_t<A>...>; \
        static constexpr size_t Arity = sizeof...(A);     \
    }
// The empty argument covers functions without qualifiers. Since C++17 noexcept is part of the
// function type, so the noexcept forms need specialisations of their own.
GALLEON_CHEAT_MEMBER();
GALLEON_CHEAT_MEMBER(const);
GALLEON_CHEAT_MEMBER(noexcept);
GALLEON_CHEAT_MEMBER(const noexcept);
#undef GALLEON_CHEAT_MEMBER
// NOLINTEND(bugprone-macro-parentheses)

template <class A, class... List>
inline constexpr size_t CountOf = (0 + ... + (std::is_same_v<std::remove_cvref_t<List>, A> ? 1 : 0));

// A new class annotation needs an entry here and an Annotate overload taking CheatClassDescriptor;
// with only one of the two, the builder's constructor does not compile for it.
template <class A>
inline constexpr bool IsClassAnnotation =
    std::is_same_v<A, CheatContext> || std::is_same_v<A, CheatSortingOrder> ||
    std::is_same_v<A, HideCheatView> || std::is_same_v<A, CheatColorScheme>;

// CheatSortingOrder, HideCheatView and CheatColorScheme are also class annotations; the first
// argument of Annotate decides which record they land in.
template <class A>
inline constexpr bool IsMethodAnnotation =
    std::is_same_v<A, CheatMethod> || std::is_same_v<A, CheatGroup> || std::is_same_v<A, CheatDependencies> ||
    std::is_same_v<A, CheatQuickAccess> || std::is_same_v<A, CheatSortingOrder> ||
    std::is_same_v<A, CustomCheatView> || std::is_same_v<A, HideCheatView> ||
    std::is_same_v<A, LinkedCheat> || std::is_same_v<A, CheatColorScheme> ||
    std::is_same_v<A, CheatParameters>;

// Overload resolution on the annotation type picks the field, so annotations may be given in
// whatever order. They are taken by value: a temporary is moved into the record, a named object is
// copied.
inline void Annotate(CheatClassDescriptor& d, CheatContext a) {
    d.context = std::move(a);
}
inline void Annotate(CheatClassDescriptor& d, CheatSortingOrder a) {
    d.sortingOrder = a;
}
inline void Annotate(CheatClassDescriptor& d, HideCheatView a) {
    d.hideCheatView = a;
}
inline void Annotate(CheatClassDescriptor& d, CheatColorScheme a) {
    d.colorScheme = a;
}

// Holds one method's annotations while Method works on them.
struct MethodAnnotations {
    CheatMethodDescriptor descriptor;
    // Kept beside the descriptor because labels and defaults can become CheatParameterInfo entries
    // only once the parameter kinds are known.
    std::optional<CheatParameters> parameters;
};
inline void Annotate(MethodAnnotations& m, CheatMethod a) {
    m.descriptor.cheatMethod = std::move(a);
}
inline void Annotate(MethodAnnotations& m, CheatGroup a) {
    m.descriptor.cheatGroup = std::move(a);
}
inline void Annotate(MethodAnnotations& m, CheatDependencies a) {
    m.descriptor.dependencies = std::move(a);
}
inline void Annotate(MethodAnnotations& m, CheatQuickAccess a) {
    m.descriptor.quickAccess = a;
}
inline void Annotate(MethodAnnotations& m, CheatSortingOrder a) {
    m.descriptor.sortingOrder = a;
}
inline void Annotate(MethodAnnotations& m, CustomCheatView a) {
    m.descriptor.customView = std::move(a);
}
inline void Annotate(MethodAnnotations& m, HideCheatView a) {
    m.descriptor.hideCheatView = a;
}
inline void Annotate(MethodAnnotations& m, LinkedCheat a) {
    m.descriptor.linkedCheat = a;
}
inline void Annotate(MethodAnnotations& m, CheatColorScheme a) {
    m.descriptor.colorScheme = a;
}
// Only stored here; Parameters later checks the count and converts the defaults.
inline void Annotate(MethodAnnotations& m, CheatParameters a) {
    m.parameters = std::move(a);
}

// What the signature tells the shape check.
struct Signature {
    // One kind per parameter, including the leading enumerated value of a linked method.
    std::vector<CheatValueKind> kinds;
    std::vector<bool> callbackParameter;  // exactly CheatCallback, per parameter
    bool hasResult = false;
    // Set from IsCheatSequence of the result type; an Enumerator needs it.
    bool sequenceResult = false;
    // Also true for a method returning a plain CheatValue, whose content the signature does not
    // reveal.
    bool messageResult = false;
    bool parametersNamed = false;  // CheatParameters given
};

// Throws std::invalid_argument when the signature does not fit the method's kind.
void CheckShape(const std::string& className, const CheatMethodDescriptor& method,
                const Signature& signature);

// Expands the argument tuple into two lists of equal length, both empty for a method without
// parameters. The remaining flags keep their false defaults until Method fills them in.
template <class Tuple, size_t... I>
Signature SignatureOf(std::index_sequence<I...>) {
    Signature s;
    s.kinds = {CheatKindOfV<std::tuple_element_t<I, Tuple>>...};
    s.callbackParameter = {std::is_same_v<std::tuple_element_t<I, Tuple>, CheatCallback>...};
    return s;
}

}  // namespace detail

template <class C>
class CheatClassBuilder {
  public:
    template <class... A>
    explicit CheatClassBuilder(CheatClass cheatClass, A&&... annotations) {
        // With no annotations the fold over an empty pack is true, so the CheatClass alone is
        // enough.
        static_assert(
            (detail::IsClassAnnotation<std::remove_cvref_t<A>> && ...),
            "a cheat class takes CheatContext, CheatSortingOrder, HideCheatView and CheatColorScheme");
        // Each annotation type is counted over the whole pack, itself included, so 1 means unique;
        // two CheatContext arguments count 2 and stop the build.
        static_assert(((detail::CountOf<std::remove_cvref_t<A>, A...> == 1) && ...),
                      "each class annotation may be given once");
        // Set before any Method call, since the method checks and the invokers put this name in
        // front of their error texts.
        _descriptor.typeName = engine::BareName(engine::TypeName<C>());
        _descriptor.cheatClass = std::move(cheatClass);
        // A class without a default constructor leaves the factory empty until Factory supplies
        // one.
        if constexpr (std::is_default_constructible_v<C>) {
            _descriptor.factory = [] { return CheatObject::Of(std::make_shared<C>()); };
        }
        (detail::Annotate(_descriptor, std::forward<A>(annotations)), ...);
    }

    // Replaces the default factory (a default-constructed C).
    CheatClassBuilder& Factory(std::function<std::shared_ptr<C>()> factory) {
        // The wrapper adapts the typed shared_ptr to the CheatObject the descriptor expects. It is
        // never empty itself, so an empty function passed in shows up only when an instance is
        // made, as std::bad_function_call.
        _descriptor.factory = [factory = std::move(factory)] { return CheatObject::Of(factory()); };
        return *this;
    }

    // Adds one method and returns the builder for chaining. Compile-time checks come first, then
    // labels and defaults, then the shape; the record is appended last.
    template <class M, class... A>
    CheatClassBuilder& Method(M method, A&&... annotations) {
        using Traits = detail::MemberFunction<M>;
        using Arguments = typename Traits::Arguments;
        using Result = typename Traits::Result;
        // The pointer's owner may be a base: &Derived::Run has type Base::* when Run is inherited,
        // so comparing the owner with C for equality would reject inherited cheats.
        static_assert(std::is_base_of_v<typename Traits::Owner, C>,
                      "the method must be a member of the class or a base");
        static_assert((detail::IsMethodAnnotation<std::remove_cvref_t<A>> && ...),
                      "not a cheat method annotation");
        static_assert(((detail::CountOf<std::remove_cvref_t<A>, A...> == 1) && ...),
                      "each method annotation may be given once");
        // Parameters and CheckShape dereference cheatMethod without testing it and rely on this
        // assertion.
        static_assert(detail::CountOf<CheatMethod, A...> == 1, "a cheat method needs its CheatMethod");
        static_assert(detail::CountOf<CheatGroup, A...> == 1, "a cheat method needs its CheatGroup");

        detail::MethodAnnotations annotated;
        (detail::Annotate(annotated, std::forward<A>(annotations)), ...);
        CheatMethodDescriptor& descriptor = annotated.descriptor;

        // The signature is taken from decayed types, so a const CheatCallback& counts as a
        // callback just as a plain one does.
        detail::Signature signature =
            detail::SignatureOf<Arguments>(std::make_index_sequence<Traits::Arity>{});
        signature.hasResult = !std::is_void_v<Result>;
        signature.parametersNamed = annotated.parameters.has_value();
        signature.sequenceResult = IsCheatSequence<Result>;
        signature.messageResult = std::is_same_v<std::remove_cvref_t<Result>, CheatMessageData> ||
                                  std::is_same_v<std::remove_cvref_t<Result>, CheatValue>;
        // Runs before CheckShape, so a wrong label count or an unusable default is reported ahead
        // of a wrong shape.
        descriptor.parameters = Parameters(descriptor, annotated.parameters, signature.kinds);
        detail::CheckShape(_descriptor.typeName, descriptor, signature);

        // Captures the member pointer and a copy of the type name rather than this, because the
        // invoker runs after the builder is gone.
        descriptor.invoke = [method, typeName = _descriptor.typeName](const CheatObject& instance,
                                                                      std::span<const CheatValue> arguments) {
            // As<C> yields null when the object does not hold a C, which has to be caught before
            // the member call below.
            C* self = instance.As<C>();
            if (self == nullptr) {
                throw std::logic_error(typeName + ": cheat method called on an instance of another class");
            }
            // Call indexes the span without bounds checks, so the count must match exactly. A
            // linked method's enumerated value counts too: with one further input it needs 2
            // arguments.
            if (arguments.size() != Traits::Arity) {
                throw CheatArgumentError(typeName + ": cheat method takes " + std::to_string(Traits::Arity) +
                                         " arguments, got " + std::to_string(arguments.size()));
            }
            return Call<Result, Arguments>(*self, method, arguments,
                                           std::make_index_sequence<Traits::Arity>{});
        };
        // Appending after all checks means a throwing Method leaves the methods added earlier
        // untouched.
        _descriptor.methods.push_back(std::move(descriptor));
        return *this;
    }

    // Moves the record out, so call it once, at the end of the chain; the builder does not hold a
    // usable description afterwards.
    CheatClassDescriptor Build() { return std::move(_descriptor); }

  private:
    template <class R, class Arguments, class M, size_t... I>
    static CheatValue Call(C& self, M method, std::span<const CheatValue> arguments,
                           std::index_sequence<I...>) {
        (void)arguments;  // unused by methods without parameters
        // Every argument is unpacked before the call, so a bad one stops it.
        std::tuple<std::tuple_element_t<I, Arguments>...> unpacked{
            FromCheatValue<std::tuple_element_t<I, Arguments>>(arguments[I])...};
        // ToCheatValue cannot be given a void expression, so methods without result take their own
        // branch and return none. The unpacked values are passed as rvalues, so a method with a
        // non-const reference parameter does not compile here.
        if constexpr (std::is_void_v<R>) {
            (self.*method)(std::move(std::get<I>(unpacked))...);
            return CheatValue();
        } else {
            return ToCheatValue((self.*method)(std::move(std::get<I>(unpacked))...));
        }
    }

    // Builds the parameter list that goes into the descriptor, with a label, a kind and, where
    // given, a default for each entry.
    std::vector<CheatParameterInfo> Parameters(const CheatMethodDescriptor& descriptor,
                                               const std::optional<CheatParameters>& given,
                                               const std::vector<CheatValueKind>& kinds) const {
        const std::string where = _descriptor.typeName + ": cheat \"" + descriptor.cheatMethod->Name +
                                  "\" (id \"" + descriptor.cheatMethod->Id + "\")";
        // Must come before the loop, which indexes the given labels by the position of the kind.
        if (given && given->Parameters.size() != kinds.size()) {
            throw std::invalid_argument(where + " names " + std::to_string(given->Parameters.size()) +
                                        " parameters but takes " + std::to_string(kinds.size()));
        }
        std::vector<CheatParameterInfo> parameters;
        for (size_t i = 0; i < kinds.size(); ++i) {
            // Without CheatParameters the second parameter, i = 1, is labelled "arg1".
            CheatParameterInfo info{
                given ? given->Parameters[i].Name : "arg" + std::to_string(i), kinds[i], {}};
            if (given && given->Parameters[i].DefaultValue) {
                try {
                    // Converting now means a default such as "abc" for an Int32 parameter fails at
                    // registration. The CheatArgumentError is rethrown as std::invalid_argument,
                    // like the other registration mistakes, with cheat and parameter named.
                    info.defaultValue = ConvertCheatValue(*given->Parameters[i].DefaultValue, kinds[i]);
                } catch (const CheatArgumentError& error) {
                    throw std::invalid_argument(where + " default of " + info.name + ": " + error.what());
                }
            }
            parameters.push_back(std::move(info));
        }
        return parameters;
    }

    CheatClassDescriptor _descriptor;
};

}  // namespace cheats
