/*
 * Drives an engine through a recording and stops at the first checkpoint whose state differs. Play
 * raises the events that fell between frames, then has the backend run one frame; during that
 * frame the poll handler submits the recorded input and screen, and the draw handler compares a
 * checkpoint when one is due. The handlers and Play share the place in the event list, the
 * expected state and the result, so a mismatch or error set inside a frame ends the loop after it.
 * The engine has to outlive the player, which keeps references into it.
 */
#include "replay/Player.h"

#include "backend/Backend.h"
#include "core/Engine.h"
#include "rawinput/Input.h"
#include "scene3d/Screen.h"

namespace engine::replay {

Player::Player(Engine& engine, Recording recording, Digest digest)
    : _engine(engine),
      _input(engine.Extension<Input>()),
      _recording(std::move(recording)),
      _digest(std::move(digest)),
      _screen(_recording.header.screen),
      _screenTarget(engine.Extension<Screen>()) {
    ApplyScreen();
    _connections += _input.OnPoll([this](Input&) { ApplyInFrame(_engine.GetTime().frameCount); });
    _connections += engine.OnPhase(FramePhase::Draw, [this] {
        const int64_t frame = _engine.GetTime().frameCount;
        const auto& checkpoints = _recording.checkpoints;
        if (_nextCheckpoint < checkpoints.size() && checkpoints[_nextCheckpoint].frame == frame) {
            Compare(checkpoints[_nextCheckpoint++], false);
        } else if (frame % _recording.header.digestEvery == 0) {
            // With digestEvery 60 and no line for frame 120, the state at 120 is held against what
            // the lines so far add up to.
            Compare({frame, nlohmann::json::object()}, false);  // one the recorder found unchanged
        }
    });
}

PlayResult Player::Play(Backend& backend, std::optional<int64_t> untilFrame) {
    const int64_t last = _recording.LastFrame();
    // untilFrame can only shorten the run: 900 against a last frame of 500 still stops at 500.
    const int64_t stop = untilFrame ? std::min(*untilFrame, last) : last;
    while (!_result.mismatch && _result.error.empty()) {
        const int64_t frame = _engine.GetTime().frameCount + 1;
        if (frame > stop) {
            break;
        }
        RaiseBefore(frame);
        if (_engine.QuitRequested()) {
            break;
        }
        backend.RunFrame();
        _result.frames = _engine.GetTime().frameCount;
        if (_engine.QuitRequested()) {
            break;
        }
    }
    const bool allFrames = _result.frames == last && !_result.mismatch && _result.error.empty();
    if (allFrames && stop == last) {
        RaiseBefore(last + 1);  // what came after the last frame: the quit of a run that ended well
        if (_recording.end) {
            Compare(*_recording.end, true);
        }
        _result.finished = !_result.mismatch && _result.error.empty();
    }
    // The recorded closing quit also makes QuitRequested true; finished keeps it from being
    // reported as a run that broke off.
    _result.quit = _engine.QuitRequested() && !_result.finished && !_result.mismatch;
    return _result;
}

void Player::RaiseBefore(int64_t frame) {
    const auto& events = _recording.events;
    // Looks ahead from _next without moving it: in-frame events of the same slot still wait for
    // ApplyInFrame, which later steps over the ones raised here.
    for (size_t i = _next; i < events.size() && events[i].Slot() == frame; ++i) {
        if (events[i].afterFrame) {
            Raise(std::get<ApplicationEvent>(events[i].what));
        }
    }
}

void Player::ApplyInFrame(int64_t frame) {
    const auto& events = _recording.events;
    for (; _next < events.size() && events[_next].Slot() <= frame; ++_next) {
        const RecordedEvent& event = events[_next];
        if (event.afterFrame) {
            continue;  // raised before the frame
        }
        if (const auto* change = std::get_if<InputChange>(&event.what)) {
            _input.Submit(*change);
        } else if (const auto* application = std::get_if<ApplicationEvent>(&event.what)) {
            Raise(*application);
        } else {
            _screen = std::get<ScreenState>(event.what);
        }
    }
    ApplyScreen();  // also over what a window sets for itself
}

void Player::Raise(const ApplicationEvent& event) {
    switch (event.kind) {
        case ApplicationEvent::Kind::Focus:
            _engine.Application().RaiseFocus(event.value);
            break;
        case ApplicationEvent::Kind::Pause:
            _engine.Application().RaisePause(event.value);
            break;
        case ApplicationEvent::Kind::Quit:
            _engine.Quit();
            break;
    }
}

void Player::ApplyScreen() {
    Screen& screen = _screenTarget;
    if (screen.Width() != _screen.width || screen.Height() != _screen.height) {
        screen.SetSize(_screen.width, _screen.height);
    }
    if (screen.SafeArea() != _screen.safeArea) {
        screen.SetSafeArea(_screen.safeArea);
    }
    if (screen.DeviceModel() != _screen.deviceModel) {
        screen.SetDeviceModel(_screen.deviceModel);
    }
}

void Player::Compare(const Checkpoint& checkpoint, bool atEnd) {
    // Changes are applied even without a digest, since each checkpoint builds on the one before
    // and an unreadable one must still end the run.
    if (!ApplyChanges(_expected, checkpoint.changes)) {
        _result.error = "the checkpoint of frame " + std::to_string(checkpoint.frame) + " cannot be read";
        return;
    }
    if (!_digest) {
        return;
    }
    nlohmann::json reading = DescribeState(_engine, _digest);
    // Needs all three: the last full comparison matched, no new change is expected, and the
    // program reads the same as it did then.
    if (_lastMatched && checkpoint.changes.empty() && reading == _reading) {
        ++_result.checkpoints;  // as before on both sides: nothing to flatten
        return;
    }
    std::vector<Difference> differences = engine::replay::Compare(_expected, Flatten(reading));
    _reading = std::move(reading);
    _lastMatched = differences.empty();
    if (differences.empty()) {
        ++_result.checkpoints;
    } else {
        _result.mismatch = Mismatch{checkpoint.frame, atEnd, std::move(differences)};
    }
}

}  // namespace engine::replay
