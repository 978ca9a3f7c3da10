/*
 * Stands between the game and one ad mediation unit, passing requests down and the unit's events
 * up. Awake chooses the unit and the first ConsentUpdate initializes it, whether consent was
 * granted or refused. Requests without a unit log a warning and do nothing. Display, closing and
 * availability events go to a weakly held callbacks object, while rewards go to the delegate
 * registered for their placement. ShowRewardedVideo and RewardedVideoReward share a map that
 * carries each placement's parameters from the request to the payout.
 */
#include "publisher/ads/AdsMediationModule.h"

#include "core/EnumName.h"
#include "core/TextForm.h"
#include "core/TypeName.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK::AdsMediationModule {

AdsMediationModule::AdsMediationModule(std::vector<AdsMediationUnitType> unitTypes)
    : _unitTypes(std::move(unitTypes)) {}

AdsMediationModule::~AdsMediationModule() = default;

ModuleType AdsMediationModule::Registration(std::vector<AdsMediationUnitType> unitTypes) {
    return ModuleType::Of<AdsMediationModule>(MainModule::AdsMediation, std::move(unitTypes));
}

void AdsMediationModule::Log(const std::string& text, KeLogLevel level) const {
    KeLog::Log(GetEngine(), text, level);
}

void AdsMediationModule::Awake() {
    SetIdentifier("AdsMediationModule");
    SelectUnit();
}

// Creates the first concrete type in the list and stops, so the order of the list decides and at
// most one unit exists.
void AdsMediationModule::SelectUnit() {
    if (_unitTypes.empty()) {
        Log("No ads mediation SDK detected", KeLogLevel::WARNING);
        return;
    }
    Log("At least one ads mediation SDK detected, number of mediation = " + std::to_string(_unitTypes.size()),
        KeLogLevel::DEBUG);
    const std::string abstractUnit = engine::TypeName<AdsMediationUnit>();
    for (const AdsMediationUnitType& type : _unitTypes) {
        // The abstract base has no instances of its own; with only that in the list, _unit stays
        // null.
        if (type.typeName == abstractUnit) {
            continue;
        }
        Log("Found " + engine::BareName(type.typeName) + ", instantiating it", KeLogLevel::DEBUG);
        _unit = type.make(GetEngine());
        return;
    }
}

// Fills only what is still unset, because delegates or parameters may have been added before Start
// and must survive it.
void AdsMediationModule::Start() {
    if (!_rewardDelegates) {
        _rewardDelegates.emplace();
    }
    if (!_currentRewardedParameters) {
        _currentRewardedParameters.emplace();
    }
    if (_unit) {
        _unit->SetIDHolder(CoreIDHolder());
    }
}

// --- Requests ---

void AdsMediationModule::ShowInterstitial(const std::string& adUnit) {
    if (!_unit) {
        Log("No Ads Mediation Unit found. Can't show interstitial", KeLogLevel::WARNING);
        return;
    }
    Log("Final Ad Unit for Inter = " + adUnit, KeLogLevel::DEBUG);
    _unit->DisplayInterstitial(adUnit);
}

// Remembers the parameters under the placement until the reward arrives. Showing the same
// placement again overwrites them, so the latest request counts. Without a unit nothing is stored.
void AdsMediationModule::ShowRewardedVideo(const std::string& placement,
                                           const std::optional<ParameterMap>& parameters,
                                           const std::string& adUnit) {
    if (!_unit) {
        Log("No Ads Mediation Unit found. Can't show rewarded video", KeLogLevel::WARNING);
        return;
    }
    if (!_currentRewardedParameters) {
        _currentRewardedParameters.emplace();
    }
    (*_currentRewardedParameters)[placement] = parameters;
    Log("Final Ad Unit for RV = " + adUnit, KeLogLevel::DEBUG);
    // Called after the parameters are stored, so a reward reported during this call already finds
    // them.
    _unit->DisplayRewardedVideo(placement, adUnit);
}

void AdsMediationModule::ShowBanner(BannerPosition position, const std::string& adUnit) {
    if (!_unit) {
        Log("No Ads Mediation Unit found. Can't show banner", KeLogLevel::WARNING);
        return;
    }
    Log("Final Ad Unit for Banner = " + adUnit, KeLogLevel::DEBUG);
    _unit->DisplayBanner(position, adUnit);
}

void AdsMediationModule::RemoveBanner(const std::string& adUnit) {
    if (!_unit) {
        Log("No Ads Mediation Unit found. Can't remove banner", KeLogLevel::WARNING);
        return;
    }
    Log("Final Ad Unit for Banner = " + adUnit, KeLogLevel::DEBUG);
    // A banner that was never created is a normal case, logged as information, and the unit is not
    // asked to remove it.
    if (!_unit->IsBannerCreated(adUnit)) {
        Log("No banner created. RemoveBanner not called", KeLogLevel::INFOS);
        return;
    }
    Log("There is a banner created. RemoveBanner called", KeLogLevel::DEBUG);
    _unit->RemoveBanner(adUnit);
}

bool AdsMediationModule::IsInterstitialReady(const std::string& adUnit) {
    if (!_unit) {
        Log("No Ads Mediation Unit found. Can't check if Inter is ready", KeLogLevel::WARNING);
        // Having no unit counts as not ready, so callers need no separate check.
        return false;
    }
    Log("Checking if Interstitial is ready for ad unit " + adUnit, KeLogLevel::DEBUG);
    return _unit->IsInterstitialReady(adUnit);
}

bool AdsMediationModule::IsRewardedVideoReady(const std::string& adUnit) {
    if (!_unit) {
        Log("No Ads Mediation Unit found. Can't check if RV is ready", KeLogLevel::WARNING);
        return false;
    }
    Log("Checking if RewardedVideo is ready for ad unit " + adUnit, KeLogLevel::DEBUG);
    return _unit->IsRewardedVideoReady(adUnit);
}

void AdsMediationModule::AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate) {
    Log("Add " + key + " in RewardDelegate list", KeLogLevel::DEBUG);
    // A delegate may be added before Start has created the map. Adding under an existing key
    // replaces the earlier delegate.
    if (!_rewardDelegates) {
        Log("RewardDelegates list not set. creating it", KeLogLevel::WARNING);
        _rewardDelegates.emplace();
    }
    (*_rewardDelegates)[key] = std::move(rewardDelegate);
}

// Without a unit only the answer is stored. With one, a first refusal followed by a grant gives
// UpdateUserConsent(false), Initialize with false, then just UpdateUserConsent(true).
void AdsMediationModule::ConsentUpdate(bool status) {
    _consentStatut = status;
    if (!_unit) {
        return;
    }
    // Comes before Initialize, so the unit has been told the consent state by the time it starts.
    _unit->UpdateUserConsent(status);
    if (!_isInit) {
        // Set here as well as in Start, since consent may arrive before Start and the unit should
        // have the holder when it initializes.
        _unit->SetIDHolder(CoreIDHolder());
        _unit->Initialize(*this, *this, _consentStatut);
        _isInit = true;
    }
}

// --- Events from the unit ---

std::shared_ptr<IAdsMediationModuleCallbacks> AdsMediationModule::Callbacks(const char* warning) const {
    // The locked pointer keeps the callbacks object alive while the caller uses it; null means it
    // was never set or is already gone.
    std::shared_ptr<IAdsMediationModuleCallbacks> callbacks = _callbacks.lock();
    if (!callbacks) {
        Log(warning, KeLogLevel::WARNING);
    }
    return callbacks;
}

// Without callbacks the event ends at the warning, and the closing log line is not written either.
void AdsMediationModule::AdDisplayed(AdFormat type, const std::optional<std::string>& placement) {
    auto callbacks = Callbacks("IAdsMediationCallback not set. Can't notify the ad display");
    if (!callbacks) {
        return;
    }
    switch (type) {
        case AdFormat::BANNER:
            callbacks->BannerDisplayed();
            break;
        case AdFormat::RV:
            callbacks->FullscreenAdDisplayed(AdFormat::RV, placement);
            break;
        case AdFormat::INTER:
            // An interstitial has no placement to report, so any value passed in is dropped.
            callbacks->FullscreenAdDisplayed(AdFormat::INTER, std::nullopt);
            break;
    }
    Log("AdFormat " + engine::EnumName(type) + " displayed", KeLogLevel::INFOS);
}

void AdsMediationModule::AdClosed(AdFormat type) {
    auto callbacks = Callbacks("IAdsMediationCallback not set. Can't notify the ad closure");
    if (!callbacks) {
        return;
    }
    switch (type) {
        case AdFormat::INTER:
        case AdFormat::RV:
            callbacks->FullscreenAdClosed(type);
            break;
        case AdFormat::BANNER:
            callbacks->BannerRemoved();
            break;
    }
    Log("AdFormat " + engine::EnumName(type) + " closed", KeLogLevel::INFOS);
}

void AdsMediationModule::AdStatusChanged(AdFormat type, bool availability) {
    auto callbacks =
        Callbacks("IAdsMediationCallback not set. Can't notify the ad availability status changes");
    if (!callbacks) {
        return;
    }
    switch (type) {
        case AdFormat::INTER:
            callbacks->InterstitialStatusChanged(availability);
            break;
        case AdFormat::RV:
            callbacks->RewardedVideoStatusChanged(availability);
            break;
        case AdFormat::BANNER:
            // Only a banner's failure is reported; one becoming available reaches the log below
            // but no callback.
            if (!availability) {
                callbacks->BannerFailedToDisplay();
            }
            break;
    }
    Log("Ad availability for " + engine::EnumName(type) + " (changed to " + engine::ToText(availability),
        KeLogLevel::INFOS);
}

// Pays out by calling the placement's delegate with the parameters saved when the video was
// requested. Those are handed over once: a second reward without a new request still calls the
// delegate, but with no parameters.
void AdsMediationModule::RewardedVideoReward(const std::string& placement) {
    bool delegatesMissing = !_rewardDelegates;
    if (!_currentRewardedParameters) {
        Log("Reward Parameters Dictionary not set.", KeLogLevel::WARNING);
        // When both maps are missing, execution goes on so that the second warning is logged too.
        // Past the next check both maps are therefore certain to exist.
        if (!delegatesMissing) {
            return;
        }
    }
    if (delegatesMissing) {
        Log("RewardDelegates list not set. Can't check RewardDelegate " + placement, KeLogLevel::WARNING);
        return;
    }
    auto found = _rewardDelegates->find(placement);
    // An empty function stored under the placement counts as no delegate, since calling it would
    // throw.
    if (found == _rewardDelegates->end() || !found->second) {
        // Every placement that is shown needs a delegate; without one nothing is paid.
        Log("No RewardDelegate for placement " + placement + ". Reward not given", KeLogLevel::WARNING);
        return;
    }
    // A copy: the delegate may replace itself while it runs.
    RewardDelegate rewardDelegate = found->second;
    auto parameters = _currentRewardedParameters->find(placement);
    if (parameters != _currentRewardedParameters->end()) {
        std::optional<ParameterMap> given = std::move(parameters->second);
        // A moved-from optional still holds a value, so it has to be emptied explicitly. Doing
        // this before the call means that a delegate which requests the same placement again keeps
        // its new parameters.
        parameters->second.reset();
        rewardDelegate(given);
    } else {
        // Reached when the placement was never requested through ShowRewardedVideo; the reward is
        // still given.
        rewardDelegate(std::nullopt);
    }
}

}  // namespace KeaSDK::AdsMediationModule
