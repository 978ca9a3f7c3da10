/*
 * Builds a .NET Remoting Binary Format stream in a byte buffer, mostly one record per call. The
 * caller keeps the order, which is not checked here: the header first, a library before any class
 * that names it, member values or elements right after their class or array, and the end last.
 * Primitive members are written bare, while other values are records of their own. Numbers of
 * several bytes go through Int32 and strings through Text.
 */
#include "serial/NrbfWriter.h"

#include <cassert>

#include "core/Utf8.h"

namespace engine {

void NrbfWriter::Header(int32_t rootId, int32_t headerId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // major version
    Int32(0);  // minor version
}

void NrbfWriter::Library(int32_t libraryId, std::string_view name) {
    Record(NrbfRecordType::BinaryLibrary);
    Int32(libraryId);
    Text(name);
}

void NrbfWriter::ClassWithMembersAndTypes(int32_t objectId, std::string_view name,
                                          const std::vector<NrbfMemberInfo>& members,
                                          std::optional<int32_t> libraryId) {
    // The optional library decides both the record type and the trailing id below, and the two
    // must agree for the stream to be readable.
    Record(libraryId ? NrbfRecordType::ClassWithMembersAndTypes
                     : NrbfRecordType::SystemClassWithMembersAndTypes);
    Int32(objectId);
    Text(name);
    Int32(static_cast<int32_t>(members.size()));
    for (const NrbfMemberInfo& member : members) {
        Text(member.name);
    }
    // Type bytes and their extra data go out in separate passes, because the format lists all of
    // the first before any of the second.
    for (const NrbfMemberInfo& member : members) {
        Byte(static_cast<uint8_t>(member.type.binaryType));
    }
    for (const NrbfMemberInfo& member : members) {
        switch (member.type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(member.type.primitiveType));
                break;
            case NrbfBinaryType::SystemClass:
                Text(member.type.className);
                break;
            case NrbfBinaryType::Class:
                Text(member.type.className);
                Int32(member.type.libraryId);
                break;
            default:
                break;
        }
    }
    if (libraryId) {
        Int32(*libraryId);
    }
}

void NrbfWriter::String(int32_t objectId, std::string_view value) {
    Record(NrbfRecordType::BinaryObjectString);
    Int32(objectId);
    Text(value);
}

void NrbfWriter::Reference(int32_t objectId) {
    Record(NrbfRecordType::MemberReference);
    Int32(objectId);
}

void NrbfWriter::Null() {
    Record(NrbfRecordType::ObjectNull);
}

// For array elements only, as NrbfReader refuses runs in class members. The shortest form is
// chosen: 1 null takes one byte, 2 to 255 take two, and 256 or more take five. A count of zero
// writes nothing, since an empty run would not read back.
void NrbfWriter::Nulls(int32_t count) {
    if (count <= 0) {
        return;
    }
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Record(NrbfRecordType::ObjectNullMultiple256);
        Byte(static_cast<uint8_t>(count));
    } else {
        Record(NrbfRecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void NrbfWriter::Boolean(bool value) {
    Byte(value ? 1 : 0);
}

// Little-endian: 300 becomes 2C 01 00 00. Shifting the unsigned bits also gives the right bytes
// for negative values.
void NrbfWriter::Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        Byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

// The length counts nulls too, so the elements written next, runs included, must add up to it
// exactly.
void NrbfWriter::ArraySingleString(int32_t objectId, int32_t length) {
    Record(NrbfRecordType::ArraySingleString);
    Int32(objectId);
    Int32(length);
}

void NrbfWriter::ArraySingleObject(int32_t objectId, int32_t length) {
    Record(NrbfRecordType::ArraySingleObject);
    Int32(objectId);
    Int32(length);
}

// The elements follow as bare values, with no record byte between them.
void NrbfWriter::ArraySinglePrimitive(int32_t objectId, int32_t length, NrbfPrimitiveType type) {
    Record(NrbfRecordType::ArraySinglePrimitive);
    Int32(objectId);
    Int32(length);
    Byte(static_cast<uint8_t>(type));
}

void NrbfWriter::End() {
    Record(NrbfRecordType::MessageEnd);
}

void NrbfWriter::Text(std::string_view raw) {
    // Bad UTF-8 is written as U+FFFD, so that every stream written reads back.
    const std::string text = utf8::Repair(raw);
    assert(text.size() <= 0x7FFFFFFF && "a stream string holds at most 2^31-1 bytes");
    // Measured after the repair, which can change the number of bytes.
    auto length = static_cast<uint32_t>(text.size());
    // Seven bits at a time, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02. The body runs at least once, so an empty string still writes its single 0 byte.
    do {
        uint8_t byte = length & 0x7F;
        length >>= 7;
        if (length != 0) {
            byte |= 0x80;
        }
        Byte(byte);
    } while (length != 0);
    _bytes.append(text);
}

}  // namespace engine
