/*
 * Builds an engine on a manual clock, with its persistent files in a temporary folder, and loads a
 * single scene filled by the caller's callback.
 */
#include "support/TestEngine.h"

#include "core/Scene.h"

namespace testing_support {

TestEngine::TestEngine(std::filesystem::path resourceRoot, uint32_t seed) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>(60);
    options.persistentFolder = _folder / "persistent";
    options.resourceRoot = std::move(resourceRoot);
    options.seed = seed;
    _engine = std::make_unique<engine::Engine>(std::move(options));
}

engine::Scene& TestEngine::LoadScene(std::function<void(engine::Scene&)> build) {
    // The list holds just this scene, so index 0 below names it.
    _engine->Scenes().SetBuildList({{"Test", std::move(build)}});
    _engine->Scenes().LoadNow(0);
    return *_engine->Scenes().ActiveScene();
}

}  // namespace testing_support
