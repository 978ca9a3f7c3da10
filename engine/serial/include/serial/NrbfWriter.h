#pragma once
// NrbfWriter: writes an MS-NRBF binary object stream record by record.
//
// The caller writes the records of its object graph in stream order:
//   Header(root) · Library · class records with their member values in
//   member order (primitives raw, other values as String, Reference or Null
//   records) · the referenced objects · End.
// The writer only encodes; the caller owns the graph's shape and ids.
// Strings are written as UTF-8, bad bytes as U+FFFD (core/Utf8.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serial/NrbfFormat.h"
#include "serial/NrbfGraph.h"

namespace engine {

class NrbfWriter {
  public:
    void Header(int32_t rootId, int32_t headerId = -1);
    void Library(int32_t libraryId, std::string_view name);
    // A class with its member names and types; its member values follow.
    // With a library id: ClassWithMembersAndTypes; without: the system form.
    void ClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                  const std::vector<NrbfMemberInfo>& members,
                                  std::optional<int32_t> libraryId);

    // --- Values ---
    void String(int32_t objectId, std::string_view value);  // BinaryObjectString
    void Reference(int32_t objectId);                       // MemberReference
    void Null();                                            // ObjectNull
    // count nulls in an array, in the shortest form.
    void Nulls(int32_t count);
    // Raw primitives, as class members of primitive type and array elements.
    void Boolean(bool value);
    void Int32(int32_t value);

    // --- Arrays; their elements follow ---
    void ArraySingleString(int32_t objectId, int32_t length);
    void ArraySingleObject(int32_t objectId, int32_t length);
    void ArraySinglePrimitive(int32_t objectId, int32_t length, NrbfPrimitiveType type);

    void End();

    const std::string& Bytes() const { return _bytes; }
    std::string Take() { return std::move(_bytes); }

  private:
    void Byte(uint8_t value) { _bytes.push_back(static_cast<char>(value)); }
    void Record(NrbfRecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Text(std::string_view text);  // LengthPrefixedString

    std::string _bytes;
};

}  // namespace engine
