// galleon: the game. For now it runs headless on the manual clock.

#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "core/Engine.h"
#include "core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    galleon::ParseResult parsed = galleon::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "galleon: %s\n%s", parsed.error.c_str(), galleon::Usage().c_str());
        return 2;
    }
    const galleon::Options& options = *parsed.options;
    if (options.help) {
        std::fputs(galleon::Usage().c_str(), stdout);
        return 0;
    }
    if (!options.headless) {
        engine::Log::Info("No window backend yet: running headless");
    }

    engine::EngineOptions engineOptions;
    engineOptions.clock = std::make_unique<engine::ManualClock>(options.fps);
    if (!options.dataDir.empty()) {
        engineOptions.persistentFolder = options.dataDir;
    }
    engineOptions.seed = options.seed.value_or(0);
    engine::Engine engine(std::move(engineOptions));

    engine.StepSeconds(options.seconds.value_or(0));
    engine.Quit();
    return 0;
}
