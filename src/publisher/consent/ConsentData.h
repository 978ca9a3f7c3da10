#pragma once
// ConsentData: the live consent record: the applicable law, the consent
// status and each module's consent, in the order modules were added.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KeaSDK {

enum class Status { UNKNOWN = 0, OPTIN = 1, OPTOUT = 2 };

// Module identifier to consent, keeping insertion order.
class ModuleConsents {
  public:
    using Entry = std::pair<std::string, bool>;

    ModuleConsents() = default;
    ModuleConsents(std::initializer_list<Entry> entries);

    // Replaces the value of a present identifier, appends the others.
    void Set(std::string_view identifier, bool consent);
    std::optional<bool> Find(std::string_view identifier) const;
    bool Contains(std::string_view identifier) const { return Find(identifier).has_value(); }
    bool Remove(std::string_view identifier);
    void SetAll(bool consent);

    size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

    friend bool operator==(const ModuleConsents&, const ModuleConsents&) = default;

  private:
    std::vector<Entry> _entries;
};

struct ConsentData {
    std::string ApplicableLaw;  // "GDPR", "CCPA", "NONE", empty, or a law without handler
    Status ConsentStatus = Status::UNKNOWN;
    ModuleConsents ModuleStatus;

    // The module's consent; false for a module the record does not hold.
    bool GetModuleConsent(std::string_view identifier) const {
        return ModuleStatus.Find(identifier).value_or(false);
    }
};

}  // namespace KeaSDK
