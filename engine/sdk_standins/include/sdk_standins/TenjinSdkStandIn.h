#pragma once
// STAND-IN for the Tenjin attribution SDK. The real SDK cannot exist here;
// this keeps the shape the acquisition adapter calls (an instance by key,
// then opt in, connect, send event, opt out), remembers every call for tests
// and journals each one to "<persistent>/SdkStandIns/tenjin.jsonl". Nothing
// leaves the machine. The key is a secret: it is kept in memory only and
// never journaled. One stand-in per engine.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "sdk_standins/StandInJournal.h"

namespace engine {

class TenjinSdkStandIn final : public EngineExtension {
  public:
    struct Call {
        std::string instanceKey;  // in memory only
        std::string name;         // "OptIn", "Connect", "SendEvent", "OptOut"
        std::string eventName;    // SendEvent only
        std::optional<std::string> value;
    };

    class Instance {
      public:
        void OptIn();
        void Connect();
        void SendEvent(const std::string& eventName);
        void SendEvent(const std::string& eventName, const std::string& value);
        void OptOut();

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
    static TenjinSdkStandIn& Of(Engine& engine) { return engine.Extension<TenjinSdkStandIn>(); }

    // The one instance for this key, made on first use. Callers do not keep it.
    Instance& GetInstance(std::string_view apiKey);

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
