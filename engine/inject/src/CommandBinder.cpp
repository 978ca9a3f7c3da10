/*
 * Runs the commands bound to a signal. Dispatched copies the binding into a Run, and RunOne makes
 * each command through an Injector and executes it. A sequence goes through Advance, which starts
 * a command only when the one before has finished; otherwise all are started in one pass. A
 * command still retained after Execute is parked together with its run, and its Release comes back
 * through Released, which takes a sequence further.
 */
#include "inject/CommandBinder.h"

#include <algorithm>

#include "core/Log.h"
#include "inject/Command.h"

namespace engine::inject {

// Shared, because each parked command holds its run and so keeps the arguments alive after
// Dispatched has returned.
struct CommandBinder::Run {
    std::shared_ptr<const std::vector<CommandType>> commands;
    bool sequence = false;
    CommandBinding::ErrorHandler onError;
    std::shared_ptr<void> arguments;  // owns what provided points at
    std::vector<Provided> provided;
    size_t next = 0;
    bool stopped = false;
};

CommandBinding& CommandBinding::To(CommandType type) {
    // Appends to a copy: runs already under way share the old list and hold references into it.
    auto commands = std::make_shared<std::vector<CommandType>>(*_commands);
    commands->push_back(std::move(type));
    _commands = std::move(commands);
    return *this;
}

void Command::Release() {
    if (!_retained) {
        return;
    }
    _retained = false;
    // Not parked means Execute is still running; RunOne then sees the cleared flag and does not
    // park the command.
    if (_parked && _binder != nullptr) {
        _binder->Released(*this);
    }
}

void Command::Fail() {
    // Set before Release, so that Released reads it and stops the sequence instead of advancing
    // it.
    _failed = true;
    Release();
}

std::function<void()> Command::Releaser() {
    return _lifetime.Guard([this] { Release(); });
}

CommandBinder::CommandBinder(InjectionBinder& injection, engine::Engine& engine) : _injection(injection) {
    _frameStart = engine.OnPhase(engine::FramePhase::Input, [this] { _released.clear(); });
}

CommandBinder::~CommandBinder() {
    Clear();
}

void CommandBinder::Clear() {
    _bindings.clear();
    // Moved out first: a Release made while the commands are destroyed searches an empty list and
    // returns.
    auto parked = std::move(_parked);
    _parked.clear();
    parked.clear();
    _released.clear();
}

void CommandBinder::Dispatched(const CommandBinding& binding, std::shared_ptr<void> arguments,
                               std::vector<Provided> provided) {
    // Copy what the run needs: a command may unbind its own signal.
    auto run = std::make_shared<Run>();
    run->commands = binding._commands;
    run->sequence = binding._sequence;
    run->onError = binding._onError;
    run->arguments = std::move(arguments);
    run->provided = std::move(provided);
    if (run->sequence) {
        Advance(run);
        return;
    }
    // Outcomes are ignored here: one failed or parked command does not keep the others from
    // running.
    for (const CommandType& type : *run->commands) {
        RunOne(run, type);
    }
}

void CommandBinder::Advance(const std::shared_ptr<Run>& run) {
    while (!run->stopped && run->next < run->commands->size()) {
        // Counted up before the command runs: if the command at 0 parks, next is already 1 and
        // Released resumes there.
        const CommandType& type = (*run->commands)[run->next++];
        switch (RunOne(run, type)) {
            case Outcome::Finished:
                break;
            case Outcome::Parked:
                return;
            case Outcome::Failed:
                run->stopped = true;
                return;
        }
    }
}

CommandBinder::Outcome CommandBinder::RunOne(const std::shared_ptr<Run>& run, const CommandType& type) {
    std::unique_ptr<Command> command;
    try {
        Injector injector(_injection, type.Name(), run->provided);
        command = type.Make(injector);
    } catch (const InjectionError& error) {
        Log::Error(error.what());
        // Counts as finished, so a sequence goes on past a command whose injection failed, and
        // onError is not called.
        return Outcome::Finished;
    } catch (const std::exception& error) {
        return Threw(*run, type, error);
    }
    command->_binder = this;
    try {
        command->Execute();
    } catch (const std::exception& error) {
        return Threw(*run, type, error);
    }
    if (command->_retained && !command->_failed) {
        command->_parked = true;
        _parked.push_back({std::move(command), run});
        return Outcome::Parked;
    }
    return command->_failed ? Outcome::Failed : Outcome::Finished;
}

CommandBinder::Outcome CommandBinder::Threw(const Run& run, const CommandType& type,
                                            const std::exception& error) {
    if (run.onError) {
        run.onError(type, error);
    } else {
        Log::Error("Command " + type.Name() + " failed: " + error.what());
    }
    return Outcome::Failed;
}

void CommandBinder::Released(Command& command) {
    auto it = std::find_if(_parked.begin(), _parked.end(),
                           [&](const Parked& p) { return p.command.get() == &command; });
    if (it == _parked.end()) {
        return;
    }
    // Taken out of the list before Advance, which may park the next command and so reallocate
    // _parked.
    Parked parked = std::move(*it);
    _parked.erase(it);
    parked.command->_parked = false;
    const bool failed = parked.command->_failed;
    // The command's own Release is still on the stack, so it is kept until the next Input phase
    // clears _released.
    _released.push_back(std::move(parked.command));
    if (!parked.run->sequence) {
        return;
    }
    if (failed) {
        parked.run->stopped = true;
        return;
    }
    Advance(parked.run);
}

}  // namespace engine::inject
