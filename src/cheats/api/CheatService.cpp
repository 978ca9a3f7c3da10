/*
 * Fills the class-keyed method and group registers from the descriptor table, and derives the
 * quick-access list from the group register. RegisterCheats must run before ApplyQuickAccess has
 * anything to pick from. The quick-access list is a snapshot: later registering or unregistering
 * doesn't change it until ApplyQuickAccess runs again. The show-on-start setting is separate and
 * lives in the engine's stored settings.
 */
#include "cheats/api/CheatService.h"

#include <algorithm>
#include <utility>

#include "cheats/api/CheatRegistration.h"
#include "core/Log.h"

namespace cheats {

namespace {
std::string KeyText(const std::optional<std::string>& key) {
    return key ? *key : std::string("null");
}
}  // namespace

CheatService::CheatService(engine::Engine& engine, CheatClassTable classes)
    : _engine(engine), _classes(std::move(classes)) {}

engine::Connection CheatService::OnShowOnStartChanged(std::function<void()> listener) {
    return _onShowOnStartChanged.Connect(std::move(listener));
}

bool CheatService::ShowOnStart() {
    // A missing key reads as 1, so the default is true; a stored number other than 1 reads as
    // false.
    return _engine.Settings().GetInt(ShowOnStartKey, 1) == 1;
}

void CheatService::SetShowOnStart(bool show) {
    engine::StoredSettings& settings = _engine.Settings();
    settings.SetInt(ShowOnStartKey, show ? 1 : 0);
    // Stored settings are written only on request; write now so the choice
    // survives a crash as well as a normal restart.
    settings.Save();
    // Dispatched after the write, so a listener that calls ShowOnStart() reads the new value. It
    // also fires when the value is unchanged.
    _onShowOnStartChanged.Dispatch();
}

CheatGroupsByClass CheatService::RegisterCheats(const std::optional<std::string>& contextKey) {
    CheatGroupsByClass registered;
    int found = 0;
    for (const CheatClassDescriptor& descriptor : _classes.Classes()) {
        if (!descriptor.cheatClass || !detail::ContextMatches(descriptor.context, contextKey)) {
            continue;
        }
        // Counted before the attempt, so a class that fails still counts as found: three matches
        // with one failure log 3 found, registered 2.
        ++found;
        // The lambda goes through the virtual ClassInstanceHandler, so an override in a derived
        // service receives the instance.
        auto made = detail::CheatRegistration::Register(
            descriptor, [this](const CheatObject& instance) { ClassInstanceHandler(instance); });
        if (!made) {
            continue;
        }
        _cheatsRegister.Set(made->classReference, std::move(made->methods));
        // The groups are passed without a move here because the next line still needs them for the
        // returned map.
        _cheatGroupsRegister.Set(made->classReference, made->groups);
        registered.Set(made->classReference, std::move(made->groups));
    }
    engine::Log::Info(std::to_string(found) + " cheat classes found, registered " +
                      std::to_string(registered.Size()) + " by context key: " + KeyText(contextKey));
    return registered;
}

CheatGroupsByClass CheatService::UnregisterCheats(const std::optional<std::string>& contextKey) {
    CheatGroupsByClass removed;
    // Matches are collected first and erased in a second loop, so the register isn't changed while
    // it is being iterated. The collected map is also the result.
    for (const auto& [classReference, groups] : _cheatGroupsRegister) {
        if (detail::ContextMatches(classReference->Context(), contextKey)) {
            removed.Set(classReference, groups);
        }
    }
    for (const auto& entry : removed) {
        _cheatGroupsRegister.Erase(*entry.first);
    }
    engine::Log::Info("Unregistered " + std::to_string(removed.Size()) +
                      " cheats by context key: " + KeyText(contextKey));
    return removed;
}

void CheatService::ApplyQuickAccess() {
    // Starting from empty keeps a repeated call from adding the same groups twice.
    _quickAccessRegister.clear();
    for (const auto& [classReference, groups] : _cheatGroupsRegister) {
        const bool hasQuickAccess =
            std::any_of(groups.begin(), groups.end(), [](const CheatGroupReferencePtr& group) {
                return std::any_of(
                    group->CheatReferences().begin(), group->CheatReferences().end(),
                    [](const CheatMethodReferencePtr& method) { return method->IsQuickAccess(); });
            });
        if (!hasQuickAccess) {
            continue;
        }
        // One quick-access method in the class is enough to bring in all its groups: with one such
        // method in the first group and none in the second, two entries are added, holding one
        // method and zero.
        for (const auto& group : groups) {
            std::vector<CheatMethodReferencePtr> quick;
            std::copy_if(group->CheatReferences().begin(), group->CheatReferences().end(),
                         std::back_inserter(quick),
                         [](const CheatMethodReferencePtr& method) { return method->IsQuickAccess(); });
            _quickAccessRegister.push_back(std::make_shared<CheatGroupReference>(
                CheatGroup(group->Id(), group->Name()), std::move(quick), std::nullopt));
        }
    }
}

void CheatService::ClassInstanceHandler(const CheatObject& /*instance*/) {}

}  // namespace cheats
