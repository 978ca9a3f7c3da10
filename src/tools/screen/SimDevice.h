#pragma once
// SimDevice: the devices the safe-area simulator cycles through, and the
// safe areas of the devices the fitter knows, each a portrait and a landscape
// rectangle in fractions of the screen (x, y, width, height from the lower
// left).

#include <cstdint>

#include "math/Types.h"

namespace Core::Tools {

enum class SimDevice : int32_t { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

inline constexpr SimDevice AllSimDevices[] = {SimDevice::None, SimDevice::iPhoneX, SimDevice::iPhoneXsMax,
                                              SimDevice::Pixel3XL_LSL, SimDevice::Pixel3XL_LSR};

struct NsaPair {
    engine::Rect portrait;
    engine::Rect landscape;
    friend bool operator==(const NsaPair&, const NsaPair&) = default;
};

inline constexpr NsaPair NSA_iPhoneX{{0, 102.0f / 2436, 1, 2202.0f / 2436},
                                     {132.0f / 2436, 63.0f / 1125, 2172.0f / 2436, 1062.0f / 1125}};
inline constexpr NsaPair NSA_iPhoneXsMax{{0, 102.0f / 2688, 1, 2454.0f / 2688},
                                         {132.0f / 2688, 63.0f / 1242, 2424.0f / 2688, 1179.0f / 1242}};
inline constexpr NsaPair NSA_Pixel3XL_LSL{{0, 0, 1, 2789.0f / 2960}, {0, 0, 2789.0f / 2960, 1}};
inline constexpr NsaPair NSA_Pixel3XL_LSR{{0, 0, 1, 2789.0f / 2960}, {171.0f / 2960, 0, 2789.0f / 2960, 1}};

}  // namespace Core::Tools
