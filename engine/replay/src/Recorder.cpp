/*
 * Writes a run to a recording file while it happens. Start checks that the run can be repeated,
 * writes the header and hands over the open descriptor; from then on engine callbacks append text
 * lines to _pending, and Write sends them out in each poll, at an application event and at a
 * checkpoint with changes. A counter in the file's first line is kept up to date through a mapped
 * page. Finish closes everything once, and the destructor calls it; it still reads the engine,
 * which must therefore outlive the recorder.
 */
#include "replay/Recorder.h"

#include <fcntl.h>
#include <sys/mman.h>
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

// write may take only part of the text or be interrupted by a signal, so the loop carries on from
// the first unsent byte: when 5 of 12 go out, the next call sends the other 7.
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
    // Compares against a generator freshly seeded with header.seed: numbers drawn before this
    // point would shift the later ones in a replay.
    if (engine.GetRandom().State() != Random(header.seed).State()) {
        error = "the random source no longer stands at the seed " + std::to_string(header.seed);
        return nullptr;
    }
    // The draw handler takes the frame modulo this period, so zero would divide by zero.
    if (header.digestEvery <= 0) {
        error = "checkpoints need a period of at least one frame";
        return nullptr;
    }
    header.stepsPerSecond = static_cast<int>(engine.Clock().TicksPerSecond());
    header.screen = ReadScreen(engine.Extension<Screen>());
    // Read access is needed too: the constructor maps the file shared and writable, which a
    // write-only descriptor does not allow.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (!WriteAll(descriptor, HeaderText(header))) {
        // The message is built before close, which may overwrite errno.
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
      _screenSource(engine.Extension<Screen>()),
      _screen(std::move(screen)) {
    // The header is already in the file, so the first page has bytes behind it; touching a page
    // wholly past the end would raise SIGBUS. As the mapping is shared, digits stored here reach
    // the file without a write call and stay there if the process dies.
    void* page = ::mmap(nullptr, static_cast<size_t>(::sysconf(_SC_PAGESIZE)), PROT_READ | PROT_WRITE,
                        MAP_SHARED, descriptor, 0);
    if (page != MAP_FAILED) {
        _page = static_cast<char*>(page);
        _reached = _page + ReachedOffset();
    } else {
        Log::Warning("The recording " + _file.string() +
                     " will say how far the run got only at its checkpoints");
    }
    _connections += _input.OnChange([this](const InputChange& change) {
        Add({_input.FrameOfNextChange(), change, false});
    });
    // After the backend's own poll: this frame's events are all queued.
    _connections += _input.OnPoll([this](Input&) {
        CheckScreen();
        if (!_pending.empty()) {
            Write();
        }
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
        const int64_t frame = _engine.GetTime().frameCount;
        if (frame % _digestEvery == 0) {
            // A checkpoint without changes is left unwritten: the header's period says it was there.
            if (nlohmann::json changes = TakeCheckpoint(); !changes.empty()) {
                _pending += CheckpointLine({frame, std::move(changes)});
                Write();
            }
        }
        MarkReached(frame);  // after the checkpoint's line: a frame said reached has it written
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
    // With frameCount 10, a next change due in frame 10 means that frame's input is still to
    // apply, so the event lies inside it; due in 11, the event is marked as after it.
    Add({frame, event, _input.FrameOfNextChange() != frame});
    Write();
}

void Recorder::CheckScreen() {
    const Screen& screen = _screenSource;
    if (screen.Width() != _screen.width || screen.Height() != _screen.height ||
        screen.SafeArea() != _screen.safeArea || screen.DeviceModel() != _screen.deviceModel) {
        _screen = ReadScreen(screen);
        Add({_engine.GetTime().frameCount, _screen, false});
    }
}

// Each call moves _state and _reading on to the present, so the changes returned must be written:
// the next ones count from here.
nlohmann::json Recorder::TakeCheckpoint() {
    nlohmann::json reading = DescribeState(_engine, _digest);
    if (reading == _reading) {
        return nlohmann::json::object();  // most checkpoints: nothing to flatten
    }
    FlatState state = Flatten(reading);
    nlohmann::json changes = Changes(_state, state);
    _state = std::move(state);
    _reading = std::move(reading);
    return changes;
}

void Recorder::Write() {
    if (_pending.empty()) {
        return;
    }
    if (!_failed && !WriteAll(_descriptor, _pending)) {
        _failed = true;
        Log::Error("The recording " + _file.string() + " stops here: " + std::strerror(errno));
    }
    // Cleared after a failure as well, so a run that can no longer record does not pile up lines.
    _pending.clear();
}

void Recorder::MarkReached(int64_t frame) {
    if (_reached == nullptr) {
        return;
    }
    // From 199 to 200 the two nines turn to 0 and the 1 becomes 2, while most steps touch a single
    // digit. This works only while the page shows _reachedFrame.
    if (frame == _reachedFrame + 1) {
        // One more: carry from the last digit, as counting by hand does.
        for (size_t i = ReachedDigits; i-- > 0;) {
            if (_reached[i] != '9') {
                ++_reached[i];
                break;
            }
            _reached[i] = '0';
        }
    } else {
        int64_t rest = frame;
        for (size_t i = ReachedDigits; i-- > 0; rest /= 10) {
            _reached[i] = static_cast<char>('0' + rest % 10);
        }
    }
    _reachedFrame = frame;
}

void Recorder::Finish() {
    if (_finished) {
        return;
    }
    // Appended to what is still pending, so earlier events come before the end line, after which
    // the reader accepts nothing.
    _pending += EndLine({_engine.GetTime().frameCount, TakeCheckpoint()});
    Write();
    MarkReached(_engine.GetTime().frameCount);
    _finished = true;
    // Must precede the unmapping, as the draw handler writes through _reached.
    _connections.Clear();
    if (_page != nullptr) {
        ::munmap(_page, static_cast<size_t>(::sysconf(_SC_PAGESIZE)));
    }
    ::close(_descriptor);
}

}  // namespace engine::replay
