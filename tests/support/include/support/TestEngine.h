#pragma once
// A headless engine on the manual clock with a temporary persistent folder:
// the little world most tests start from.

#include <memory>

#include "core/Engine.h"
#include "support/TempFolder.h"

namespace testing_support {

class TestEngine {
  public:
    explicit TestEngine(std::filesystem::path resourceRoot = {}, uint32_t seed = 1);
    engine::Engine& operator*() { return *_engine; }
    engine::Engine* operator->() { return _engine.get(); }
    engine::Engine& Get() { return *_engine; }
    const TempFolder& Folder() const { return _folder; }
    // A scene 0 built by the given function, loaded at once.
    engine::Scene& LoadScene(std::function<void(engine::Scene&)> build);

  private:
    TempFolder _folder;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace testing_support
