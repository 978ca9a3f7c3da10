/*
 * Turns 24-bit hex codes into colours at compile time and keeps the results as named constants, so
 * models and the preview draw on one set. The values are in screen space and opaque; the glTF
 * writer converts them to linear light when it stores them, so they must not be converted here as
 * well.
 */
#pragma once
// The game's colours, as the screen shows them: the sea, sky, woods, sail
// cream, gold and paints of the art direction, and a few warm tones between.

#include <cstdint>

#include "math/Types.h"

namespace shipwright {

// Red is the top byte, and bits above the lowest 24 are dropped. 0x2480AA splits into 36, 128 and
// 170, which gives about 0.141, 0.502 and 0.667.
constexpr engine::Color Hex(uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

namespace Palette {
inline constexpr engine::Color SeaDeep = Hex(0x165E8A);
inline constexpr engine::Color Sea = Hex(0x2480AA);
inline constexpr engine::Color Sky = Hex(0x96CDEB);
inline constexpr engine::Color Wood = Hex(0x966034);
inline constexpr engine::Color WoodDark = Hex(0x704424);
inline constexpr engine::Color WoodLight = Hex(0xC08A52);
inline constexpr engine::Color Deck = Hex(0xD9A86C);
inline constexpr engine::Color Hull = Hex(0x5A3620);
inline constexpr engine::Color Sail = Hex(0xF5ECD6);
inline constexpr engine::Color SailShade = Hex(0xE4D6B4);
inline constexpr engine::Color Gold = Hex(0xF6C440);
inline constexpr engine::Color GoldDark = Hex(0xC8922A);
inline constexpr engine::Color Ink = Hex(0x202430);
inline constexpr engine::Color Paper = Hex(0xFDF6E4);
inline constexpr engine::Color Green = Hex(0x56B25C);
inline constexpr engine::Color Red = Hex(0xD45446);
inline constexpr engine::Color RedDark = Hex(0x9C3328);
inline constexpr engine::Color Iron = Hex(0x3C4048);
inline constexpr engine::Color Steel = Hex(0x9AA4AE);
inline constexpr engine::Color Rope = Hex(0xC9A46A);
inline constexpr engine::Color Sand = Hex(0xF0D79A);
inline constexpr engine::Color Grass = Hex(0x6DBE5A);
inline constexpr engine::Color Leaf = Hex(0x3E9A4E);
inline constexpr engine::Color Rock = Hex(0x8C8A86);
inline constexpr engine::Color RockDark = Hex(0x6A6864);
inline constexpr engine::Color Skin = Hex(0xF2B98A);
inline constexpr engine::Color Glow = Hex(0xFFE08A);
// Every channel is already at its limit, so Shade can only darken this one.
inline constexpr engine::Color Cloud = Hex(0xFFFFFF);
inline constexpr engine::Color Copper = Hex(0xB8683A);
}  // namespace Palette

}  // namespace shipwright
