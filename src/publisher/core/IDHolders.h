#pragma once
// The identifier store. Modules read their keys and store identifiers by
// (category, identifier) from the core's InternalIDHolder; the only kind is
// IDHolderManager, which keeps one ModuleIDHolder per category:
//
//   GeneralIDHolder "GeneralBundleID": "Android Bundle ID", "iOS Bundle ID", "AppStore App ID"
//   TenjinIDHolder  "TenjinSDK":       "API Key"
//
// Asking for a category or an identifier that is not held throws
// IDHolderError (a programming mistake); an identifier whose value the asset
// does not hold gives none.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Component.h"
#include "publisher/core/KeIDHolder.h"

namespace KeaSDK {

class IDHolderError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// One category of identifiers, filled from the asset when constructed.
class ModuleIDHolder {
  public:
    virtual ~ModuleIDHolder() = default;

    const std::string& GetModuleIdentifier() const { return _moduleIdentifier; }

    // The value held for the identifier, as T (made from the text).
    template <class T = std::string>
    std::optional<T> GetId(std::string_view identifier) const {
        static_assert(std::is_constructible_v<T, std::string>, "identifier values are texts");
        const std::optional<std::string>& value = Value(identifier);
        if (!value) {
            return std::nullopt;
        }
        return T(*value);
    }

  protected:
    explicit ModuleIDHolder(std::string moduleIdentifier) : _moduleIdentifier(std::move(moduleIdentifier)) {}
    void Hold(std::string identifier, std::optional<std::string> value);

  private:
    const std::optional<std::string>& Value(std::string_view identifier) const;

    std::string _moduleIdentifier;
    std::map<std::string, std::optional<std::string>, std::less<>> _table;
};

class GeneralIDHolder final : public ModuleIDHolder {
  public:
    explicit GeneralIDHolder(const KeIDHolder& asset);
};

class TenjinIDHolder final : public ModuleIDHolder {
  public:
    explicit TenjinIDHolder(const KeIDHolder& asset);
};

// A registered holder type: its dotted type name and how to make it.
struct IDHolderType {
    std::string typeName;
    std::function<std::unique_ptr<ModuleIDHolder>(const KeIDHolder&)> make;
};
// The holder types of the bundle, in order: general, then attribution.
std::vector<IDHolderType> IDHolderTypes();

// Where modules read identifiers from.
class InternalIDHolder : public engine::Component {
  public:
    template <class T = std::string>
    std::optional<T> GetID(std::string_view category, std::string_view identifier) {
        return HolderFor(category).GetId<T>(identifier);
    }

  protected:
    virtual const ModuleIDHolder& HolderFor(std::string_view category) = 0;
};

// Loads the KeIDHolder asset when its node is created (or at the first
// question, if that comes earlier) and registers one holder per type.
class IDHolderManager final : public InternalIDHolder {
  public:
    explicit IDHolderManager(std::vector<IDHolderType> holderTypes = IDHolderTypes());

    // The asset in use; an empty one when the asset could not be loaded.
    const KeIDHolder& Asset();
    std::vector<std::string> Categories();

  protected:
    void Awake() override { EnsureLoaded(); }
    const ModuleIDHolder& HolderFor(std::string_view category) override;

  private:
    void EnsureLoaded();

    std::vector<IDHolderType> _holderTypes;
    bool _loaded = false;
    KeIDHolder _asset;
    std::map<std::string, std::unique_ptr<ModuleIDHolder>, std::less<>> _moduleIds;
};

}  // namespace KeaSDK
