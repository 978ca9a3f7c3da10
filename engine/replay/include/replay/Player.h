#pragma once
// Player: plays a recording back on an engine made as the recording says
// (its seed, its fixed step rate, its data folder's files, its first
// scene). Each frame it queues the input changes the recorded run's input
// phase applied, raises the focus, pause and quit events where they came,
// and keeps the screen as it was; with a digest it compares the state at
// every checkpoint and stops at the first one that differs.
//
// Make it after the backend (a window's own input should be switched off:
// the recording is the only input) and before the first scene loads.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "replay/Recording.h"
#include "replay/StateDigest.h"

namespace engine {
class Backend;
class Engine;
class Input;
class Screen;
}  // namespace engine

namespace engine::replay {

struct Mismatch {
    int64_t frame = 0;
    bool atEnd = false;  // the state after the run's quit
    std::vector<Difference> differences;
};

struct PlayResult {
    int64_t frames = 0;     // the last frame played
    bool finished = false;  // every recorded frame was played, and the end when there is one
    bool quit = false;      // the engine quit before that (a window was closed)
    int checkpoints = 0;    // compared and equal
    std::optional<Mismatch> mismatch;
    std::string error;  // a checkpoint the player could not read
};

class Player {
  public:
    // Without a digest nothing is compared.
    Player(Engine& engine, Recording recording, Digest digest = {});
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Steps the backend frame by frame up to the recording's last frame (or
    // untilFrame, when that is sooner), then raises what came after it.
    PlayResult Play(Backend& backend, std::optional<int64_t> untilFrame = std::nullopt);
    const Recording& GetRecording() const { return _recording; }

  private:
    void RaiseBefore(int64_t frame);
    void ApplyInFrame(int64_t frame);
    void Raise(const ApplicationEvent& event);
    void ApplyScreen();
    void Compare(const Checkpoint& checkpoint, bool atEnd);

    Engine& _engine;
    Input& _input;
    Recording _recording;
    Digest _digest;
    size_t _next = 0;  // the first event not yet applied
    size_t _nextCheckpoint = 0;
    ScreenState _screen;
    Screen& _screenTarget;
    FlatState _expected;      // the recorded state as of the last checkpoint passed
    nlohmann::json _reading;  // the replayed state at the last checkpoint compared
    bool _lastMatched = false;
    PlayResult _result;
    Connections _connections;
};

}  // namespace engine::replay
