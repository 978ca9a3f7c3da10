/*
 * Builds a snapshot of consent and interpreter state by asking the engine's active core afresh on
 * each call.
 */
#include "publisher/core/PublisherState.h"

#include "publisher/core/KeaSDKCore.h"

namespace KeaSDK {

nlohmann::json PublisherState(engine::Engine& engine) {
    nlohmann::json modules = nlohmann::json::object();
    KeaSDKCore* core = KeaSDKCore::Instance(engine);
    if (core != nullptr) {
        for (const auto& handle : core->ConsentModules()) {
            if (const ModuleWithConsent* module = handle.Get()) {
                // Modules already gone are skipped; of two with the same identifier, the later
                // one's consent stays.
                modules[module->Identifier()] = module->ConsentStatut();
            }
        }
    }
    return {{"modules", modules}, {"interpreter", core != nullptr && core->Interpreter() != nullptr}};
}

}  // namespace KeaSDK
