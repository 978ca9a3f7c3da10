#pragma once
// RoutineRunner: steps routines once per frame. The engine has one; routines
// are tagged with an owner (a component, or none for plain services) so that
// an owner's routines stop together.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Routine.h"

namespace engine {

struct Time;

class RoutineRunner {
  public:
    explicit RoutineRunner(const Time& time);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait; a routine that ends there is not kept.
    RoutineHandle Start(Routine routine, const void* owner = nullptr);
    void Stop(RoutineHandle handle);
    void StopOwner(const void* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // One routine step: resumes every routine whose wait is over.
    void Step();

    // Real seconds until the first routine waiting on a time (game time at
    // the current scale, or real time) is due; 0 when one is due now, none
    // when no routine waits on a time. Waits on frames and conditions are
    // polled every frame and do not count. A clock that moves several frames'
    // worth at once stops here so no wait resumes late.
    std::optional<double> SecondsToNextTimedWake() const;

    double GameTime() const;
    double RealTime() const;
    int64_t Frame() const;

  private:
    struct Entry {
        Routine::Handle handle;
        uint64_t id;
        const void* owner;
        bool stopped;
    };
    bool Ready(Routine::promise_type& promise) const;
    // The innermost wait of a chain of awaited routines.
    static const Routine::promise_type& Innermost(const Routine::promise_type& promise);
    // Resumes the innermost awaited routine; returns true when the whole
    // chain has finished.
    bool Resume(Routine::Handle handle);
    void Compact();

    const Time& _time;
    std::vector<Entry> _entries;
    uint64_t _nextId = 1;
    int _depth = 0;
};

}  // namespace engine
