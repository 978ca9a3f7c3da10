#pragma once
// ExtendedCheatService: the registry that gives every cheat-class instance
// its collaborators from an injection binder as the instance is made, before
// its annotations are read. SetInjectionBinder must come before the first
// registration.

#include <memory>

#include "cheats/api/CheatService.h"
#include "inject/InjectionBinder.h"

namespace cheats {

class ExtendedCheatService : public CheatService, public std::enable_shared_from_this<ExtendedCheatService> {
  public:
    using CheatService::CheatService;

    // Kept weakly: the binder belongs to its context.
    std::shared_ptr<ICheatService> SetInjectionBinder(std::weak_ptr<engine::inject::InjectionBinder> binder);

  protected:
    // Throws std::logic_error without a binder.
    void ClassInstanceHandler(const CheatObject& instance) override;

  private:
    std::weak_ptr<engine::inject::InjectionBinder> _injectionBinder;
};

}  // namespace cheats
