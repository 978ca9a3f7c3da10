#pragma once
// CheatSettings (settings area): the authored switch of the cheat menu,
// given to every context as ICheatSettings.

namespace cheats::settings {

class ICheatSettings {
  public:
    virtual ~ICheatSettings() = default;
    virtual bool EnableCheats() const = 0;
};

class CheatSettings : public ICheatSettings {
  public:
    bool _enableCheats = true;

    bool EnableCheats() const override { return _enableCheats; }
};

}  // namespace cheats::settings
