/*
 * Parses a .NET Remoting Binary Format stream into a graph of objects keyed by id. ReadNrbf runs
 * one Parser over the bytes; Run reads the header, then top-level records up to the message end,
 * with nested values read by recursion between ObjectRecord and ValueRecord. All reads share the
 * cursor _at and check the bytes left before moving it. References may name objects that come
 * later, so they are queued and checked by Resolve once the whole stream is read. A broken rule
 * throws ReadFailure, which ReadNrbf turns into an error text with a byte offset.
 */
#include "serial/NrbfReader.h"

#include <limits>
#include <memory>
#include <utility>

#include "core/Utf8.h"

// Sections: byte reading; value positions; records; the whole stream.

namespace engine {

namespace {

// Thrown by Fail and caught only in ReadNrbf, so parsing code can give up at any depth without
// handing errors back. The offset counts from the start of the stream.
struct ReadFailure {
    std::string what;
    size_t at;
};

// What a member or element may hold, from its declared type.
// Class and PrimitiveArray positions point at the declared type, which lives
// in a shape kept by the graph (or the parser), so a position is cheap to copy.
struct Position {
    enum class Kind { String, Object, Class, StringArray, PrimitiveArray };
    Kind kind = Kind::Object;
    // Stays null for the elements of ArraySingleString and ArraySingleObject; Check reads it only
    // for the Class and PrimitiveArray kinds, which PositionFor sets together with the type.
    const NrbfMemberType* type = nullptr;
};

// Good for one Run, which moves the graph out. It holds a view of the bytes and a reference to the
// limits, so both must outlive it.
class Parser {
  public:
    Parser(std::string_view bytes, const NrbfLimits& limits) : _bytes(bytes), _limits(limits) {}

    NrbfGraph Run() {
        if (_bytes.size() > _limits.maxBytes) {
            Fail("stream is longer than " + std::to_string(_limits.maxBytes) + " bytes");
        }
        // The type byte is already consumed when this fails, hence the explicit offset 0.
        if (RecordType() != NrbfRecordType::SerializedStreamHeader) {
            Fail("stream does not start with a stream header", 0);
        }
        _graph.rootId = Id("root id");
        I32();  // header id: any value
        // The major version is read first and the minor second; || keeps that order and skips the
        // second read if the first already fails.
        if (I32() != 1 || I32() != 0) {
            Fail("stream version is not 1.0");
        }
        while (true) {
            // Taken before the type byte is read, so that errors point at the start of the record.
            const size_t at = _at;
            const NrbfRecordType type = RecordType();
            if (type == NrbfRecordType::MessageEnd) {
                break;
            }
            if (type == NrbfRecordType::BinaryLibrary) {
                Library();
                continue;
            }
            // Nulls, references and a second header end here: they are known record types but
            // define no object.
            if (!IsObjectRecord(type)) {
                Fail("record " + std::to_string(static_cast<int>(type)) + " cannot stand at the top level",
                     at);
            }
            // The returned id is not needed, since the object is already in the graph. Top-level
            // objects have depth 0.
            ObjectRecord(type, at, 0);
        }
        if (_at != _bytes.size()) {
            Fail("bytes after the message end");
        }
        // Must run before the graph is moved out, because it looks objects up there.
        Resolve();
        return std::move(_graph);
    }

  private:
    // --- Byte reading ---

    [[noreturn]] void Fail(std::string what) const { throw ReadFailure{std::move(what), _at}; }
    [[noreturn]] void Fail(std::string what, size_t at) const { throw ReadFailure{std::move(what), at}; }

    size_t Remaining() const { return _bytes.size() - _at; }
    // Compares with what is left instead of adding to _at, so a huge count cannot overflow. The
    // subtraction in Remaining cannot wrap either, as _at never passes the end.
    void Need(size_t count) const {
        if (count > Remaining()) {
            Fail("stream ends inside a record");
        }
    }
    uint8_t U8() {
        Need(1);
        return static_cast<uint8_t>(_bytes[_at++]);
    }
    // Little-endian: the bytes 2C 01 read with size 2 give 0x012C, which is 300. The inner cast to
    // uint8_t keeps a byte such as 0xFF from being sign-extended over the higher bits. The size
    // must be at most 8, the width of the result.
    uint64_t Fixed(int size) {
        Need(static_cast<size_t>(size));
        uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= static_cast<uint64_t>(static_cast<uint8_t>(_bytes[_at++])) << (8 * i);
        }
        return value;
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Fixed(4))); }
    // Only 0 is refused; negative ids pass. The text names the field for the error message.
    int32_t Id(const char* what) {
        const int32_t id = I32();
        if (id == 0) {
            Fail(std::string(what) + " is 0");
        }
        return id;
    }
    // Zero is a valid count. Callers cast the result to size_t, where a negative number would
    // become an enormous one.
    int32_t Count(const char* what) {
        const int32_t count = I32();
        if (count < 0) {
            Fail(std::string(what) + " is negative");
        }
        return count;
    }
    // LengthPrefixedString: a 7-bit encoded length, then UTF-8 bytes.
    std::string Text() {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t byte = U8();
            // Four bytes have given 28 bits, so the fifth may add only three more to stay within
            // 31. The mask covers its continuation bit too, which ends the loop here at the
            // latest.
            if (i == 4 && (byte & 0xF8) != 0) {
                Fail("string length does not fit 31 bits");
            }
            // Lower groups come first: AC 02 gives 0x2C plus 2 << 7, so 44 + 256 = 300.
            length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        Need(length);
        std::string text(_bytes.substr(_at, length));
        if (!utf8::IsValid(text)) {
            Fail("string is not UTF-8");
        }
        // The cursor moves only after the check, so a UTF-8 error is reported at the first byte of
        // the text, after its length.
        _at += length;
        return text;
    }
    // Passing here means only that the number is a known one. Whether the record may stand at this
    // place is for the caller to decide.
    NrbfRecordType RecordType() {
        const size_t at = _at;
        const uint8_t type = U8();
        if (type > 22 || (type > 17 && type < 21)) {
            Fail("unknown record type " + std::to_string(type), at);
        }
        return static_cast<NrbfRecordType>(type);
    }
    NrbfPrimitiveType PrimitiveType() {
        const size_t at = _at;
        const auto type = static_cast<NrbfPrimitiveType>(U8());
        // A size of 0 marks a type this reader does not take. Letting one through would make
        // PrimitiveArray need zero bytes for an array of any length.
        if (NrbfPrimitiveSize(type) == 0) {
            Fail("primitive type " + std::to_string(static_cast<int>(type)) + " is not read", at);
        }
        return type;
    }
    // Keeps the value as raw bits and leaves signed and floating-point meaning to the NrbfValue.
    // The type must have come through PrimitiveType, which guarantees a size above 0.
    NrbfValue PrimitiveValue(NrbfPrimitiveType type) {
        const size_t at = _at;
        const uint64_t bits = Fixed(NrbfPrimitiveSize(type));
        if (type == NrbfPrimitiveType::Boolean && bits > 1) {
            Fail("boolean is neither 0 nor 1", at);
        }
        return NrbfValue::Primitive(type, bits);
    }

    // --- Value positions ---

    static bool IsObjectRecord(NrbfRecordType type) {
        switch (type) {
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
            case NrbfRecordType::BinaryObjectString:
            case NrbfRecordType::BinaryArray:
            case NrbfRecordType::ArraySinglePrimitive:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }
    static bool IsClassRecord(NrbfRecordType type) {
        return type == NrbfRecordType::ClassWithId ||
               type == NrbfRecordType::SystemClassWithMembersAndTypes ||
               type == NrbfRecordType::ClassWithMembersAndTypes;
    }
    static bool IsArrayRecord(NrbfRecordType type) {
        return type == NrbfRecordType::BinaryArray || type == NrbfRecordType::ArraySinglePrimitive ||
               type == NrbfRecordType::ArraySingleObject || type == NrbfRecordType::ArraySingleString;
    }

    // The position keeps the address of the type, and a queued reference holds on to it until
    // Resolve, so the type must neither move nor die before then. Primitive lands in the default
    // case: ClassRecord reads primitive members before asking for a position, and ElementArray
    // refuses primitive elements.
    Position PositionFor(const NrbfMemberType& type, size_t at) const {
        Position p;
        p.type = &type;
        switch (type.binaryType) {
            case NrbfBinaryType::String:
                p.kind = Position::Kind::String;
                break;
            case NrbfBinaryType::Object:
                p.kind = Position::Kind::Object;
                break;
            case NrbfBinaryType::SystemClass:
            case NrbfBinaryType::Class:
                p.kind = Position::Kind::Class;
                break;
            case NrbfBinaryType::StringArray:
                p.kind = Position::Kind::StringArray;
                break;
            case NrbfBinaryType::PrimitiveArray:
                p.kind = Position::Kind::PrimitiveArray;
                break;
            default:
                Fail("member type " + std::to_string(static_cast<int>(type.binaryType)) + " is not read", at);
        }
        return p;
    }

    // Whether a record may stand where a value of this position is due.
    static bool Allowed(const Position& p, NrbfRecordType type) {
        switch (p.kind) {
            case Position::Kind::String:
                return type == NrbfRecordType::BinaryObjectString;
            case Position::Kind::Object:
                // A primitive with its own type byte is a boxed value, which only a member or
                // element declared as Object can hold.
                return IsObjectRecord(type) || type == NrbfRecordType::MemberPrimitiveTyped;
            case Position::Kind::Class:
                return IsClassRecord(type);
            case Position::Kind::StringArray:
                // A BinaryArray may hold something other than strings; Check finds that out once
                // the array has been read.
                return type == NrbfRecordType::ArraySingleString || type == NrbfRecordType::BinaryArray;
            case Position::Kind::PrimitiveArray:
                return type == NrbfRecordType::ArraySinglePrimitive;
        }
        return false;
    }

    // One value record (after any libraries it needs). Null runs are the
    // caller's: they are only read as array elements.
    NrbfValue ValueRecord(const Position& p, NrbfRecordType type, size_t at, int depth) {
        // Null fits every kind of position, so it is taken before Allowed is asked.
        if (type == NrbfRecordType::ObjectNull) {
            return NrbfValue::Null();
        }
        // The object may not have been read yet, so its existence and type are left to Resolve.
        // The position and offset are queued with the id for that check and its error message.
        if (type == NrbfRecordType::MemberReference) {
            const int32_t id = Id("reference");
            _references.push_back({id, p, at});
            return NrbfValue::Object(id);
        }
        // A first test on the record type alone, made before its content is parsed. Check below
        // compares the actual class name, library or element type.
        if (!Allowed(p, type)) {
            Fail("record " + std::to_string(static_cast<int>(type)) + " cannot stand for this value", at);
        }
        // A boxed primitive has no object id: it becomes a plain value and adds nothing to the
        // graph.
        if (type == NrbfRecordType::MemberPrimitiveTyped) {
            const NrbfPrimitiveType primitive = PrimitiveType();
            return PrimitiveValue(primitive);
        }
        // Each level of nesting costs one depth: with a maxDepth of 2, a top-level object may hold
        // an object that holds another, and a fourth level fails. References do not count, as they
        // cause no recursion.
        const int32_t id = ObjectRecord(type, at, depth + 1);
        Check(id, p, at);
        return NrbfValue::Object(id);
    }

    // A library may be defined right before the nested class that names it, and KnownLibrary needs
    // it registered by then. The caller takes its offset before this call, so with libraries
    // present it points at the first of them.
    NrbfRecordType RecordTypeAfterLibraries() {
        NrbfRecordType type = RecordType();
        while (type == NrbfRecordType::BinaryLibrary) {
            Library();
            type = RecordType();
        }
        return type;
    }

    // Does the object match what its position expects?
    void Check(int32_t id, const Position& p, size_t at) const {
        const NrbfObject* object = _graph.Find(id);
        // Only a queued reference can get here, since ValueRecord checks objects it has just
        // added.
        if (object == nullptr) {
            Fail("reference to object " + std::to_string(id) + ", which the stream does not hold", at);
        }
        bool fits = true;
        switch (p.kind) {
            case Position::Kind::Object:
                break;
            case Position::Kind::String:
                fits = std::holds_alternative<NrbfString>(*object);
                break;
            case Position::Kind::Class: {
                const auto* type = std::get_if<NrbfClass>(object);
                // The name must match exactly, with no regard to inheritance. A system class must
                // have no library; a user class must have the same library id, and an object
                // without a library never equals one.
                fits = type != nullptr && type->Name() == p.type->className &&
                       (p.type->binaryType == NrbfBinaryType::SystemClass
                            ? !type->LibraryId()
                            : type->LibraryId() == p.type->libraryId);
                break;
            }
            case Position::Kind::StringArray: {
                const auto* array = std::get_if<NrbfArray>(object);
                // ElementArray sets this kind for ArraySingleString and for a BinaryArray of
                // strings alike, so both forms fit.
                fits = array != nullptr && array->kind == NrbfArray::Kind::Strings;
                break;
            }
            case Position::Kind::PrimitiveArray: {
                const auto* array = std::get_if<NrbfArray>(object);
                fits = array != nullptr && array->kind == NrbfArray::Kind::Primitives &&
                       array->primitiveType == p.type->primitiveType;
                break;
            }
        }
        if (!fits) {
            Fail("object " + std::to_string(id) + " is not of its member's type", at);
        }
    }

    // --- Records ---

    void Library() {
        const int32_t id = Id("library id");
        std::string name = Text();
        // emplace leaves an existing entry alone and reports false, so a repeated id fails instead
        // of replacing the first name.
        if (!_graph.libraries.emplace(id, std::move(name)).second) {
            Fail("library " + std::to_string(id) + " is defined twice");
        }
    }

    // The limit is tested before inserting, so the graph never holds more than maxObjects. Strings
    // and arrays count as objects; nulls and boxed primitives do not.
    void AddObject(int32_t id, NrbfObject object, size_t at) {
        if (_graph.objects.size() >= _limits.maxObjects) {
            Fail("more than " + std::to_string(_limits.maxObjects) + " objects", at);
        }
        if (!_graph.objects.emplace(id, std::move(object)).second) {
            Fail("object id " + std::to_string(id) + " is used twice", at);
        }
    }

    // Expects the type byte to be consumed already, with at pointing to it. On return the object
    // stands in the graph under the returned id, its members or elements filled in.
    int32_t ObjectRecord(NrbfRecordType type, size_t at, int depth) {
        // Bounds the recursion through ClassRecord and ElementArray, so that a deeply nested
        // stream fails here instead of exhausting the call stack.
        if (depth > _limits.maxDepth) {
            Fail("objects nest deeper than " + std::to_string(_limits.maxDepth), at);
        }
        switch (type) {
            case NrbfRecordType::BinaryObjectString: {
                const int32_t id = Id("object id");
                NrbfString text{Text()};
                AddObject(id, std::move(text), at);
                return id;
            }
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes:
                return ClassRecord(type, at, depth);
            case NrbfRecordType::ArraySinglePrimitive:
                return PrimitiveArray(at);
            case NrbfRecordType::ArraySingleString:
            case NrbfRecordType::ArraySingleObject:
            case NrbfRecordType::BinaryArray:
                return ElementArray(type, at, depth);
            default:
                Fail("record " + std::to_string(static_cast<int>(type)) + " is not an object", at);
        }
    }

    int32_t ClassRecord(NrbfRecordType type, size_t at, int depth) {
        const int32_t id = Id("object id");
        std::shared_ptr<const NrbfClassShape> shape;
        if (type == NrbfRecordType::ClassWithId) {
            // This record carries no names or types of its own. It gives the id of an earlier
            // object whose record spelled them out, and both objects share that shape.
            const int32_t metadataId = Id("metadata id");
            auto found = _shapes.find(metadataId);
            if (found == _shapes.end()) {
                Fail("class metadata " + std::to_string(metadataId) + " was not defined before", at);
            }
            shape = found->second;
        } else {
            shape = ClassShape(type == NrbfRecordType::ClassWithMembersAndTypes);
            _shapes.emplace(id, shape);  // a duplicate id fails in AddObject
        }
        // Every member value takes at least one byte.
        Need(shape->members.size());
        // The object exists before its members, which may refer back to it.
        AddObject(id, NrbfClass{shape, {}}, at);
        // Collected outside the graph while nested records add their own objects to it. Until the
        // values are stored, the object has its shape but no values, which is enough for Check.
        std::vector<NrbfValue> values;
        values.reserve(shape->members.size());
        for (const NrbfMemberInfo& member : shape->members) {
            const size_t valueAt = _at;
            // A primitive member is written bare, without a record type byte: an Int32 takes just
            // four bytes. Other members start with a record.
            if (member.type.binaryType == NrbfBinaryType::Primitive) {
                values.push_back(PrimitiveValue(member.type.primitiveType));
                continue;
            }
            const Position p = PositionFor(member.type, valueAt);
            const NrbfRecordType valueType = RecordTypeAfterLibraries();
            // Adds exactly one value per member, so values and members line up by index. Null runs
            // are refused by ValueRecord, because they would break that.
            values.push_back(ValueRecord(p, valueType, valueAt, depth));
        }
        // Looked up again by id after the nested reads. The entry is still this class, since
        // AddObject never replaces an object.
        std::get<NrbfClass>(_graph.objects.at(id)).values = std::move(values);
        return id;
    }

    // ClassInfo and MemberTypeInfo, then the library id for a user class.
    std::shared_ptr<const NrbfClassShape> ClassShape(bool userClass) {
        auto shape = std::make_shared<NrbfClassShape>();
        shape->name = Text();
        const int32_t count = Count("member count");
        // Every member has a name of at least one byte and a type byte.
        Need(static_cast<size_t>(count) * 2);
        // Sized once up front because the three passes below fill the same members in turn: all
        // names, then all type bytes, then all extra type data.
        shape->members.resize(static_cast<size_t>(count));
        for (NrbfMemberInfo& member : shape->members) {
            member.name = Text();
        }
        for (NrbfMemberInfo& member : shape->members) {
            const size_t typeAt = _at;
            const uint8_t binary = U8();
            // Checked before the cast, so that the later switches see only values within the
            // enum's range.
            if (binary > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
                Fail("unknown member type " + std::to_string(binary), typeAt);
            }
            member.type.binaryType = static_cast<NrbfBinaryType>(binary);
        }
        for (NrbfMemberInfo& member : shape->members) {
            AdditionalInfo(member.type);
        }
        // A system class has no library field in the stream, so its libraryId stays unset, which
        // Check relies on.
        if (userClass) {
            shape->libraryId = KnownLibrary();
        }
        return shape;
    }

    // Reads what follows a type byte, for class members and BinaryArray elements alike. Types in
    // the default case have no extra data, so nothing is consumed for them.
    void AdditionalInfo(NrbfMemberType& type) {
        switch (type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                type.primitiveType = PrimitiveType();
                break;
            case NrbfBinaryType::SystemClass:
                type.className = Text();
                break;
            case NrbfBinaryType::Class:
                type.className = Text();
                type.libraryId = KnownLibrary();
                break;
            case NrbfBinaryType::ObjectUrl:
                Fail("member type ObjectUrl is not read");
            default:
                break;
        }
    }

    // Unlike object references, library ids cannot point forward: the BinaryLibrary record must
    // come before any class or member type naming it.
    int32_t KnownLibrary() {
        const size_t at = _at;
        const int32_t id = Id("library id");
        if (!_graph.libraries.contains(id)) {
            Fail("library " + std::to_string(id) + " was not defined before", at);
        }
        return id;
    }

    int32_t PrimitiveArray(size_t at) {
        const int32_t id = Id("object id");
        const int32_t length = Count("array length");
        const NrbfPrimitiveType type = PrimitiveType();
        // Both factors are widened before multiplying, as a large length times the element size
        // would overflow int. Three Int32 elements need 3 * 4 = 12 bytes.
        const size_t bytes = static_cast<size_t>(length) * static_cast<size_t>(NrbfPrimitiveSize(type));
        // Makes sure the claimed length is backed by real bytes before the data is touched.
        Need(bytes);
        NrbfArray array;
        array.kind = NrbfArray::Kind::Primitives;
        array.length = length;
        array.primitiveType = type;
        // Booleans take one byte each, so the byte index is also the element index. The
        // single-value check in PrimitiveValue is repeated here because arrays bypass it.
        if (type == NrbfPrimitiveType::Boolean) {
            for (size_t i = 0; i < bytes; ++i) {
                if (static_cast<uint8_t>(_bytes[_at + i]) > 1) {
                    Fail("boolean is neither 0 nor 1", _at + i);
                }
            }
        }
        // Elements stay undecoded, in the stream's little-endian order.
        array.rawPrimitives.assign(_bytes.substr(_at, bytes));
        _at += bytes;
        AddObject(id, std::move(array), at);
        return id;
    }

    // The record kinds differ only in how they give the element type: a BinaryArray spells it out,
    // the other two imply it. After that, one loop reads the elements of all three.
    int32_t ElementArray(NrbfRecordType type, size_t at, int depth) {
        const int32_t id = Id("object id");
        NrbfArray array;
        Position element;
        if (type == NrbfRecordType::BinaryArray) {
            const size_t shapeAt = _at;
            const uint8_t shape = U8();
            const int32_t rank = I32();
            if (shape != static_cast<uint8_t>(NrbfBinaryArrayType::Single) || rank != 1) {
                Fail("only single-dimensional arrays are read", shapeAt);
            }
            array.length = Count("array length");
            auto elementType = std::make_unique<NrbfMemberType>();
            const size_t typeAt = _at;
            const uint8_t binary = U8();
            // Primitive elements would be bare values, but the loop below expects a record for
            // each element.
            if (binary > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray) ||
                binary == static_cast<uint8_t>(NrbfBinaryType::Primitive)) {
                Fail("array element type " + std::to_string(binary) + " is not read", typeAt);
            }
            elementType->binaryType = static_cast<NrbfBinaryType>(binary);
            AdditionalInfo(*elementType);
            element = PositionFor(*elementType, typeAt);
            // Moving the unique_ptr leaves the type at the same address, so the position stays
            // valid even when the vector grows.
            _elementTypes.push_back(std::move(elementType));
            array.kind =
                element.kind == Position::Kind::String ? NrbfArray::Kind::Strings : NrbfArray::Kind::Objects;
        } else {
            array.length = Count("array length");
            const bool strings = type == NrbfRecordType::ArraySingleString;
            element.kind = strings ? Position::Kind::String : Position::Kind::Object;
            array.kind = strings ? NrbfArray::Kind::Strings : NrbfArray::Kind::Objects;
        }
        // Registered without elements first, so that an element may refer back to its own array.
        // The kind and length are already right for Check.
        AddObject(id, NrbfArray{array.kind, array.length, NrbfPrimitiveType::None, {}, {}}, at);
        int32_t index = 0;
        // The length is not checked against the bytes left, because null runs are compact: a
        // million nulls take only five bytes. Nothing is reserved from it for the same reason.
        while (index < array.length) {
            const size_t elementAt = _at;
            const NrbfRecordType elementType = RecordTypeAfterLibraries();
            int64_t nulls = 0;
            if (elementType == NrbfRecordType::ObjectNullMultiple256) {
                nulls = U8();
            } else if (elementType == NrbfRecordType::ObjectNullMultiple) {
                nulls = I32();
            }
            if (elementType == NrbfRecordType::ObjectNullMultiple256 ||
                elementType == NrbfRecordType::ObjectNullMultiple) {
                // With length 5 and index 3, a run of 2 ends the array and a run of 3 fails.
                // Subtracting avoids the overflow that index + nulls could cause, and an empty run
                // is refused.
                if (nulls <= 0 || nulls > array.length - index) {
                    Fail("null run does not fit the array", elementAt);
                }
                index += static_cast<int32_t>(nulls);
                continue;
            }
            NrbfValue value = ValueRecord(element, elementType, elementAt, depth);
            // Elements are stored sparsely as index and value, so an index that is absent means
            // null. A run of two nulls and then a string gives a single entry with index 2.
            if (!value.IsNull()) {
                array.elements.emplace_back(index, value);
            }
            ++index;
        }
        std::get<NrbfArray>(_graph.objects.at(id)).elements = std::move(array.elements);
        return id;
    }

    // --- The whole stream ---

    void Resolve() const {
        // Offset 1 is where the root id stands, right after the header's type byte.
        if (_graph.Find(_graph.rootId) == nullptr) {
            Fail("the root object " + std::to_string(_graph.rootId) + " is missing", 1);
        }
        // Goes in stream order, so the error names the first bad reference.
        for (const Reference& reference : _references) {
            Check(reference.id, reference.position, reference.at);
        }
    }

    // A MemberReference waiting for Resolve; the offset is that of the value it stood for.
    struct Reference {
        int32_t id;
        Position position;
        size_t at;
    };

    std::string_view _bytes;
    const NrbfLimits& _limits;
    // The next byte to read. It only moves forward and never passes the end of _bytes.
    size_t _at = 0;
    NrbfGraph _graph;
    // Class metadata by the id of the object that defined it.
    std::map<int32_t, std::shared_ptr<const NrbfClassShape>> _shapes;
    // Element types of BinaryArray records, which positions point into.
    std::vector<std::unique_ptr<NrbfMemberType>> _elementTypes;
    std::vector<Reference> _references;
};

}  // namespace

// On failure the result keeps its default graph and has the error text, because the assignment is
// never reached and the partial graph goes with the parser. Empty input gives "stream ends inside
// a record (at byte 0)". Other exceptions, such as running out of memory, pass through to the
// caller.
NrbfReadResult ReadNrbf(std::string_view bytes, const NrbfLimits& limits) {
    NrbfReadResult result;
    try {
        Parser parser(bytes, limits);
        result.graph = parser.Run();
    } catch (const ReadFailure& failure) {
        result.error = failure.what + " (at byte " + std::to_string(failure.at) + ")";
    }
    return result;
}

}  // namespace engine
