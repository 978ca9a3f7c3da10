/*
 * Runs the settings class's cheats through a cheat service and checks what they register and do.
 * The fixture builds a service whose class table holds that one class, registers the classes that
 * belong to no context, and keeps the result, from which the tests take method references and
 * execute them. The service hands itself to the settings instance, so a cheat run through a
 * reference reads and writes the same service the test inspects. That pointer has to be set before
 * registration. The last test skips the service and calls a bare instance.
 */
#include "cheats/wiring/binding/CheatSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cheats/api/CheatService.h"
#include "support/TestEngine.h"

using namespace cheats;

namespace {

// Hands itself to every CheatSettings it makes, as the injecting service does.
class InjectingCheatService : public CheatService {
  public:
    using CheatService::CheatService;
    // Weak, because a shared pointer to itself would keep the service alive forever.
    std::weak_ptr<ICheatService> self;

  protected:
    void ClassInstanceHandler(const CheatObject& instance) override {
        if (auto* settings = instance.As<binding::CheatSettings>()) {
            settings->SetCheatService(self);
        }
    }
};

struct CheatSettingsTest : ::testing::Test {
    CheatSettingsTest() {
        service = std::make_shared<InjectingCheatService>(engine.Get(),
                                                          CheatClassTable().Add<binding::CheatSettings>());
        // The handler passes on whatever self holds at that moment, so this assignment comes
        // before RegisterCheats; an empty pointer would leave the settings without a service.
        service->self = service;
        registered = service->RegisterCheats(std::nullopt);
    }
    const std::vector<CheatMethodReferencePtr>& General() {
        return registered.At(0).second.at(0)->CheatReferences();
    }

    // Declared before the service, so it is destroyed after the service that was built on it.
    testing_support::TestEngine engine;
    std::shared_ptr<InjectingCheatService> service;
    CheatGroupsByClass registered;
};

TEST_F(CheatSettingsTest, RegistersOneApplicationWidePageWithTheShowOnStartSwitch) {
    ASSERT_EQ(registered.Size(), 1u);
    const CheatClassReference& page = *registered.At(0).first;
    EXPECT_EQ(page.Name(), "Cheat Settings");
    EXPECT_EQ(page.SortingOrder(), 9999);
    EXPECT_FALSE(page.Context().has_value());
    ASSERT_EQ(registered.At(0).second.size(), 1u);
    const CheatGroupReference& group = *registered.At(0).second[0];
    EXPECT_EQ(group.Id(), "@cheat_settings_general");
    EXPECT_EQ(group.Name(), "General");

    const auto& methods = General();
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[0]->Id(), "@showonstart_toggle");
    EXPECT_EQ(methods[0]->Name(), "Show On Start");
    EXPECT_EQ(methods[0]->MethodType(), CheatMethodTypes::Toggle);
    // Compares reference pointers, so the switch must name the very getter and listener listed
    // beside it in the group.
    EXPECT_EQ(methods[0]->Dependencies(), (std::vector<CheatMethodReferencePtr>{methods[1], methods[2]}));
    EXPECT_EQ(methods[1]->MethodType(), CheatMethodTypes::DataGetter);
    EXPECT_TRUE(methods[1]->IsHidden());
    EXPECT_EQ(methods[2]->MethodType(), CheatMethodTypes::Listener);
    EXPECT_FALSE(methods[2]->IsHidden());
    EXPECT_TRUE(service->RegisterCheats("GameContext").Empty());
}

TEST_F(CheatSettingsTest, SwitchFlipsTheSettingAndSubscribedCallbacksRedrawOnEveryWrite) {
    const auto& methods = General();
    int redraws = 0;
    int otherRedraws = 0;
    CheatCallback refresh([&] { ++redraws; });
    CheatCallback other([&] { ++otherRedraws; });
    // The listener takes a callback and a flag: true subscribes it, false removes it.
    methods[2]->Execute({refresh, true});
    methods[2]->Execute({other, true});

    EXPECT_EQ(methods[1]->Execute(), CheatValue(true));
    methods[0]->Execute();
    EXPECT_FALSE(service->ShowOnStart());
    EXPECT_EQ(methods[1]->Execute(), CheatValue(false));
    EXPECT_EQ(redraws, 1);

    // A write made elsewhere reaches the switch too.
    service->SetShowOnStart(true);
    EXPECT_EQ(redraws, 2);

    // Unsubscribing removes exactly the callback given.
    methods[2]->Execute({refresh, false});
    methods[0]->Execute();
    EXPECT_EQ(redraws, 2);
    // Three writes were made: switch, direct call, switch. The callback removed after the second
    // saw 2, the one left in place saw 3.
    EXPECT_EQ(otherRedraws, 3);
}

TEST(CheatSettings, WithoutAnInjectedServiceItsCheatsFailLoudly) {
    binding::CheatSettings settings;
    EXPECT_THROW(settings.ToggleShowOnStart(), std::logic_error);
    EXPECT_THROW(settings.GetShowOnStart(), std::logic_error);
}

}  // namespace
