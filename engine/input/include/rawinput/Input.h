#pragma once
// Input: this frame's keys, mouse and touches. One per engine:
// engine.Extension<engine::Input>().
//
// Reading: state as of the current frame. "Went down" and "went up" hold for
// the one frame in which the change was applied; "held" from the frame it went
// down until the frame it went up (exclusive).
//
// Writing: the backend, a test or the driver scripts changes with PressKey,
// TouchDown... Changes are queued and applied, in the order made, at the start
// of the next frame's input phase, after the poll listeners (where a backend
// pumps its events) have run. Listeners connected to FramePhase::Input after
// this extension was made therefore see the new frame's state.
//
// Touches: a touch that goes down and up before a frame is seen is reported
// as Began in one frame and Ended in the next, so no tap is lost. A touch is
// listed for one frame after it ended or was cancelled, then dropped.
//
// Every change is an InputChange; OnChange tells a listener (a recorder) of
// each one as it is queued, and Submit queues one again (a player).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/Event.h"
#include "math/Types.h"
#include "rawinput/Key.h"

namespace engine {

// One queued change of the input state, as the writing calls below make it.
struct InputChange {
    enum class Kind {
        KeyDown,
        KeyUp,
        Text,
        ButtonDown,
        ButtonUp,
        Move,
        Scroll,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        ReleaseAll
    };
    explicit InputChange(Kind kind, int code = 0, Vec2 value = {0, 0}, std::string text = {})
        : kind(kind), code(code), value(value), text(std::move(text)) {}
    bool operator==(const InputChange&) const = default;
    Kind kind;
    int code;    // key, button or touch id
    Vec2 value;  // pointer position, touch position or scroll amount
    std::string text;
};

struct Touch {
    int id = 0;  // fingers are 0, 1, 2...
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};  // pixels, origin at the lower left of the screen
    Vec2 delta{0, 0};     // movement since the previous frame
};

class Input final : public EngineExtension {
  public:
    explicit Input(Engine& engine);

    // --- Reading ---
    bool KeyHeld(Key key) const { return Keys(key).held; }
    bool KeyWentDown(Key key) const { return Keys(key).wentDown; }
    bool KeyWentUp(Key key) const { return Keys(key).wentUp; }
    // Text typed this frame (well-formed UTF-8), for text inputs.
    const std::string& TypedText() const { return _typedText; }

    bool MouseButtonHeld(MouseButton button) const { return Buttons(button).held; }
    bool MouseButtonWentDown(MouseButton button) const { return Buttons(button).wentDown; }
    bool MouseButtonWentUp(MouseButton button) const { return Buttons(button).wentUp; }
    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 MouseDelta() const { return _mousePosition - _mouseAtFrameStart; }
    Vec2 ScrollDelta() const { return _scrollDelta; }

    // In the order the fingers went down.
    const std::vector<Touch>& Touches() const { return _touches; }
    size_t TouchCount() const { return _touches.size(); }
    const Touch* FindTouch(int id) const;
    // The first touch's position while a finger is down, else the mouse's.
    Vec2 PointerPosition() const { return _touches.empty() ? _mousePosition : _touches.front().position; }

    // --- Writing (queued for the next frame) ---
    void PressKey(Key key);
    void ReleaseKey(Key key);
    // Refuses (false, with a warning) text that is not well-formed UTF-8:
    // overlong forms, surrogates and cut or stray bytes never reach a text
    // input.
    bool TypeText(std::string_view text);
    void PressMouseButton(MouseButton button);
    void ReleaseMouseButton(MouseButton button);
    void MovePointer(Vec2 position);  // the mouse
    void Scroll(Vec2 delta);          // adds up within a frame
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id);
    void TouchCancel(int id);
    // Releases every key and button and cancels every touch (focus lost).
    void ReleaseAll();
    // Any of the above as a record; text is checked as TypeText checks it.
    bool Submit(InputChange change);

    // The engine frame whose input phase applies a change queued now: the
    // current frame while its poll listeners run, else the next one.
    int64_t FrameOfNextChange() const;
    // Called with each change as it is queued.
    Connection OnChange(std::function<void(const InputChange&)> listener) {
        return _changed.Connect(std::move(listener));
    }

    // Called at the start of each input phase, before queued changes apply.
    Connection OnPoll(std::function<void(Input&)> listener) { return _poll.Connect(std::move(listener)); }

  private:
    struct PressState {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
    };
    using ChangeKind = InputChange::Kind;
    using Change = InputChange;

    const PressState& Keys(Key key) const;
    const PressState& Buttons(MouseButton button) const;
    void BeginFrame();
    // False when the change must wait for the next frame.
    bool Apply(const Change& change);
    Touch* FindTouchToChange(int id);
    void Queue(Change change);

    std::array<PressState, static_cast<size_t>(Key::Count)> _keys{};
    std::array<PressState, static_cast<size_t>(MouseButton::Count)> _buttons{};
    std::string _typedText;
    Vec2 _mousePosition{0, 0};
    Vec2 _mouseAtFrameStart{0, 0};
    Vec2 _scrollDelta{0, 0};
    std::vector<Touch> _touches;
    std::vector<Vec2> _touchStarts;  // position of each touch at the frame start
    std::vector<Change> _queue;
    const Time& _time;
    int64_t _begunFrame;  // the engine frame of the last BeginFrame
    Event<Input&> _poll;
    Event<const InputChange&> _changed;
    Connection _phase;
};

}  // namespace engine
