/*
 * Keeps module consents as a flat list searched linearly from the front. Entries get in through
 * Set, from the initializer-list constructor too, so an identifier occurs at most once and a
 * changed consent keeps its place in the order.
 */
#include "publisher/consent/ConsentData.h"

#include <algorithm>

namespace KeaSDK {

ModuleConsents::ModuleConsents(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Set(entry.first, entry.second);
    }
}

void ModuleConsents::Set(std::string_view identifier, bool consent) {
    for (Entry& entry : _entries) {
        if (entry.first == identifier) {
            entry.second = consent;
            return;
        }
    }
    _entries.emplace_back(std::string(identifier), consent);
}

std::optional<bool> ModuleConsents::Find(std::string_view identifier) const {
    for (const Entry& entry : _entries) {
        if (entry.first == identifier) {
            return entry.second;
        }
    }
    return std::nullopt;
}

// True only when an entry was there; the others keep their order.
bool ModuleConsents::Remove(std::string_view identifier) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == identifier; }) > 0;
}

void ModuleConsents::SetAll(bool consent) {
    for (Entry& entry : _entries) {
        entry.second = consent;
    }
}

}  // namespace KeaSDK
