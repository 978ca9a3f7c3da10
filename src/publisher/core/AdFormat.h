#pragma once
// Ad formats and banner positions shared by the core and the ads module.

namespace KeaSDK {

enum class AdFormat { INTER = 0, RV = 1, BANNER = 2 };

enum class BannerPosition {
    TOP = 0,
    TOPLEFT = 1,
    TOPRIGHT = 2,
    CENTER = 3,
    BOTTOM = 4,
    BOTTOMLEFT = 5,
    BOTTOMRIGHT = 6
};

}  // namespace KeaSDK
