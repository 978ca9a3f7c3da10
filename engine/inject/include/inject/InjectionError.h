#pragma once
// InjectionError: what the binders throw when an instance cannot be made: a
// contract that nothing binds, a contract bound to no type, a collaborator
// that is neither bound nor handed over (signal argument, view), a circle of
// new-per-request bindings. The message names the types in dotted form.
//
// Get throws it to its caller. Where the framework itself makes objects
// (commands on a dispatch, mediators and views on registration) it catches
// the error, logs it as an error and drops that one object.

#include <stdexcept>
#include <string>

namespace engine::inject {

class InjectionError : public std::runtime_error {
  public:
    explicit InjectionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::inject
