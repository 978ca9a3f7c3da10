/*
 * Turns keys into names and back, giving no key for a name that resolves to Key::Count.
 */
#include "rawinput/Key.h"

#include "core/EnumName.h"

namespace engine {

std::string KeyName(Key key) {
    return EnumName(key);
}

std::optional<Key> KeyFromName(std::string_view name) {
    std::optional<Key> key = EnumFromName<Key>(name);
    if (key == Key::Count) {
        return std::nullopt;
    }
    return key;
}

}  // namespace engine
