#pragma once
// CheatService: the cheat registry. It turns the cheat classes of a context
// key, taken from the program's CheatClassTable in its order, into class,
// method and group references, and keeps the menu's "show on start" setting.
//
// Registration per class: the instance is made and handed to
// ClassInstanceHandler first; methods without CheatGroup are left out with an
// error; methods are grouped by group id (groups in order of their first
// method, methods stably sorted by sorting order); dependencies are looked up
// by id inside the method's own group; an Enumerator with dependencies is
// called once and its templates are copied for each value it returns.
//
// Failures during registration are logged and leave the rest registered: a
// class whose factory or instance handler throws is skipped; an Enumerator
// that throws or returns no sequence gets no per-value copies; a dependency
// that would close a cycle is left out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cheats/api/CheatClassTable.h"
#include "cheats/api/ICheatService.h"
#include "core/Engine.h"
#include "core/Event.h"

namespace cheats {

class CheatService : public ICheatService {
  public:
    static constexpr std::string_view DataPrefix = "@cheats_";
    static constexpr std::string_view ShowOnStartKey = "@cheats_show_on_start";

    // The engine gives the stored settings and must outlive the service.
    CheatService(engine::Engine& engine, CheatClassTable classes);

    [[nodiscard]] engine::Connection OnShowOnStartChanged(std::function<void()> listener) override;
    // The stored setting; true until false is written, also on a fresh installation.
    bool ShowOnStart() override;
    // Stores the setting at once (it survives a restart), then notifies.
    void SetShowOnStart(bool show) override;
    const CheatMethodsByClass& CheatsRegister() const override { return _cheatsRegister; }
    const CheatGroupsByClass& CheatGroupsRegister() const override { return _cheatGroupsRegister; }
    const std::vector<CheatGroupReferencePtr>& QuickAccessRegister() const override {
        return _quickAccessRegister;
    }
    // Logs "{found} cheat classes found, registered {registered} by context key: {key or null}".
    CheatGroupsByClass RegisterCheats(const std::optional<std::string>& contextKey) override;
    // Removes the classes from CheatGroupsRegister only (CheatsRegister keeps
    // them) and logs "Unregistered {count} cheats by context key: {key or null}".
    CheatGroupsByClass UnregisterCheats(const std::optional<std::string>& contextKey) override;

    // Fills QuickAccessRegister from CheatGroupsRegister: for every class
    // with a CheatQuickAccess method, each of its groups in order, as a new
    // group holding only its quick-access methods (possibly none) and no
    // context. Registration does not call it, so the register stays empty
    // until the program asks for it.
    void ApplyQuickAccess();

  protected:
    // Called with every new cheat-class instance, before its annotations are
    // read; a service that injects collaborators overrides it.
    virtual void ClassInstanceHandler(const CheatObject& instance);

  private:
    engine::Engine& _engine;
    CheatClassTable _classes;
    CheatMethodsByClass _cheatsRegister;
    CheatGroupsByClass _cheatGroupsRegister;
    std::vector<CheatGroupReferencePtr> _quickAccessRegister;
    engine::Event<> _onShowOnStartChanged;
};

}  // namespace cheats
