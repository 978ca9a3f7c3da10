#pragma once
// The interface's colours (docs: the art direction's palette).

#include "interface/Element.h"

namespace content::ui::palette {

inline engine::Color Ink() {
    return Hex(0x202430);
}
inline engine::Color InkSoft() {
    return Hex(0x4A5060);
}
inline engine::Color Paper() {
    return Hex(0xFDF6E4);
}
inline engine::Color Gold() {
    return Hex(0xF6C440);
}
inline engine::Color Go() {
    return Hex(0x56B25C);
}
inline engine::Color Shade() {
    return Hex(0x0B1A2A, 0);
}

}  // namespace content::ui::palette
