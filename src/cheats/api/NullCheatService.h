#pragma once
// NullCheatService: an inert registry for builds without cheats. ShowOnStart
// is kept in memory (false at first) and writing it notifies no one; the
// registers stay empty and registering returns an empty map.

#include "cheats/api/ICheatService.h"

namespace cheats {

class NullCheatService final : public ICheatService {
  public:
    [[nodiscard]] engine::Connection OnShowOnStartChanged(std::function<void()> listener) override {
        return _never.Connect(std::move(listener));
    }
    bool ShowOnStart() override { return _showOnStart; }
    void SetShowOnStart(bool show) override { _showOnStart = show; }
    const CheatMethodsByClass& CheatsRegister() const override { return _cheatsRegister; }
    const CheatGroupsByClass& CheatGroupsRegister() const override { return _cheatGroupsRegister; }
    const std::vector<CheatGroupReferencePtr>& QuickAccessRegister() const override {
        return _quickAccessRegister;
    }
    CheatGroupsByClass RegisterCheats(const std::optional<std::string>&) override { return {}; }
    CheatGroupsByClass UnregisterCheats(const std::optional<std::string>&) override { return {}; }

  private:
    bool _showOnStart = false;
    engine::Event<> _never;  // listeners are kept but never called
    CheatMethodsByClass _cheatsRegister;
    CheatGroupsByClass _cheatGroupsRegister;
    std::vector<CheatGroupReferencePtr> _quickAccessRegister;
};

}  // namespace cheats
