#pragma once
// SafeAreaShared: what every SafeArea of one engine shares (the settings and
// the event that belong to the fitter as a whole rather than to one panel):
// engine.Extension<Core::Tools::SafeAreaShared>().

#include <optional>

#include "core/Engine.h"
#include "core/Event.h"
#include "math/Types.h"
#include "tools/screen/SimDevice.h"

namespace Core::Tools {

class SafeArea;

class SafeAreaShared final : public engine::EngineExtension {
  public:
    explicit SafeAreaShared(engine::Engine& /*engine*/) {}

    // Each applied rectangle logs a line when set.
    bool DebugLog = false;
    // The device the simulator picked last; the fitter does not read it.
    SimDevice Sim = SimDevice::None;

    // Raised with each rectangle a SafeArea applies (pixels, after its conform
    // settings), in the order they are applied.
    engine::EventSource<const engine::Rect&> UpdateSafe() {
        return engine::EventSource<const engine::Rect&>(_updateSafe);
    }
    // The rectangle applied last by any SafeArea; none before the first.
    const std::optional<engine::Rect>& LastApplied() const { return _lastApplied; }

  private:
    friend class SafeArea;
    void Raise(const engine::Rect& applied) {
        _lastApplied = applied;
        _updateSafe.Dispatch(applied);
    }

    engine::Event<const engine::Rect&> _updateSafe;
    std::optional<engine::Rect> _lastApplied;
};

}  // namespace Core::Tools
