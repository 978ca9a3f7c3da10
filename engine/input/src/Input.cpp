/*
 * Collects input changes and applies them together once per frame. Each writing call builds an
 * InputChange and hands it to Queue, which tells the listeners and stores it. In the Input phase
 * the poll listeners run first; then BeginFrame resets what holds for one frame only and passes
 * the queue through Apply. Apply returns false for a touch change that has to wait for the next
 * frame, and BeginFrame puts it back along with later changes of the same touch. _touches and
 * _touchStarts run in parallel, index by index.
 */
#include "rawinput/Input.h"

#include <algorithm>
#include <unordered_set>

#include "core/Log.h"
#include "core/Utf8.h"

namespace engine {

// Starting with the current frame count means that, for an Input made in frame 5,
// FrameOfNextChange says 6.
Input::Input(Engine& engine) : _time(engine.GetTime()), _begunFrame(engine.GetTime().frameCount) {
    _phase = engine.OnPhase(FramePhase::Input, [this] {
        // Polling comes first, so that what a backend queues here is applied in this same frame.
        _poll.Dispatch(*this);
        BeginFrame();
    });
}

int64_t Input::FrameOfNextChange() const {
    // In frame 7 the poll listeners still see _begunFrame at 6 and get 7; once BeginFrame has set
    // it to 7, the answer is 8.
    return _begunFrame == _time.frameCount ? _time.frameCount + 1 : _time.frameCount;
}

void Input::Queue(Change change) {
    // Listeners come first, because the next line moves the change away.
    _changed.Dispatch(change);
    _queue.push_back(std::move(change));
}

bool Input::Submit(InputChange change) {
    // Text takes the way through TypeText for its UTF-8 check. Other kinds are queued unchecked;
    // Apply ignores key and button codes that are out of range.
    if (change.kind == ChangeKind::Text) {
        return TypeText(change.text);
    }
    Queue(std::move(change));
    return true;
}

const Input::PressState& Input::Keys(Key key) const {
    // What Key::Count or another code outside the array reads as: neither held nor changed.
    static const PressState none;
    const auto index = static_cast<size_t>(key);
    return index < _keys.size() ? _keys[index] : none;
}

const Input::PressState& Input::Buttons(MouseButton button) const {
    static const PressState none;
    const auto index = static_cast<size_t>(button);
    return index < _buttons.size() ? _buttons[index] : none;
}

const Touch* Input::FindTouch(int id) const {
    for (const Touch& touch : _touches) {
        if (touch.id == id) {
            return &touch;
        }
    }
    return nullptr;
}

Touch* Input::FindTouchToChange(int id) {
    // The cast is sound because this method is not const, so the touches it points into are not
    // either.
    return const_cast<Touch*>(FindTouch(id));
}

void Input::PressKey(Key key) {
    Queue(Change(ChangeKind::KeyDown, static_cast<int>(key)));
}
void Input::ReleaseKey(Key key) {
    Queue(Change(ChangeKind::KeyUp, static_cast<int>(key)));
}
bool Input::TypeText(std::string_view text) {
    if (!utf8::IsValid(text)) {
        Log::Warning("Typed text refused: not well-formed UTF-8: " + Printable(text));
        return false;
    }
    Queue(Change(ChangeKind::Text, 0, {0, 0}, std::string(text)));
    return true;
}
void Input::PressMouseButton(MouseButton button) {
    Queue(Change(ChangeKind::ButtonDown, static_cast<int>(button)));
}
void Input::ReleaseMouseButton(MouseButton button) {
    Queue(Change(ChangeKind::ButtonUp, static_cast<int>(button)));
}
void Input::MovePointer(Vec2 position) {
    Queue(Change(ChangeKind::Move, 0, position));
}
void Input::Scroll(Vec2 delta) {
    Queue(Change(ChangeKind::Scroll, 0, delta));
}
void Input::TouchDown(int id, Vec2 position) {
    Queue(Change(ChangeKind::TouchDown, id, position));
}
void Input::TouchMove(int id, Vec2 position) {
    Queue(Change(ChangeKind::TouchMove, id, position));
}
void Input::TouchUp(int id) {
    Queue(Change(ChangeKind::TouchUp, id));
}
void Input::TouchCancel(int id) {
    Queue(Change(ChangeKind::TouchCancel, id));
}
void Input::ReleaseAll() {
    Queue(Change(ChangeKind::ReleaseAll));
}

void Input::BeginFrame() {
    _begunFrame = _time.frameCount;
    for (PressState& state : _keys) {
        // Only the two edges are reset; held carries over from frame to frame until a release.
        state.wentDown = state.wentUp = false;
    }
    for (PressState& state : _buttons) {
        state.wentDown = state.wentUp = false;
    }
    _typedText.clear();
    _scrollDelta = {0, 0};
    _mouseAtFrameStart = _mousePosition;

    // Touches that ended last frame leave; the others stand still until moved.
    for (size_t i = _touches.size(); i-- > 0;) {
        // Going backwards, an erase shifts only touches that were already looked at. Both vectors
        // lose the same index and so stay matched.
        if (_touches[i].phase == TouchPhase::Ended || _touches[i].phase == TouchPhase::Cancelled) {
            _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
            _touchStarts.erase(_touchStarts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < _touches.size(); ++i) {
        _touches[i].phase = TouchPhase::Stationary;
        _touches[i].delta = {0, 0};
        // The point from which this frame's delta is measured.
        _touchStarts[i] = _touches[i].position;
    }

    // A touch change that must wait holds back every later change of the same
    // touch, so each finger's changes keep their order.
    std::vector<Change> queue = std::move(_queue);
    // A moved-from vector has no guaranteed content, and changes queued from here on must land in
    // an empty one.
    _queue.clear();
    std::vector<Change> waiting;
    std::unordered_set<int> heldBack;
    for (Change& change : queue) {
        const bool touchChange = change.kind == ChangeKind::TouchDown ||
                                 change.kind == ChangeKind::TouchMove || change.kind == ChangeKind::TouchUp ||
                                 change.kind == ChangeKind::TouchCancel;
        // Split here into single changes, since a touch may have to wait while keys and buttons do
        // not. If touch 1 goes down and ReleaseAll follows in the same frame, the touch is seen as
        // Began now and as Cancelled in the next.
        if (change.kind == ChangeKind::ReleaseAll) {
            for (size_t k = 0; k < _keys.size(); ++k) {
                Apply(Change(ChangeKind::KeyUp, static_cast<int>(k)));
            }
            for (size_t b = 0; b < _buttons.size(); ++b) {
                Apply(Change(ChangeKind::ButtonUp, static_cast<int>(b)));
            }
            std::vector<int> ids;
            for (const Touch& touch : _touches) {
                ids.push_back(touch.id);
            }
            for (int id : ids) {
                Change cancel(ChangeKind::TouchCancel, id);
                // If changes of this touch are already waiting, the cancel lines up behind them
                // instead of overtaking them.
                if (heldBack.contains(id) || !Apply(cancel)) {
                    heldBack.insert(id);
                    waiting.push_back(cancel);
                }
            }
            continue;
        }
        // Down, up, down of finger 1 queued at once takes three frames. In the first it is Began
        // and the up is refused, which holds back the second down. In the next the up makes it
        // Ended and the down is refused. In the third the old touch is gone and the down begins a
        // new one.
        if (touchChange && heldBack.contains(change.code)) {
            waiting.push_back(std::move(change));
            continue;
        }
        if (!Apply(change)) {
            // The code is a touch id here, as Apply returns false for touch changes only.
            heldBack.insert(change.code);
            waiting.push_back(std::move(change));
        }
    }
    // Changes queued by the poll or by Apply itself stay behind the waiting ones.
    waiting.insert(waiting.end(), std::make_move_iterator(_queue.begin()),
                   std::make_move_iterator(_queue.end()));
    _queue = std::move(waiting);
}

bool Input::Apply(const Change& change) {
    // A repeated press of a held key is no second wentDown. Keys and buttons do not wait as
    // touches do: down and up in one frame leave wentDown and wentUp both true and held false.
    auto press = [](PressState& state) {
        if (!state.held) {
            state.held = true;
            state.wentDown = true;
        }
    };
    auto release = [](PressState& state) {
        if (state.held) {
            state.held = false;
            state.wentUp = true;
        }
    };
    switch (change.kind) {
        case ChangeKind::KeyDown:
        case ChangeKind::KeyUp:
            // Code 0 is Key::None, which can't be pressed; buttons below start at 0 because Left
            // is a real one.
            if (change.code > 0 && change.code < static_cast<int>(_keys.size())) {
                PressState& state = _keys[static_cast<size_t>(change.code)];
                change.kind == ChangeKind::KeyDown ? press(state) : release(state);
            }
            return true;
        case ChangeKind::ButtonDown:
        case ChangeKind::ButtonUp:
            if (change.code >= 0 && change.code < static_cast<int>(_buttons.size())) {
                PressState& state = _buttons[static_cast<size_t>(change.code)];
                change.kind == ChangeKind::ButtonDown ? press(state) : release(state);
            }
            return true;
        case ChangeKind::Text:
            _typedText += change.text;
            return true;
        case ChangeKind::Move:
            _mousePosition = change.value;
            return true;
        case ChangeKind::Scroll:
            _scrollDelta += change.value;
            return true;
        case ChangeKind::TouchDown: {
            if (Touch* touch = FindTouchToChange(change.code)) {
                if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Cancelled) {
                    return false;  // the same finger again: a new touch from the next frame
                }
                // A second down of a finger that is still down counts as a move, so an id is not
                // listed twice.
                return Apply(Change(ChangeKind::TouchMove, change.code, change.value));
            }
            _touches.push_back({change.code, TouchPhase::Began, change.value, {0, 0}});
            _touchStarts.push_back(change.value);
            return true;
        }
        case ChangeKind::TouchMove: {
            Touch* touch = FindTouchToChange(change.code);
            if (touch == nullptr || touch->phase == TouchPhase::Ended ||
                touch->phase == TouchPhase::Cancelled) {
                return true;  // nothing to move
            }
            // The touch's place in _touches is also that of its start position.
            const auto index = static_cast<size_t>(touch - _touches.data());
            touch->position = change.value;
            // Measured from the frame start, not from the last move: from x 10 to 15 and then to
            // 12 gives a delta of 2. Back at 10 the delta is zero and the touch is Stationary
            // again.
            touch->delta = change.value - _touchStarts[index];
            // A touch that began in this frame stays Began even if it moves, so readers don't miss
            // its start.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = touch->delta == Vec2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
            }
            return true;
        }
        case ChangeKind::TouchUp:
        case ChangeKind::TouchCancel: {
            Touch* touch = FindTouchToChange(change.code);
            if (touch == nullptr || touch->phase == TouchPhase::Ended ||
                touch->phase == TouchPhase::Cancelled) {
                return true;
            }
            if (touch->phase == TouchPhase::Began) {
                return false;  // let the frame see the touch begin first
            }
            touch->phase = change.kind == ChangeKind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
            return true;
        }
        case ChangeKind::ReleaseAll:
            return true;
    }
    return true;
}

}  // namespace engine
