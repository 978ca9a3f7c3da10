#pragma once
// Recorder: writes a run as it goes (see Recording.h and RecordingFormat.h).
// It hears every input change as the input state queues it, the focus,
// pause and quit events, and the screen's size; every digestEvery frames it
// takes a checkpoint of the state and writes what changed since the last
// (nothing when nothing did). Lines are written before the frame that
// applies them runs, and application events at once; the frame reached is
// written over in place every frame (through a mapping of the file's first
// page), so a crash keeps the recording up to the frame it happened in.
//
// Make it before the first frame, after the backend (so a window's events of
// a frame are all queued when it writes them), on an engine with the
// fixed-step ManualClock. Finish (or the destructor) writes the end.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Event.h"
#include "replay/Recording.h"
#include "replay/StateDigest.h"

namespace engine {
class Engine;
class Input;
class Screen;
}  // namespace engine

namespace engine::replay {

class Recorder {
  public:
    // header: what the caller knows (product, build, seed, scene, files,
    // arguments, digestEvery); the step rate and the screen are read from
    // the engine. Null, with the reason in error, when the file cannot be
    // made or the engine cannot be recorded (another clock, frames already
    // run, a random source that no longer stands at the seed).
    static std::unique_ptr<Recorder> Start(Engine& engine, const std::filesystem::path& file,
                                           RecordingHeader header, Digest digest, std::string& error);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Writes the state after the last frame and the end mark; later calls do nothing.
    void Finish();
    const std::filesystem::path& File() const { return _file; }

  private:
    Recorder(Engine& engine, std::filesystem::path file, int descriptor, int digestEvery, Digest digest,
             ScreenState screen);
    void Add(const RecordedEvent& event);
    void OnApplication(ApplicationEvent event);
    void CheckScreen();
    // The changes since the last checkpoint.
    nlohmann::json TakeCheckpoint();
    void Write();
    void MarkReached(int64_t frame);

    Engine& _engine;
    Input& _input;
    std::filesystem::path _file;
    int _descriptor;
    int _digestEvery;
    Digest _digest;
    nlohmann::json _reading;  // the state at the last checkpoint
    FlatState _state;         // the same, flat
    Screen& _screenSource;
    ScreenState _screen;
    std::string _pending;  // lines not yet written
    bool _finished = false;
    bool _failed = false;      // a write failed: logged once, the run goes on
    char* _page = nullptr;     // the file's first page, mapped; null when it could not be
    char* _reached = nullptr;  // the digits of the frame reached, in that page
    int64_t _reachedFrame = 0;
    Connections _connections;
};

}  // namespace engine::replay
