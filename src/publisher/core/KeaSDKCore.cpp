/*
 * Wires the publisher bundle together at start and then routes the game's calls. Awake claims the
 * engine's single slot, sets the log level, makes the modules, picks out the main ones, builds the
 * interpreter from them and last adds consent; later steps use what earlier ones stored. After
 * that the public methods are thin: ad and event calls go to the interpreter, consent calls to the
 * consent feature, and a missing target is logged or reported as not ready. OnDestroy gives the
 * slot back.
 */
#include "publisher/core/KeaSDKCore.h"

#include "core/Node.h"
#include "core/TypeName.h"

namespace KeaSDK {

namespace {

// The engine's one core.
class ActiveCore final : public engine::EngineExtension {
  public:
    explicit ActiveCore(engine::Engine& /*engine*/) {}
    engine::Handle<KeaSDKCore> core;
};

// A component's text form: its node's name and its type.
std::string ComponentText(const engine::Component& component) {
    return component.GetNode().Name() + " (" + engine::TypeNameOfObject(component) + ")";
}

}  // namespace

KeaSDKCore::KeaSDKCore(KeaSDKCoreSettings settings) : _settings(std::move(settings)) {}

KeaSDKCore::~KeaSDKCore() = default;

KeaSDKCore* KeaSDKCore::Instance(engine::Engine& engine) {
    ActiveCore* active = engine.FindExtension<ActiveCore>();
    return active != nullptr ? active->core.Get() : nullptr;
}

void KeaSDKCore::Awake() {
    engine::Engine& engine = GetEngine();
    ActiveCore& active = engine.Extension<ActiveCore>();
    // The first core to wake wins. A later one must return at once: going on would overwrite the
    // slot, make a second set of modules and reset the shared log level.
    if (active.core && active.core.Get() != this) {
        GetNode().Destroy();
        return;
    }
    active.core = engine::Handle<KeaSDKCore>(*this);
    GetNode().KeepAcrossScenes();
    KeLog& log = KeLog::Of(engine);
    // Set before the first line is logged, because the logger is shared and starts at INFOS. With
    // a logLevel of ERROR (0), the INFOS line below (2) is dropped.
    log.SetLevel(_settings.logLevel);
    log.Log("Core initialisation", KeLogLevel::INFOS);

    CreateModules();
    FindMainModules();
    // The three handles have one type, so swapping two still compiles; the interpreter's casts
    // would then normally give null and its calls would do nothing or log an error. The order here
    // is ads mediation, acquisition, analytics.
    _moduleInterpreter = ModuleInterpreter::Create(engine, _adsMediation, _acquisition, _analytics);

    log.Log("number of optional module = " + std::to_string(_optionalModules.size()), KeLogLevel::DEBUG);
    log.Log("Number of ConsentModule ? " + std::to_string(_consentModules.size()), KeLogLevel::INFOS);

    // Runs after CreateModules, since the feature is handed the finished consent list. With an
    // empty factory _userConsentFeature stays empty, and SetProtocol and TriggerOptOut log an
    // error.
    if (_settings.addConsentFeatures) {
        IConsentFeature& consent = _settings.addConsentFeatures(GetNode());
        _userConsentFeature = engine::Handle<IConsentFeature>(consent);
        std::vector<engine::Handle<ModuleWithConsent>> modules = _consentModules;
        consent.InitModuleList(modules, _settings.forceGrantConsent, _settings.forcedLaw);
    }
}

void KeaSDKCore::OnDestroy() {
    // The slot is cleared just by the core that holds it. A duplicate that destroyed its own node
    // may come through here too, and must not unregister the core that is still running.
    if (ActiveCore* active = GetEngine().FindExtension<ActiveCore>();
        active != nullptr && active->core == this) {
        active->core.Reset();
    }
}

void KeaSDKCore::CreateModules() {
    for (const ModuleType& type : _settings.moduleTypes) {
        // Built detached, so the module's Awake already knows its core.
        std::unique_ptr<engine::Node> node = engine::Node::Create(type.typeName);
        // The reference stays in use after Adopt has taken the node, which leaves the local
        // pointer empty.
        ModuleTemplate& module = type.add(*node);
        module.SetBundleCore(*this);
        GetNode().Adopt(std::move(node));
        // Exactly one entry per module type, in the same order: FindMainModules pairs _modules[i]
        // with moduleTypes[i], so skipping or reordering an entry would give modules the wrong
        // role.
        _modules.emplace_back(module);
        if (auto* withConsent = dynamic_cast<ModuleWithConsent*>(&module)) {
            _consentModules.emplace_back(*withConsent);
        }
    }
}

void KeaSDKCore::FindMainModules() {
    _optionalModules.clear();
    KeLog& log = KeLog::Of(GetEngine());
    for (size_t i = 0; i < _modules.size() && !(_adsMediation && _analytics && _acquisition); ++i) {
        ModuleTemplate* module = _modules[i].Get();
        // An emptied handle is skipped, not erased, so the indexes still match the table.
        if (module == nullptr) {
            continue;
        }
        switch (_settings.moduleTypes[i].main) {
            case MainModule::AdsMediation:
                _adsMediation = module;
                break;
            case MainModule::Analytics:
                _analytics = module;
                break;
            case MainModule::Acquisition:
                _acquisition = module;
                break;
            case MainModule::None:
                log.Log("Optional module = " + module->Identifier(), KeLogLevel::DEBUG);
                log.Log("Module class = " + ComponentText(*module), KeLogLevel::DEBUG);
                // Keyed by identifier, so of two optional modules with the same identifier the
                // later one replaces the earlier.
                _optionalModules[module->Identifier()] = module;
                break;
        }
    }
}

// --- Routed to the interpreter ---

namespace {
constexpr const char* NoInterpreter = "ModuleInterpretor is null";
}

void KeaSDKCore::AcquisitionTrackEvent(const std::string& eventName, const StringMap& parameters) {
    // The interpreter is null until Awake has got past CreateModules, so a routed call made while
    // the modules are being created ends in the error branch.
    if (_moduleInterpreter) {
        _moduleInterpreter->AcquisitionTrackEvent(eventName, parameters);
    } else {
        KeLog::Log(GetEngine(), std::string("Can't TrackEvent with acquisition : ") + NoInterpreter,
                   KeLogLevel::ERROR);
    }
}

void KeaSDKCore::ShowInterstitial(const std::string& adUnit) {
    if (_moduleInterpreter) {
        _moduleInterpreter->ShowInterstitial(adUnit);
    } else {
        KeLog::Log(GetEngine(), std::string("Can't ShowInterstitial : ") + NoInterpreter, KeLogLevel::ERROR);
    }
}

void KeaSDKCore::ShowRewardedVideo(const std::string& placement,
                                   const std::optional<ParameterMap>& parameters, const std::string& adUnit) {
    if (_moduleInterpreter) {
        _moduleInterpreter->ShowRewardedVideo(placement, parameters, adUnit);
    } else {
        KeLog::Log(GetEngine(), std::string("Can't ShowRewardedVideo : ") + NoInterpreter, KeLogLevel::ERROR);
    }
}

void KeaSDKCore::CreateBanner(BannerPosition position, const std::string& adUnit) {
    if (_moduleInterpreter) {
        _moduleInterpreter->ShowBanner(position, adUnit);
    } else {
        KeLog::Log(GetEngine(), std::string("Can't ShowBanner : ") + NoInterpreter, KeLogLevel::ERROR);
    }
}

void KeaSDKCore::RemoveBanner(const std::string& adUnit) {
    if (_moduleInterpreter) {
        _moduleInterpreter->RemoveBanner(adUnit);
    } else {
        KeLog::Log(GetEngine(), std::string("Can't RemoveBanner : ") + NoInterpreter, KeLogLevel::ERROR);
    }
}

bool KeaSDKCore::IsInterstitialReady(const std::string& adUnit) {
    // Answers false without a log line when there is no interpreter.
    return _moduleInterpreter && _moduleInterpreter->IsInterstitialReady(adUnit);
}

bool KeaSDKCore::IsRewardedVideoReady(const std::string& adUnit) {
    return _moduleInterpreter && _moduleInterpreter->IsRewardedVideoReady(adUnit);
}

void KeaSDKCore::AddRewardDelegate(const std::string& key, RewardDelegate rewardDelegate) {
    if (_moduleInterpreter) {
        _moduleInterpreter->AddRewardDelegate(key, std::move(rewardDelegate));
    } else {
        KeLog::Log(GetEngine(), std::string("Can't AddRewardDelegate : ") + NoInterpreter, KeLogLevel::ERROR);
    }
}

void KeaSDKCore::AnalyticsTrackEvent(const std::string& eventName,
                                     const std::optional<ParameterMap>& parameters,
                                     const std::optional<std::string>& specificNetwork) {
    if (_moduleInterpreter) {
        _moduleInterpreter->AnalyticsTrackEvent(eventName, parameters, specificNetwork);
    } else {
        KeLog::Log(GetEngine(), std::string("Can't TrackEvent : ") + NoInterpreter, KeLogLevel::ERROR);
    }
}

void KeaSDKCore::SetBundleCallback(std::weak_ptr<IBundlePublicCallback> callback) {
    if (_moduleInterpreter) {
        _moduleInterpreter->SetBundleCallbacks(std::move(callback));
    } else {
        KeLog::Log(GetEngine(), "Can't SetBundleCallback : Module Interpreter is null", KeLogLevel::ERROR);
    }
}

// --- Consent ---

void KeaSDKCore::SetProtocol(std::weak_ptr<ConsentLawProtocol> protocol) {
    // Empty when the settings had no factory or this core gave way to another; the protocol is
    // then dropped, not kept for later.
    if (IConsentFeature* consent = _userConsentFeature.Get()) {
        consent->SetProtocol(std::move(protocol));
    } else {
        KeLog::Log(GetEngine(), "Can't SetProtocol : UserConsentFeature is null", KeLogLevel::ERROR);
    }
}

void KeaSDKCore::TriggerOptOut() {
    if (IConsentFeature* consent = _userConsentFeature.Get()) {
        consent->TriggerOptOutPopup();
    } else {
        KeLog::Log(GetEngine(), "Can't OptOut : UserConsentFeature is null", KeLogLevel::ERROR);
    }
}

}  // namespace KeaSDK
