#include "sdk_standins/BindSdkStandIns.h"

#include <memory>

#include "core/Log.h"
#include "sdk/OutsideServices.h"
#include "sdk_standins/FacebookSdkStandIn.h"
#include "sdk_standins/StandInJournal.h"
#include "sdk_standins/TenjinSdkStandIn.h"
#include "sdk_standins/TrackingAuthorizationStandIn.h"

namespace engine {

SdkStandIns BindSdkStandIns(Engine& engine) {
    auto facebook = std::make_unique<FacebookSdkStandIn>(engine);
    auto tenjin = std::make_unique<TenjinSdkStandIn>(engine);
    auto tracking = std::make_unique<TrackingAuthorizationStandIn>(engine);
    // Taken before the moves below empty the pointers. The objects themselves do not move, so
    // these references hold for as long as the bindings do.
    SdkStandIns standIns{*facebook, *tenjin, *tracking};
    OutsideServices& services = OutsideServices::Of(engine);
    services.Bind(std::move(facebook));
    services.Bind(std::move(tenjin));
    services.Bind(std::move(tracking));
    // The run log names these SDKs as if they were there: say where their calls go.
    Log::Info(
        "Outside SDK calls (Facebook, Tenjin, tracking authorisation) go to local stand-ins "
        "(nothing leaves the machine); their journals are in " +
        StandInJournal::FolderOf(engine).string());
    return standIns;
}

}  // namespace engine
