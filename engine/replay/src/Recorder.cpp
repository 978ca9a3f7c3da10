#include "replay/Recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/Engine.h"
#include "core/Log.h"
#include "rawinput/Input.h"
#include "replay/RecordingFormat.h"
#include "scene3d/Screen.h"

namespace engine::replay {

namespace {

ScreenState ReadScreen(const Screen& screen) {
    return {screen.Width(), screen.Height(), screen.SafeArea(), screen.DeviceModel()};
}

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::unique_ptr<Recorder> Recorder::Start(Engine& engine, const std::filesystem::path& file,
                                          RecordingHeader header, Digest digest, std::string& error) {
    if (dynamic_cast<ManualClock*>(&engine.Clock()) == nullptr) {
        error = "a recording needs the fixed-step clock";
        return nullptr;
    }
    if (engine.GetTime().frameCount != 0) {
        error = "a recording starts before the first frame";
        return nullptr;
    }
    if (engine.GetRandom().State() != Random(header.seed).State()) {
        error = "the random source no longer stands at the seed " + std::to_string(header.seed);
        return nullptr;
    }
    if (header.digestEvery <= 0) {
        error = "checkpoints need a period of at least one frame";
        return nullptr;
    }
    header.stepsPerSecond = static_cast<int>(engine.Clock().TicksPerSecond());
    header.screen = ReadScreen(engine.Extension<Screen>());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (!WriteAll(descriptor, HeaderText(header))) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<Recorder>(
        new Recorder(engine, file, descriptor, header.digestEvery, std::move(digest), header.screen));
}

Recorder::Recorder(Engine& engine, std::filesystem::path file, int descriptor, int digestEvery, Digest digest,
                   ScreenState screen)
    : _engine(engine),
      _input(engine.Extension<Input>()),
      _file(std::move(file)),
      _descriptor(descriptor),
      _digestEvery(digestEvery),
      _digest(std::move(digest)),
      _screen(std::move(screen)) {
    _connections += _input.OnChange([this](const InputChange& change) {
        Add({_input.FrameOfNextChange(), change, false});
    });
    // After the backend's own poll: this frame's events are all queued.
    _connections += _input.OnPoll([this](Input&) {
        CheckScreen();
        Write();
    });
    ApplicationEvents& application = engine.Application();
    _connections += application.OnFocus([this](bool focus) {
        OnApplication({ApplicationEvent::Kind::Focus, focus});
    });
    _connections += application.OnPause([this](bool paused) {
        OnApplication({ApplicationEvent::Kind::Pause, paused});
    });
    _connections += application.OnQuit([this] { OnApplication({ApplicationEvent::Kind::Quit, false}); });
    _connections += engine.OnPhase(FramePhase::Draw, [this] {
        if (_engine.GetTime().frameCount % _digestEvery == 0) {
            TakeCheckpoint();
            Write();
        }
    });
}

Recorder::~Recorder() {
    Finish();
}

void Recorder::Add(const RecordedEvent& event) {
    if (!_finished) {
        _pending += EventLine(event);
    }
}

void Recorder::OnApplication(ApplicationEvent event) {
    // Raised before this frame's input applies (a backend's poll): inside
    // that frame; otherwise after it.
    const int64_t frame = _engine.GetTime().frameCount;
    Add({frame, event, _input.FrameOfNextChange() != frame});
    Write();
}

void Recorder::CheckScreen() {
    ScreenState now = ReadScreen(_engine.Extension<Screen>());
    if (now != _screen) {
        _screen = now;
        Add({_engine.GetTime().frameCount, std::move(now), false});
    }
}

void Recorder::TakeCheckpoint() {
    FlatState state = TakeState(_engine, _digest);
    _pending += CheckpointLine({_engine.GetTime().frameCount, Changes(_state, state)});
    _state = std::move(state);
}

void Recorder::Write() {
    if (_pending.empty()) {
        return;
    }
    if (!_failed && !WriteAll(_descriptor, _pending)) {
        _failed = true;
        Log::Error("The recording " + _file.string() + " stops here: " + std::strerror(errno));
    }
    _pending.clear();
}

void Recorder::Finish() {
    if (_finished) {
        return;
    }
    const FlatState state = TakeState(_engine, _digest);
    _pending += EndLine({_engine.GetTime().frameCount, Changes(_state, state)});
    Write();
    _finished = true;
    _connections.Clear();
    ::close(_descriptor);
}

}  // namespace engine::replay
