#pragma once
// CommandBinder: signals bound to the commands they run.
//
//     commands.Bind<GameContextStartSignal>().To<InitializeGameDataCommand>().To<InitializeBalanceCommand>().InSequence();
//     commands.Bind<StartContextSignal>().InSequence().To(CommandType::Of<LogBootSequenceCommand>());
//
// Binding a signal binds it in the injection binder as a single instance if
// nothing binds it yet, and listens to the instance bound at that moment.
// Every dispatch makes new commands, injected with the bindings and with the
// signal's arguments by type, and executes them:
// - in parallel (the default): all of them at once, in binding order;
// - in sequence: each starts when the previous one has finished (returned
//   from Execute without retaining itself) or released itself; a failed one
//   stops the rest.
// A command that cannot be made (a missing binding) is logged as an error
// and skipped. A command that throws while it is made or executed ends as
// failed: the error goes to the binding's error handler (logged when there is
// none) and a sequence stops there; nothing reaches the dispatcher.
// Unbinding stops new runs; runs under way finish. A released
// command is freed at the start of the next frame, so code after Release in
// the command's own functions is safe. Everything goes with the binder.

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/Event.h"
#include "inject/CommandType.h"
#include "inject/InjectionBinder.h"
#include "inject/TypeKey.h"

namespace engine::inject {

class CommandBinding {
  public:
    // Told which command threw and what; replaces the log line.
    using ErrorHandler = std::function<void(const CommandType&, const std::exception&)>;

    template <class C>
    CommandBinding& To() {
        return To(CommandType::Of<C>());
    }
    CommandBinding& To(CommandType type);
    CommandBinding& InSequence() {
        _sequence = true;
        return *this;
    }
    CommandBinding& OnCommandError(ErrorHandler handler) {
        _onError = std::move(handler);
        return *this;
    }
    bool IsSequence() const { return _sequence; }
    const std::vector<CommandType>& Commands() const { return *_commands; }

  private:
    friend class CommandBinder;

    // Replaced, never changed, so a run keeps the list it started with.
    std::shared_ptr<const std::vector<CommandType>> _commands = std::make_shared<std::vector<CommandType>>();
    bool _sequence = false;
    ErrorHandler _onError;
    std::shared_ptr<void> _signal;
    engine::Connection _connection;
};

class CommandBinder {
  public:
    CommandBinder(InjectionBinder& injection, engine::Engine& engine);
    ~CommandBinder();
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;

    // The binding of signal S, made on first use.
    template <class S>
    CommandBinding& Bind() {
        if (CommandBinding* existing = Find<S>()) {
            return *existing;
        }
        if (!_injection.HasBinding<S>()) {
            _injection.Bind<S>().AsSingle();
        }
        std::shared_ptr<S> signal = _injection.Get<S>();
        auto binding = std::make_unique<CommandBinding>();
        CommandBinding& made = *binding;
        made._signal = signal;
        made._connection = Listen(*signal, made, static_cast<typename S::Arguments*>(nullptr));
        _bindings.emplace(KeyOf<S>(), std::move(binding));
        return made;
    }
    template <class S>
    bool Unbind() {
        return _bindings.erase(KeyOf<S>()) > 0;
    }
    template <class S>
    CommandBinding* Find() {
        auto it = _bindings.find(KeyOf<S>());
        return it == _bindings.end() ? nullptr : it->second.get();
    }

    // Commands kept alive until they release themselves.
    size_t RetainedCount() const { return _parked.size(); }
    // Drops every binding and every retained command (the context's end).
    void Clear();

  private:
    friend class Command;
    struct Run;
    enum class Outcome { Finished, Parked, Failed };

    template <class S, class... Args>
    engine::Connection Listen(S& signal, CommandBinding& binding, std::tuple<Args...>*) {
        // The binding outlives its connection, so the reference is sound.
        return signal.AddListener([this, &binding](Args... args) {
            using Stored = std::tuple<std::decay_t<Args>...>;
            auto stored = std::make_shared<Stored>(args...);
            Dispatched(binding, stored, ProvidedOf(*stored, std::index_sequence_for<Args...>{}));
        });
    }
    template <class Tuple, size_t... I>
    static std::vector<Provided> ProvidedOf(const Tuple& values, std::index_sequence<I...>) {
        return {Provided{KeyOf<std::tuple_element_t<I, Tuple>>(), &std::get<I>(values)}...};
    }

    void Dispatched(const CommandBinding& binding, std::shared_ptr<void> arguments,
                    std::vector<Provided> provided);
    void Advance(const std::shared_ptr<Run>& run);
    Outcome RunOne(const std::shared_ptr<Run>& run, const CommandType& type);
    static Outcome Threw(const Run& run, const CommandType& type, const std::exception& error);
    void Released(Command& command);

    InjectionBinder& _injection;
    std::unordered_map<TypeKey, std::unique_ptr<CommandBinding>> _bindings;
    struct Parked {
        std::unique_ptr<Command> command;
        std::shared_ptr<Run> run;
    };
    std::vector<Parked> _parked;
    std::vector<std::unique_ptr<Command>> _released;
    engine::Connection _frameStart;
};

}  // namespace engine::inject
