#include "sdk_standins/TenjinSdkStandIn.h"

#include "BoundStandIn.h"
#include "sdk/OutsideServices.h"

namespace engine {

TenjinSdkStandIn::TenjinSdkStandIn(Engine& engine) : _journal(engine, "tenjin.jsonl") {}

TenjinSdkStandIn& TenjinSdkStandIn::Of(Engine& engine) {
    return BoundStandIn<TenjinSdkStandIn>(OutsideServices::Of(engine).FindAttribution(), "attribution SDK");
}

TenjinSdkStandIn::Instance& TenjinSdkStandIn::GetInstance(std::string_view apiKey) {
    auto it = _instances.find(apiKey);
    if (it == _instances.end()) {
        // The constructor is private and open to this class as a friend; make_unique could not
        // reach it.
        std::unique_ptr<Instance> made(new Instance(*this, std::string(apiKey)));
        it = _instances.emplace(std::string(apiKey), std::move(made)).first;
        // The key stays out of the journal: it is a secret.
        _journal.Append({{"call", "getInstance"}});
    }
    return *it->second;
}

const TenjinSdkStandIn::Instance* TenjinSdkStandIn::FindInstance(std::string_view apiKey) const {
    auto it = _instances.find(apiKey);
    return it == _instances.end() ? nullptr : it->second.get();
}

void TenjinSdkStandIn::Instance::Record(std::string name, std::string eventName,
                                        std::optional<std::string> value) {
    // The entry copies the strings it needs and is journaled before the push below moves them
    // away. An event sent without a value gets no value member, while an empty string is still
    // written as one.
    nlohmann::ordered_json entry = {{"call", name}};
    if (name == "SendEvent") {
        entry["event"] = eventName;
        if (value) {
            entry["value"] = *value;
        }
    }
    _owner._journal.Append(entry);
    _owner._calls.push_back({_key, std::move(name), std::move(eventName), std::move(value)});
}

void TenjinSdkStandIn::Instance::OptIn() {
    _optedIn = true;
    Record("OptIn");
}

void TenjinSdkStandIn::Instance::Connect() {
    _connected = true;
    Record("Connect");
}

void TenjinSdkStandIn::Instance::SendEvent(const std::string& eventName) {
    Record("SendEvent", eventName);
}

void TenjinSdkStandIn::Instance::SendEvent(const std::string& eventName, const std::string& value) {
    Record("SendEvent", eventName, value);
}

void TenjinSdkStandIn::Instance::OptOut() {
    // Only the opt-in flag is cleared; Connected stays true after an opt-out.
    _optedIn = false;
    Record("OptOut");
}

}  // namespace engine
