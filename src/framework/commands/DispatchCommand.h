#pragma once
// DispatchCommand<T>: a boot step that fires the signal T (without
// arguments) at its place in the sequence; nothing when T is not bound.

#include <memory>

#include "inject/Command.h"
#include "inject/Injector.h"

namespace Core::Commands {

template <class T>
class DispatchCommand : public engine::inject::Command {
  public:
    std::shared_ptr<T> Signal;

    void Inject(engine::inject::Injector& in) { in.Optional(Signal); }
    void Execute() override {
        if (Signal) {
            Signal->Dispatch();
        }
    }
};

}  // namespace Core::Commands
