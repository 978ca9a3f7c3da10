#pragma once
// TutorialSwitch: whether this run may show the first-session tutorial at
// all (scripts and tests turn it off with --no-tutorial). Off does not mark
// the tutorial as seen. engine.Extension<Game::Tutorial::TutorialSwitch>().

#include <string_view>

#include "core/Engine.h"
#include "core/StoredSettings.h"

namespace Game::Tutorial {

class TutorialSwitch final : public engine::EngineExtension {
  public:
    // The stored setting: 1 once the player has finished or skipped it.
    static constexpr std::string_view SeenSetting = "tutorial_first_session_seen";

    explicit TutorialSwitch(engine::Engine& /*engine*/) {}

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    static bool Seen(engine::StoredSettings& settings) { return settings.GetInt(SeenSetting, 0) == 1; }
    // Stores and saves the mark at once, so a crash later cannot bring it back.
    static void MarkSeen(engine::StoredSettings& settings) {
        settings.SetInt(SeenSetting, 1);
        settings.Save();
    }

  private:
    bool _enabled = true;
};

}  // namespace Game::Tutorial
