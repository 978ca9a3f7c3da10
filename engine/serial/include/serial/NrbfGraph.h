#pragma once
// NrbfGraph: the object graph an MS-NRBF stream holds, as plain data.
//
// Reading never makes objects of the types a stream names: classes,
// strings and arrays stay records that the caller checks against the shape
// it expects. Objects are kept by their stream id; a member or element that
// holds an object (written inline or by reference) holds its id.
//
// Arrays keep only the elements the stream wrote: null runs cost nothing, so
// memory follows the stream's size, not the lengths it declares.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "serial/NrbfFormat.h"

namespace engine {

// A member or element value: null, a primitive, or an object by id.
struct NrbfValue {
    enum class Kind { Null, Primitive, Object };
    Kind kind = Kind::Null;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;
    uint64_t bits = 0;  // the primitive's little-endian bytes, zero-extended
    int32_t objectId = 0;

    static NrbfValue Null() { return {}; }
    static NrbfValue Object(int32_t id) { return {Kind::Object, NrbfPrimitiveType::None, 0, id}; }
    static NrbfValue Primitive(NrbfPrimitiveType type, uint64_t bits) {
        return {Kind::Primitive, type, bits, 0};
    }

    bool IsNull() const { return kind == Kind::Null; }
    // The primitive as that type; nullopt for another kind or type.
    std::optional<bool> AsBoolean() const;
    std::optional<int32_t> AsInt32() const;
    std::optional<int32_t> AsObject() const;
};

// Declared type of a class member (MemberTypeInfo).
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className = {};                                 // SystemClass and Class
    int32_t libraryId = 0;                                      // Class

    friend bool operator==(const NrbfMemberType&, const NrbfMemberType&) = default;
};

struct NrbfMemberInfo {
    std::string name;
    NrbfMemberType type;
};

// A class's name, library and members: written once, shared by every object
// of the class in the stream.
struct NrbfClassShape {
    std::string name;
    std::optional<int32_t> libraryId;  // none for system classes
    std::vector<NrbfMemberInfo> members;
};

struct NrbfClass {
    std::shared_ptr<const NrbfClassShape> shape;
    std::vector<NrbfValue> values;  // one per member, in member order

    const std::string& Name() const { return shape->name; }
    const std::optional<int32_t>& LibraryId() const { return shape->libraryId; }
    size_t MemberCount() const { return shape->members.size(); }
    const NrbfMemberInfo& Member(size_t index) const { return shape->members[index]; }
    // The member of that name, or nullopt.
    std::optional<size_t> FindMember(std::string_view memberName) const;
};

struct NrbfString {
    std::string value;  // valid UTF-8
};

struct NrbfArray {
    enum class Kind { Strings, Objects, Primitives };
    Kind kind = Kind::Objects;
    int32_t length = 0;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;  // Primitives
    // Strings and Objects: the elements that are not null, by ascending index.
    std::vector<std::pair<int32_t, NrbfValue>> elements;
    // Primitives: length values of their size, little-endian.
    std::string rawPrimitives;

    // The element at index (null where none was written); nullopt outside 0..length-1.
    std::optional<NrbfValue> At(int32_t index) const;
};

using NrbfObject = std::variant<NrbfClass, NrbfString, NrbfArray>;

struct NrbfGraph {
    int32_t rootId = 0;
    std::map<int32_t, std::string> libraries;
    std::map<int32_t, NrbfObject> objects;

    const NrbfObject* Find(int32_t id) const;
    template <class T>
    const T* FindAs(int32_t id) const {
        const NrbfObject* object = Find(id);
        return object != nullptr ? std::get_if<T>(object) : nullptr;
    }
    // The library name of a class, or nullopt for a system class.
    std::optional<std::string> LibraryOf(const NrbfClass& type) const;
};

}  // namespace engine
