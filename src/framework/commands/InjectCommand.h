#pragma once
// InjectCommand<T>: a boot step whose whole effect is its injection: asking
// for T makes the single instance bound to T at this point of the boot
// sequence, which runs that instance's post-construct step.

#include <memory>

#include "inject/Command.h"
#include "inject/Injector.h"

namespace Core::Commands {

template <class T>
class InjectCommand : public engine::inject::Command {
  public:
    std::shared_ptr<T> Module;

    void Inject(engine::inject::Injector& in) { in(Module); }
    void Execute() override {}
};

}  // namespace Core::Commands
