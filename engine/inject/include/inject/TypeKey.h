#pragma once
// TypeKey: a cheap identity for a C++ type, used as the key of bindings. It
// is the address of a per-type tag, so comparing and hashing it costs a
// pointer comparison (std::type_index hashes the type's name).

#include <type_traits>

namespace engine::inject {

using TypeKey = const void*;

namespace detail {
template <class T>
inline constexpr char typeKeyTag = 0;
}  // namespace detail

template <class T>
constexpr TypeKey KeyOf() {
    return &detail::typeKeyTag<std::remove_cvref_t<T>>;
}

}  // namespace engine::inject
