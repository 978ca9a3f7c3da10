/*
 * Picks one attribution adapter at Awake and lets consent decide when it starts and whether events
 * reach it. ConsentUpdate stores the latest answer and either tries to start the adapter or, once
 * started, passes on a refusal. TrackEvent reads the same stored answer for each event. Awake has
 * to run before the first grant, or there is no adapter to start.
 */
#include "publisher/acquisition/AcquisitionModule.h"

#include "core/TextForm.h"
#include "core/TypeName.h"
#include "publisher/core/KeLog.h"

namespace KeaSDK::AcquisitionModule {

AcquisitionModule::AcquisitionModule(std::vector<AcquisitionSDKType> sdkTypes)
    : _sdkTypes(std::move(sdkTypes)) {}

AcquisitionModule::~AcquisitionModule() = default;

ModuleType AcquisitionModule::Registration(std::vector<AcquisitionSDKType> sdkTypes) {
    return ModuleType::Of<AcquisitionModule>(MainModule::Acquisition, std::move(sdkTypes));
}

void AcquisitionModule::Log(const std::string& text, KeLogLevel level) const {
    KeLog::Log(GetEngine(), text, level);
}

// Takes the first concrete type in the list and ignores the rest, so list order decides which
// service is used. The adapter is only constructed here, not started.
void AcquisitionModule::Awake() {
    SetIdentifier("Acquisition");
    if (_sdkTypes.empty()) {
        Log("No acquisition SDK detected", KeLogLevel::WARNING);
        return;
    }
    Log("At least one acquisition SDK detected and number of acquisition = " +
            std::to_string(_sdkTypes.size()),
        KeLogLevel::DEBUG);
    const std::string abstractSDK = engine::TypeName<AcquisitionSDK>();
    for (const AcquisitionSDKType& type : _sdkTypes) {
        // The abstract base cannot be instantiated. If the list held nothing else, the adapter
        // would stay null, which the later methods check for.
        if (type.typeName == abstractSDK) {
            continue;
        }
        Log("Found " + engine::BareName(type.typeName) + ", instantiating it", KeLogLevel::DEBUG);
        _acquisitionSDK = type.make(GetEngine());
        return;
    }
}

// For the sequence refuse, grant, refuse: the first only logs a warning in TryInitialize, the
// second starts the adapter, the third opts it out.
void AcquisitionModule::ConsentUpdate(bool status) {
    _consentStatut = status;
    Log("Acquisition Module : Consent is " + engine::ToText(status) + " before SDK Initialisation",
        KeLogLevel::INFOS);
    if (!_isInit) {
        TryInitialize();
    } else if (!status) {
        // No null check is needed: _isInit becomes true only after TryInitialize has found an
        // adapter.
        _acquisitionSDK->OptOutSDK();
    }
}

void AcquisitionModule::TryInitialize() {
    Log("Try Initialize Acquisition SDK : Consent Status = " + engine::ToText(_consentStatut),
        KeLogLevel::DEBUG);
    if (!_consentStatut) {
        Log("Acquisition SDK not initialize because module does not have consent", KeLogLevel::WARNING);
        return;
    }
    if (!_acquisitionSDK) {
        Log("Acquisition Module initialization failed : AcquisitionSDK is null", KeLogLevel::WARNING);
        return;
    }
    // The holder must be set before InitSDK, where the adapter may look up its key.
    _acquisitionSDK->SetIDHolder(CoreIDHolder());
    _acquisitionSDK->InitSDK();
    _isInit = true;
    Log("Acquisition Module is initialized", KeLogLevel::INFOS);
}

void AcquisitionModule::TrackEvent(const std::string& eventName, const StringMap& parameters) {
    if (!_acquisitionSDK) {
        Log("Acquisition Module Tracking failed : AcquisitionSDK is null", KeLogLevel::WARNING);
        return;
    }
    // Events are dropped here, not queued, so a later grant does not bring them back.
    if (!_consentStatut) {
        Log("Event not tracked because module does not have consent.", KeLogLevel::WARNING);
        return;
    }
    _acquisitionSDK->TrackEvent(eventName, parameters);
}

}  // namespace KeaSDK::AcquisitionModule
