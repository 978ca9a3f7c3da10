#pragma once
// ForceGCCollectCommand: the last step of every boot sequence. There is no
// garbage collector; the step hands the heap's free memory back to the
// system instead (twice, as the boot's two collections), after the loading
// work has freed its temporaries.

#include "inject/Command.h"

namespace Core::Commands {

class ForceGCCollectCommand : public engine::inject::Command {
  public:
    void Execute() override;
};

}  // namespace Core::Commands
