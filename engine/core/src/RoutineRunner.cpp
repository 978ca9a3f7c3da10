/*
 * Runs coroutines that pause for time, frames, conditions or nested routines. A co_await passes
 * through await_transform, which records in the promise what the routine waits for; Step later
 * asks Ready about that record and calls Resume when it is met. The runner owns the frames of the
 * routines in its list. Stopping only marks an entry, and Compact frees marked ones once _depth
 * shows that no routine is running.
 */
#include "core/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "core/Time.h"

namespace engine {

namespace {
// Frees nested routines from the inside out, since destroying a parent frame does not free a child
// that its promise holds as a bare handle.
void DestroyChain(Routine::Handle handle) {
    if (handle.promise().child) {
        DestroyChain(handle.promise().child);
    }
    handle.destroy();
}

std::suspend_always WaitFor(Routine::promise_type& p, Routine::WaitKind kind, double until) {
    p.wait = kind;
    p.until = until;
    return {};
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    // Resume sets the runner before the body continues, so the clock is at hand here. At game time
    // 12, a wait of 3 seconds stores 15.
    return WaitFor(*this, WaitKind::GameTime, (runner != nullptr ? runner->GameTime() : 0) + w.seconds);
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    return WaitFor(*this, WaitKind::RealTime, (runner != nullptr ? runner->RealTime() : 0) + w.seconds);
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    // Ready asks for a later frame than this one, so a wait begun in frame 10 ends in a Step at
    // frame 11 or after.
    frame = runner != nullptr ? runner->Frame() : 0;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Condition;
    condition = std::move(w.condition);
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    wait = WaitKind::Child;
    // From here on the nested frame belongs to this promise and is freed through DestroyChain.
    child = nested.Release();
    return {};
}

RoutineRunner::RoutineRunner(const Time& time) : _time(time) {}

RoutineRunner::~RoutineRunner() {
    for (auto& entry : _entries) {
        DestroyChain(entry.handle);
    }
}

double RoutineRunner::GameTime() const {
    return _time.time;
}
double RoutineRunner::RealTime() const {
    return _time.unscaledTime;
}
int64_t RoutineRunner::Frame() const {
    return _time.frameCount;
}

// Runs the routine at once up to its first wait, before it joins the list. One that finishes in
// that first run is freed here and yields an empty handle.
RoutineHandle RoutineRunner::Start(Routine routine, const void* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    const uint64_t id = _nextId++;
    // While the depth is above zero, a stop made by the running code only marks entries, so no
    // frame is freed beneath it.
    ++_depth;
    const bool finished = Resume(handle);
    --_depth;
    if (finished) {
        DestroyChain(handle);
        return {};
    }
    _entries.push_back({handle, id, owner, false});
    return {id};
}

// Returns true once the routine has finished, by reaching its end or by throwing. The deepest
// nested routine is resumed first; when it finishes, its frame is freed and its parent goes on in
// the same call. An exception in a nested routine is logged at that level, so the parent continues
// as if the nested one had ended normally.
bool RoutineRunner::Resume(Routine::Handle handle) {
    auto& promise = handle.promise();
    if (promise.wait == Routine::WaitKind::Child && promise.child) {
        if (!Resume(promise.child)) {
            return false;
        }
        DestroyChain(promise.child);
        promise.child = {};
    }
    promise.wait = Routine::WaitKind::None;
    promise.runner = this;
    handle.resume();
    if (promise.error) {
        // A routine that throws ends; the program goes on.
        try {
            std::rethrow_exception(std::exchange(promise.error, nullptr));
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Log::Error("Routine failed");
        }
        return true;
    }
    if (handle.done()) {
        return true;
    }
    // A nested routine starts at once, as if called.
    if (promise.wait == Routine::WaitKind::Child && promise.child) {
        // Enters again through the child branch at the top; a child that finishes without waiting
        // lets this routine go on at once.
        return Resume(handle);
    }
    return false;
}

bool RoutineRunner::Ready(Routine::promise_type& promise) const {
    switch (promise.wait) {
        case Routine::WaitKind::None:
            return true;
        case Routine::WaitKind::GameTime:
            return TimeReached(_time.time, promise.until);
        case Routine::WaitKind::RealTime:
            return TimeReached(_time.unscaledTime, promise.until);
        case Routine::WaitKind::Frame:
            return _time.frameCount > promise.frame;
        case Routine::WaitKind::Condition:
            // Evaluated on each Step until it holds; an empty function counts as met.
            return !promise.condition || promise.condition();
        case Routine::WaitKind::Child:
            return promise.child && Ready(promise.child.promise());
    }
    return true;
}

const Routine::promise_type& RoutineRunner::Innermost(const Routine::promise_type& promise) {
    const Routine::promise_type* at = &promise;
    while (at->wait == Routine::WaitKind::Child && at->child) {
        at = &at->child.promise();
    }
    return *at;
}

// Covers timed waits alone. Frame and condition waits are left out, so an empty result doesn't
// mean that nothing is running.
std::optional<double> RoutineRunner::SecondsToNextTimedWake() const {
    std::optional<double> next;
    for (const Entry& entry : _entries) {
        if (entry.stopped) {
            continue;
        }
        const Routine::promise_type& wait = Innermost(entry.handle.promise());
        double seconds = 0;
        if (wait.wait == Routine::WaitKind::GameTime) {
            if (_time.timeScale <= 0) {
                continue;  // game time stands still: never due
            }
            // Converts game seconds to real ones: 3 left at a scale of 0.5 take 6.
            seconds = (wait.until - _time.time) / _time.timeScale;
        } else if (wait.wait == Routine::WaitKind::RealTime) {
            seconds = wait.until - _time.unscaledTime;
        } else {
            continue;
        }
        seconds = std::max(seconds, 0.0);
        next = next ? std::min(*next, seconds) : seconds;
    }
    return next;
}

void RoutineRunner::Step() {
    ++_depth;
    // Fixed up front: routines started during this pass have already run to their first wait and
    // get their next turn in a later Step.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Copy what is needed: resuming may start routines and grow the list.
        Routine::Handle handle = _entries[i].handle;
        if (_entries[i].stopped || !Ready(handle.promise())) {
            continue;
        }
        if (Resume(handle)) {
            // The index still fits, because the list can only grow while the depth is above zero.
            _entries[i].stopped = true;
        }
    }
    --_depth;
    Compact();
}

void RoutineRunner::Stop(RoutineHandle routine) {
    if (!routine.IsValid()) {
        return;
    }
    for (auto& entry : _entries) {
        if (entry.id == routine.id) {
            entry.stopped = true;
        }
    }
    Compact();
}

void RoutineRunner::StopOwner(const void* owner) {
    bool any = false;
    for (auto& entry : _entries) {
        if (entry.owner == owner && !entry.stopped) {
            entry.stopped = true;
            any = true;
        }
    }
    if (any) {
        Compact();
    }
}

void RoutineRunner::StopAll() {
    for (auto& entry : _entries) {
        entry.stopped = true;
    }
    Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle routine) const {
    // Stopped entries may linger until Compact runs, so they have to be filtered out here.
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.id == routine.id && !e.stopped; });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Compact() {
    // A routine may stop itself while it runs: its frame is freed only once
    // no routine is running.
    if (_depth > 0) {
        return;
    }
    std::erase_if(_entries, [](Entry& e) {
        if (e.stopped) {
            DestroyChain(e.handle);
            return true;
        }
        return false;
    });
}

}  // namespace engine
