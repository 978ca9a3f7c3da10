#pragma once
// AppTransparencyHandler: the authored data of the tracking-authorisation
// prompt, read from the data asset "KeaSDK/AppTransparencyHandler" when one
// exists ({"defaultPopupMessage": "..."}); the default text otherwise.

#include <string>

#include "core/Resources.h"

namespace KeaSDK {

struct AppTransparencyHandler {
    static constexpr const char* AssetPath = "KeaSDK/AppTransparencyHandler";

    std::string defaultPopupMessage = "Your data will be used to deliver you personalized and relevant ads";

    // The asset's values over the defaults; a missing or unreadable asset
    // (logged) leaves the defaults.
    static AppTransparencyHandler Load(const engine::Resources& resources);
};

}  // namespace KeaSDK
