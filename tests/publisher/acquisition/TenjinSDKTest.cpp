// The Tenjin adapter on a recording attribution SDK of the test's own: the
// adapter needs nothing but the interface bound to the engine.

#include "publisher/acquisition/TenjinSDK.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CoreWorld.h"
#include "sdk/OutsideServices.h"

using KeaSDK::AcquisitionModule::TenjinSDK;
using Calls = std::vector<std::string>;

namespace {

// Every call as "<key>: <call> [<event> [<value>]]".
class RecordingAttributionSdk final : public engine::IAttributionSdk {
  public:
    class Instance final : public engine::IAttributionInstance {
      public:
        // The list is held by reference, so all instances write into the one list of the SDK and
        // their calls stay in the order they were made.
        Instance(Calls& calls, std::string key) : _calls(calls), _key(std::move(key)) {}
        void OptIn() override { Record("OptIn"); }
        void Connect() override { Record("Connect"); }
        void SendEvent(const std::string& eventName) override { Record("SendEvent " + eventName); }
        void SendEvent(const std::string& eventName, const std::string& value) override {
            Record("SendEvent " + eventName + " " + value);
        }
        void OptOut() override { Record("OptOut"); }

      private:
        // The key in front makes a call on an instance with the wrong key show up as a different
        // line.
        void Record(const std::string& call) { _calls.push_back(_key + ": " + call); }
        Calls& _calls;
        std::string _key;
    };

    engine::IAttributionInstance& GetInstance(std::string_view apiKey) override {
        // A known key gives back its existing instance; only a new one is constructed. Elements of
        // a std::map do not move, so references handed out earlier stay valid when keys are added.
        auto it = _instances.try_emplace(std::string(apiKey), calls, std::string(apiKey)).first;
        return it->second;
    }

    // Declared before the instances that refer to it, so it is destroyed after them.
    Calls calls;

  private:
    std::map<std::string, Instance, std::less<>> _instances;
};

TEST(TenjinSDKTest, TheAdapter_StartsSendsAndOptsOutOnTheBoundSdkWithTheHoldersKey) {
    publisher_testing::CoreWorld world{{}};
    auto made = std::make_unique<RecordingAttributionSdk>();
    // Taken before the move below, which leaves the pointer empty. The bound services then own the
    // recorder, and the test reads its calls through this reference.
    RecordingAttributionSdk& sdk = *made;
    engine::OutsideServices::Of(world.Engine()).Bind(std::move(made));

    TenjinSDK adapter(world.Engine());
    adapter.SetIDHolder(world.ids);
    adapter.InitSDK();
    adapter.TrackEvent("level_up", {{"level", "3"}});
    // Without parameters the overload without a value is used, so the two events together cover
    // both forms of SendEvent.
    adapter.TrackEvent("tutorial_done", {});
    adapter.OptOutSDK();

    const std::string key = publisher_testing::TestTenjinKey;
    EXPECT_EQ(sdk.calls, (Calls{key + ": OptIn", key + ": Connect", key + ": SendEvent level_up 3",
                                key + ": SendEvent tutorial_done", key + ": OptOut"}));
}

}  // namespace
