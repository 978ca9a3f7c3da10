#pragma once
// Command: a unit of work run when a signal it is bound to is dispatched. A
// new instance is made for every run, receives its collaborators and the
// signal's arguments (see Injector.h), then Execute runs.
//
// A command that finishes later calls Retain in Execute and Release when it
// is done; until then its binder keeps it alive and a sequence waits for it.
// Fail ends the command and stops its sequence. A retained command whose
// context goes is destroyed with it: callbacks that outlive the call use
// Releaser(), which does nothing once the command is gone, or a Connection.
//
//     class LoadNextSceneCommand : public engine::inject::Command {
//     public:
//         void Execute() override {
//             Retain();
//             scenes.LoadSceneAsync(next, Releaser());
//         }
//     };

#include <functional>

#include "core/Lifetime.h"

namespace engine::inject {

class CommandBinder;

class Command {
  public:
    Command() = default;
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    virtual void Execute() = 0;

    // Keeps the command (and its sequence) going after Execute returns.
    void Retain() { _retained = true; }
    // Ends a retained command; its sequence goes on with the next command.
    void Release();
    // Ends the command and stops the rest of its sequence.
    void Fail();
    bool IsRetained() const { return _retained; }
    bool HasFailed() const { return _failed; }
    // Calls Release if the command still exists.
    std::function<void()> Releaser();

  private:
    friend class CommandBinder;

    bool _retained = false;
    bool _failed = false;
    bool _parked = false;  // kept by its binder after Execute
    CommandBinder* _binder = nullptr;
    engine::LifetimeToken _lifetime;
};

}  // namespace engine::inject
