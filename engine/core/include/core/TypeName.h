#pragma once
// Type names in the dotted form log texts use: the C++ qualified name with
// "::" turned into "." ("Core.AppContext.Commands.LoadNextSceneCommand").

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
    return __PRETTY_FUNCTION__;
}
std::string DottedFromPretty(std::string_view pretty);
}  // namespace detail

// Full dotted name of T, known at compile time.
template <class T>
std::string TypeName() {
    return detail::DottedFromPretty(detail::RawTypeName<T>());
}
// Full dotted name of a run-time type (for polymorphic objects).
std::string TypeNameOf(const std::type_info& type);
template <class T>
std::string TypeNameOfObject(const T& object) {
    return TypeNameOf(typeid(object));
}
// The last part of a dotted name ("LoadNextSceneCommand"); template
// arguments are kept.
std::string BareName(std::string_view dottedName);

}  // namespace engine
