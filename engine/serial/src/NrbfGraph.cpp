/*
 * Lookups over a graph that has already been read: typed access to values, members by name, array
 * elements by index and objects by id. A wrong kind or unknown key yields nullopt or a null
 * pointer, so callers can test a graph's shape step by step.
 */
#include "serial/NrbfGraph.h"

#include <algorithm>

namespace engine {

std::optional<bool> NrbfValue::AsBoolean() const {
    if (kind != Kind::Primitive || primitiveType != NrbfPrimitiveType::Boolean) {
        return std::nullopt;
    }
    return bits != 0;
}

std::optional<int32_t> NrbfValue::AsInt32() const {
    if (kind != Kind::Primitive || primitiveType != NrbfPrimitiveType::Int32) {
        return std::nullopt;
    }
    // The bits are zero-extended, so -1 is held as 0xFFFFFFFF; narrowing through uint32_t restores
    // the sign.
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

std::optional<int32_t> NrbfValue::AsObject() const {
    if (kind != Kind::Object) {
        return std::nullopt;
    }
    return objectId;
}

// With duplicate names the first member wins.
std::optional<size_t> NrbfClass::FindMember(std::string_view memberName) const {
    for (size_t i = 0; i < shape->members.size(); ++i) {
        if (shape->members[i].name == memberName) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<NrbfValue> NrbfArray::At(int32_t index) const {
    if (index < 0 || index >= length) {
        return std::nullopt;
    }
    if (kind == Kind::Primitives) {
        const int size = NrbfPrimitiveSize(primitiveType);
        uint64_t bits = 0;
        for (int i = 0; i < size; ++i) {
            // Element 2 of an Int32 array occupies bytes 8 to 11. Shifting byte i by 8 * i gives
            // the same result on any host byte order.
            const auto byte = static_cast<uint8_t>(rawPrimitives[static_cast<size_t>(index) * size + i]);
            bits |= static_cast<uint64_t>(byte) << (8 * i);
        }
        return NrbfValue::Primitive(primitiveType, bits);
    }
    // The binary search relies on elements being in ascending index order. An index in range but
    // not stored is a null element, not nullopt.
    auto found = std::lower_bound(elements.begin(), elements.end(), index,
                                  [](const auto& element, int32_t i) { return element.first < i; });
    if (found != elements.end() && found->first == index) {
        return found->second;
    }
    return NrbfValue::Null();
}

const NrbfObject* NrbfGraph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

std::optional<std::string> NrbfGraph::LibraryOf(const NrbfClass& type) const {
    if (!type.LibraryId()) {
        return std::nullopt;
    }
    // A library id with no entry also gives nullopt, just as a system class does.
    auto it = libraries.find(*type.LibraryId());
    return it == libraries.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace engine
