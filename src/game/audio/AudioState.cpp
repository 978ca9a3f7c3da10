/*
 * Turns the mixer's present state into one JSON object, reading the mixer without changing it. The
 * play records become an array of objects in the order the mixer gives them.
 */
#include "game/audio/AudioState.h"

#include "audio/Mixer.h"

namespace Game::Audio {

namespace {
// With no default case, compilers that check enum switches can warn about a kind added later. A
// value outside the three reads as "effect".
const char* KindName(engine::audio::PlayKind kind) {
    switch (kind) {
        case engine::audio::PlayKind::Effect:
            return "effect";
        case engine::audio::PlayKind::Loop:
            return "loop";
        case engine::audio::PlayKind::Music:
            return "music";
    }
    return "effect";
}
}  // namespace

nlohmann::json DescribeAudioState(engine::Engine& engine) {
    const auto& mixer = engine.Extension<engine::audio::Mixer>();
    const engine::audio::Volumes& volumes = mixer.GetVolumes();
    nlohmann::json played = nlohmann::json::array();
    for (const engine::audio::PlayRecord& record : mixer.Played()) {
        played.push_back({{"sound", record.sound},
                          {"kind", KindName(record.kind)},
                          {"time", record.time},
                          {"volume", record.volume},
                          {"pitch", record.pitch}});
    }
    const std::optional<std::string> music = mixer.Music();
    // The key playingMusic is present even in silence, with null as its value. Both branches are
    // made json explicitly because the conditional needs one common type.
    return {{"open", mixer.IsOpen()},
            {"driver", mixer.DriverName()},
            {"master", volumes.master},
            {"music", volumes.music},
            {"effects", volumes.effects},
            {"muted", volumes.muted},
            {"playingMusic", music ? nlohmann::json(*music) : nlohmann::json(nullptr)},
            {"played", std::move(played)}};
}

}  // namespace Game::Audio
