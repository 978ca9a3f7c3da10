#pragma once
// STAND-IN for the Tenjin attribution SDK. The real SDK cannot exist here;
// this implements the attribution interface the acquisition adapter calls
// (IAttributionSdk), remembers every call for tests and journals each one to
// "<persistent>/SdkStandIns/tenjin.jsonl". Nothing leaves the machine. The
// key is a secret: it is kept in memory only and never journaled. Bound to an
// engine at start (BindSdkStandIns); tests reach it through Of.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "sdk/AttributionSdk.h"
#include "sdk_standins/StandInJournal.h"

namespace engine {

class TenjinSdkStandIn final : public IAttributionSdk {
  public:
    struct Call {
        std::string instanceKey;  // in memory only
        std::string name;         // "OptIn", "Connect", "SendEvent", "OptOut"
        std::string eventName;    // SendEvent only
        std::optional<std::string> value;
    };

    class Instance final : public IAttributionInstance {
      public:
        void OptIn() override;
        void Connect() override;
        void SendEvent(const std::string& eventName) override;
        void SendEvent(const std::string& eventName, const std::string& value) override;
        void OptOut() override;

        bool OptedIn() const { return _optedIn; }
        bool Connected() const { return _connected; }

      private:
        friend class TenjinSdkStandIn;
        Instance(TenjinSdkStandIn& owner, std::string key) : _owner(owner), _key(std::move(key)) {}
        void Record(std::string name, std::string eventName = {}, std::optional<std::string> value = {});

        TenjinSdkStandIn& _owner;
        std::string _key;
        bool _optedIn = false;
        bool _connected = false;
    };

    explicit TenjinSdkStandIn(Engine& engine);
    // The stand-in bound to this engine; stops with a message when the bound
    // attribution SDK is another one or none.
    static TenjinSdkStandIn& Of(Engine& engine);

    Instance& GetInstance(std::string_view apiKey) override;

    // --- For tests ---
    const std::vector<Call>& Calls() const { return _calls; }
    const Instance* FindInstance(std::string_view apiKey) const;
    size_t InstanceCount() const { return _instances.size(); }
    const std::filesystem::path& JournalFile() const { return _journal.File(); }

  private:
    StandInJournal _journal;
    std::map<std::string, std::unique_ptr<Instance>, std::less<>> _instances;
    std::vector<Call> _calls;
};

}  // namespace engine
