#pragma once
// HeadlessBackend: no window, no events, nothing drawn. A frame is one engine
// step on whatever clock the engine was made with (tests and simulations use
// the manual clock). The screen keeps the Screen extension's headless size.

#include "backend/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
  public:
    explicit HeadlessBackend(Engine& engine) : Backend(engine) {}

    void RunFrame() override;
    // There is no picture: logs an error and returns false.
    bool Capture(const std::filesystem::path& png) override;
    bool HasWindow() const override { return false; }
};

}  // namespace engine
