#pragma once
// CoreWorld: a headless engine with a resource folder holding a KeIDHolder
// asset, and a scene 0 with an identifier store ("IDs") and a KeaSDKCore
// ("KeaSDK") made from the given module table, with the consent features
// unless the settings bring their own; the outside services are the stand-ins.

#include <memory>

#include "IDAsset.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "publisher/consent/ConsentFeatures.h"
#include "publisher/core/IDHolders.h"
#include "publisher/core/KeaSDKCore.h"
#include "sdk_standins/BindSdkStandIns.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace publisher_testing {

struct CoreWorld {
    testing_support::TempFolder resources;
    std::unique_ptr<testing_support::TestEngine> engine;
    KeaSDK::IDHolderManager* ids = nullptr;
    KeaSDK::KeaSDKCore* core = nullptr;

    explicit CoreWorld(KeaSDK::ModuleTypes modules, KeaSDK::KeaSDKCoreSettings settings = {},
                       bool writeAsset = true) {
        if (writeAsset) {
            WriteIDAsset(resources.Path());
        }
        engine = std::make_unique<testing_support::TestEngine>(resources.Path());
        engine::BindSdkStandIns(engine->Get());
        engine->LoadScene([&](engine::Scene& scene) {
            ids = &scene.CreateRoot("IDs").AddComponent<KeaSDK::IDHolderManager>();
            settings.iDHolder = ids;
            settings.moduleTypes = std::move(modules);
            if (!settings.addConsentFeatures) {
                settings.addConsentFeatures = KeaSDK::AddConsentFeatures;
            }
            core = &scene.CreateRoot("KeaSDK").AddComponent<KeaSDK::KeaSDKCore>(std::move(settings));
        });
    }

    engine::Engine& Engine() { return engine->Get(); }

    template <class T>
    T* Module() const {
        for (const auto& module : core->Modules()) {
            if (auto* found = dynamic_cast<T*>(module.Get())) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace publisher_testing
