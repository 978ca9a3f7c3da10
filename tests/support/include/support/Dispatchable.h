#pragma once
// Dispatchable<E>: whether E has a Dispatch member, for compile-time checks
// that an accessor hands out only the power to connect.

namespace testing_support {

template <class E>
concept Dispatchable = requires {
    &E::Dispatch;
};

}  // namespace testing_support
