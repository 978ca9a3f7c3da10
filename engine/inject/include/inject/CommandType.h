#pragma once
// CommandType: a command class as a value: its dotted name for logs
// ("Core.AppContext.Commands.LoadNextSceneCommand") and how to make one.
// Lists of command types (an installer's boot commands) hold these.

#include <memory>
#include <string>

#include "core/TypeName.h"
#include "inject/Command.h"
#include "inject/Injector.h"
#include "inject/TypeKey.h"

namespace engine::inject {

class CommandType {
  public:
    template <class C>
    static CommandType Of() {
        static_assert(std::is_base_of_v<Command, C>, "a command type derives from Command");
        return CommandType(KeyOf<C>(), engine::TypeName<C>(), &MakeCommand<C>);
    }

    const std::string& Name() const { return _name; }
    TypeKey Key() const { return _key; }
    // A new command that has received its collaborators and run PostConstruct.
    std::unique_ptr<Command> Make(Injector& injector) const { return _make(injector); }

    friend bool operator==(const CommandType& a, const CommandType& b) { return a._key == b._key; }

  private:
    using Maker = std::unique_ptr<Command> (*)(Injector&);

    CommandType(TypeKey key, std::string name, Maker make) : _key(key), _name(std::move(name)), _make(make) {}

    template <class C>
    static std::unique_ptr<Command> MakeCommand(Injector& injector) {
        auto command = std::make_unique<C>();
        detail::CallInject(*command, injector);
        detail::CallPostConstruct(*command);
        return command;
    }

    TypeKey _key;
    std::string _name;
    Maker _make;
};

}  // namespace engine::inject
