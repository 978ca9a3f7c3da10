#pragma once
// The command line's recording and replay options:
//   --record FILE          write the run to FILE as it goes
//   --checkpoint-every N   with --record: frames between state checkpoints (default 60)
//   --replay FILE          play FILE back (its seed, step rate, scene and data files)
//   --until-frame N        with --replay: stop after frame N
//   --check                with --replay: stop at the first checkpoint whose state differs
//   --speed X              with --replay in a window: X times the recorded pace (0: as fast as it goes)

#include <optional>
#include <string>
#include <vector>

#include "Options.h"

namespace galleon {

// Reads args[i] (and its value, moving i past it) when it is one of the
// options above: "" when read, the error otherwise; nothing when it is not
// one of them.
std::optional<std::string> ParseReplayOption(const std::vector<std::string>& args, size_t& i,
                                             Options& options);
// What the options cannot ask together; nothing when they fit.
std::optional<std::string> CheckReplayOptions(const Options& options);
// Their lines of --help.
std::string ReplayUsageText();

}  // namespace galleon
