#pragma once
// MethodDelegate: the bound call of a per-value copy: it runs its target, the
// template, with the enumerated value put in front of the arguments.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cheats/api/CheatMethodTypes.h"
#include "cheats/api/CheatValue.h"

namespace cheats {

class CheatMethodReference;

class MethodDelegate {
  public:
    using Call = std::function<CheatValue(const std::vector<CheatValue>& arguments)>;

    MethodDelegate(Call lambdaMethod, CheatMethodTypes methodType,
                   std::shared_ptr<CheatMethodReference> target)
        : _lambdaMethod(std::move(lambdaMethod)), _methodType(methodType), _target(std::move(target)) {}

    CheatValue Invoke(const std::vector<CheatValue>& arguments) const { return _lambdaMethod(arguments); }
    CheatMethodTypes CheatMethodType() const { return _methodType; }
    const std::shared_ptr<CheatMethodReference>& Target() const { return _target; }

  private:
    Call _lambdaMethod;
    CheatMethodTypes _methodType;
    std::shared_ptr<CheatMethodReference> _target;
};

}  // namespace cheats
