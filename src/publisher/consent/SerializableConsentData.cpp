/*
 * Encodes a consent record as an MS-NRBF stream and decodes one back. From lays the live modules
 * out as two parallel lists, which the encoder writes as platform list objects with separate
 * backing arrays. Decoding has the reader build a graph within size and depth limits, then checks
 * each member's name and declared type before using its value. The checking helpers share one way
 * out: Fail throws a Failure, which DecodeConsentRecord catches and turns into the reading's
 * error.
 */
#include "publisher/consent/SerializableConsentData.h"

#include "core/EnumName.h"
#include "serial/NrbfReader.h"
#include "serial/NrbfWriter.h"

namespace KeaSDK {

namespace {

using engine::NrbfArray;
using engine::NrbfBinaryType;
using engine::NrbfClass;
using engine::NrbfGraph;
using engine::NrbfPrimitiveType;
using engine::NrbfString;
using engine::NrbfValue;

// The platform's list grows its backing array from 4 by doubling.
int32_t ListCapacity(size_t size) {
    // Gives 0 for no elements, 4 for 1 to 4, and 8 for 5, where 4 < 5 doubles once.
    if (size == 0) {
        return 0;
    }
    size_t capacity = 4;
    while (capacity < size) {
        capacity *= 2;
    }
    return static_cast<int32_t>(capacity);
}

// The layout both lists share; only the type of _items differs. The encoder must write the values
// in this same order: items, size, version.
std::vector<engine::NrbfMemberInfo> ListMembers(NrbfBinaryType itemsType, NrbfPrimitiveType itemType) {
    return {{"_items", {itemsType, itemType}},
            {"_size", {NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32}},
            {"_version", {NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32}}};
}

// Local to this file, so the catch in DecodeConsentRecord takes only what Fail throws.
struct Failure {
    std::string what;
};

// Declared noreturn, so a caller can go on using a value after its check without a return of its
// own.
[[noreturn]] void Fail(std::string what) {
    throw Failure{std::move(what)};
}

// A value that is no object reference and one that refers to another kind of object fail alike;
// what names the value in the message.
const NrbfClass& ClassAt(const NrbfGraph& graph, const NrbfValue& value, std::string_view what) {
    const NrbfClass* type = value.AsObject() ? graph.FindAs<NrbfClass>(*value.AsObject()) : nullptr;
    if (type == nullptr) {
        Fail(std::string(what) + " is not an object");
    }
    return *type;
}

// The member's value, after checking its declared type.
const NrbfValue& Member(const NrbfClass& type, std::string_view name, NrbfBinaryType binaryType,
                        NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None,
                        std::string_view className = {}) {
    // Found by name, so the order of members in the stream does not matter.
    const std::optional<size_t> index = type.FindMember(name);
    if (!index) {
        Fail(std::string(type.Name()) + " has no member " + std::string(name));
    }
    const engine::NrbfMemberType& declared = type.Member(*index).type;
    // All three parts of the declaration must match. Callers that dereference AsInt32() or
    // AsObject() rely on this comparison having passed.
    if (declared.binaryType != binaryType || declared.primitiveType != primitiveType ||
        declared.className != className) {
        Fail("member " + std::string(name) + " is not of the expected type");
    }
    // A value stands at the same index as the member that declares it.
    return type.values[*index];
}

std::optional<std::string> Text(const NrbfGraph& graph, const NrbfValue& value) {
    // A null text stays apart from an empty one: nullopt here, "" below.
    if (value.IsNull()) {
        return std::nullopt;
    }
    // The reader checked that a text member refers to a string.
    return graph.FindAs<NrbfString>(*value.AsObject())->value;
}

// A list's backing array and its count of used elements.
std::pair<const NrbfArray*, int32_t> ListItems(const NrbfGraph& graph, const NrbfClass& list,
                                               NrbfBinaryType itemsType, NrbfPrimitiveType itemType) {
    // Exactly three members, together with three lookups by different names below, means that the
    // list holds nothing else.
    if (list.MemberCount() != 3) {
        Fail("list does not have the members _items, _size and _version");
    }
    const NrbfValue& items = Member(list, "_items", itemsType, itemType);
    const int32_t size =
        *Member(list, "_size", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32).AsInt32();
    // The value is not used; the call only checks that the member is there with the right type.
    Member(list, "_version", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32);
    // A null backing array counts as capacity 0 and so passes only with size 0.
    const NrbfArray* array = items.IsNull() ? nullptr : graph.FindAs<NrbfArray>(*items.AsObject());
    const int32_t capacity = array != nullptr ? array->length : 0;
    // Size 3 over 4 slots passes and leaves one slot unused; size 5 over 4, or -1, fails. After
    // this check the callers can cast size to size_t and index up to it.
    if (size < 0 || size > capacity) {
        Fail("list size " + std::to_string(size) + " does not fit its " + std::to_string(capacity) +
             " items");
    }
    return {array, size};
}

std::optional<std::vector<std::string>> Keys(const NrbfGraph& graph, const NrbfValue& value) {
    if (value.IsNull()) {
        return std::nullopt;
    }
    const NrbfClass& list = ClassAt(graph, value, "keys");
    auto [array, size] = ListItems(graph, list, NrbfBinaryType::StringArray, NrbfPrimitiveType::None);
    std::vector<std::string> keys;
    // Has to return before the array is used, because the pointer can be null at size 0.
    if (size == 0) {
        return keys;
    }
    // The written elements come first by index: the used part must be all of them.
    const auto& elements = array->elements;
    // Each element is a pair of index and value, and null slots have none. For size 2, indexes 0
    // and 1 pass; indexes 0 and 2 fail, since the second is 2 and not 1, so slot 1 is null.
    if (elements.size() < static_cast<size_t>(size) ||
        elements[static_cast<size_t>(size) - 1].first != size - 1) {
        Fail("a module identifier is null");
    }
    keys.reserve(static_cast<size_t>(size));
    for (int32_t i = 0; i < size; ++i) {
        keys.push_back(*Text(graph, elements[static_cast<size_t>(i)].second));
    }
    return keys;
}

std::optional<std::vector<bool>> Values(const NrbfGraph& graph, const NrbfValue& value) {
    if (value.IsNull()) {
        return std::nullopt;
    }
    const NrbfClass& list = ClassAt(graph, value, "values");
    auto [array, size] = ListItems(graph, list, NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Boolean);
    std::vector<bool> values;
    values.reserve(static_cast<size_t>(size));  // within the array, whose bytes were read
    // At size 0 the loop does not run, so a null array pointer is not dereferenced.
    for (int32_t i = 0; i < size; ++i) {
        values.push_back(*array->At(i)->AsBoolean());
    }
    return values;
}

// Compares only the text before the first comma, or the whole text when there is none. Were
// LibraryName "Lib, 1", then "Lib, 2" and "Lib" would match and "Library, 1" would not. A class
// without a library does not match.
bool IsOurLibrary(const std::optional<std::string>& library) {
    if (!library) {
        return false;
    }
    // Any version of the bundle's library holds the same record.
    const std::string_view name =
        ConsentRecordFormat::LibraryName.substr(0, ConsentRecordFormat::LibraryName.find(','));
    return library->substr(0, library->find(',')) == name;
}

}  // namespace

SerializableConsentData SerializableConsentData::From(const ConsentData& data) {
    SerializableConsentData record;
    record.applicableLaw = data.ApplicableLaw;
    record.consentStatus = engine::EnumName(data.ConsentStatus);
    // Emplaced even without modules, so that the file gets two empty lists and not nulls.
    record.keys.emplace();
    record.values.emplace();
    // Both lists grow together: index i in keys and in values means the same module, which
    // ApplyRecord depends on.
    for (const auto& [identifier, consent] : data.ModuleStatus) {
        record.keys->push_back(identifier);
        record.values->push_back(consent);
    }
    return record;
}

std::string EncodeConsentRecord(const SerializableConsentData& record) {
    namespace format = ConsentRecordFormat;
    // Ids in the order objects are met, as the platform's writer numbers them.
    int32_t nextId = 1;
    // An absent part takes no id, and its 0 is not written because a null goes out in its place.
    // With all parts present the root is 1, the library 2, the law 3, the status 4, the lists 5
    // and 6, their arrays 7 and 8, and the key texts start at 9.
    const int32_t rootId = nextId++;
    const int32_t libraryId = nextId++;
    const int32_t lawId = record.applicableLaw ? nextId++ : 0;
    const int32_t statusId = record.consentStatus ? nextId++ : 0;
    const int32_t keysId = record.keys ? nextId++ : 0;
    const int32_t valuesId = record.values ? nextId++ : 0;
    const int32_t keyItemsId = record.keys ? nextId++ : 0;
    const int32_t valueItemsId = record.values ? nextId++ : 0;

    engine::NrbfWriter w;
    w.Header(rootId);
    w.Library(libraryId, format::LibraryName);
    // DecodeConsentRecord asks for these four members by the same names and types, so a change
    // here needs the same change there.
    w.ClassWithMembersAndTypes(
        rootId, format::ClassName,
        {{"applicableLaw", {NrbfBinaryType::String}},
         {"consentStatus", {NrbfBinaryType::String}},
         {"keys",
          {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, std::string(format::StringListClass)}},
         {"values",
          {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, std::string(format::BooleanListClass)}}},
        libraryId);
    // Writes one root member; the calls below must follow the order in which the members were
    // declared.
    const auto text = [&](const std::optional<std::string>& value, int32_t id) {
        if (value) {
            w.String(id, *value);
        } else {
            w.Null();
        }
    };
    text(record.applicableLaw, lawId);
    text(record.consentStatus, statusId);
    // The lists go out as references to objects written after the root, which is why their ids are
    // fixed beforehand.
    record.keys ? w.Reference(keysId) : w.Null();
    record.values ? w.Reference(valuesId) : w.Null();

    if (record.keys) {
        w.ClassWithMembersAndTypes(keysId, format::StringListClass,
                                   ListMembers(NrbfBinaryType::StringArray, NrbfPrimitiveType::None),
                                   std::nullopt);
        w.Reference(keyItemsId);
        // The first number is _size, the second _version.
        w.Int32(static_cast<int32_t>(record.keys->size()));
        w.Int32(static_cast<int32_t>(record.keys->size()));  // one change per element added
    }
    if (record.values) {
        w.ClassWithMembersAndTypes(valuesId, format::BooleanListClass,
                                   ListMembers(NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Boolean),
                                   std::nullopt);
        w.Reference(valueItemsId);
        w.Int32(static_cast<int32_t>(record.values->size()));
        w.Int32(static_cast<int32_t>(record.values->size()));
    }
    if (record.keys) {
        const int32_t capacity = ListCapacity(record.keys->size());
        w.ArraySingleString(keyItemsId, capacity);
        for (const std::string& key : *record.keys) {
            w.String(nextId++, key);
        }
        // Fills the unused slots: 5 keys make a capacity of 8 and so 3 nulls.
        w.Nulls(capacity - static_cast<int32_t>(record.keys->size()));
    }
    if (record.values) {
        const int32_t capacity = ListCapacity(record.values->size());
        w.ArraySinglePrimitive(valueItemsId, capacity, NrbfPrimitiveType::Boolean);
        for (bool value : *record.values) {
            w.Boolean(value);
        }
        // A Boolean array has no nulls, so spare slots are written as false to reach the declared
        // capacity; _size tells the decoder to stop before them.
        for (int32_t i = static_cast<int32_t>(record.values->size()); i < capacity; ++i) {
            w.Boolean(false);
        }
    }
    w.End();
    return w.Take();
}

ConsentRecordReading DecodeConsentRecord(std::string_view bytes) {
    namespace format = ConsentRecordFormat;
    ConsentRecordReading reading;
    // Handled before the reader runs, so that an empty file gets a plain message of its own.
    if (bytes.empty()) {
        reading.error = "the file is empty";
        return reading;
    }
    engine::NrbfLimits limits;
    limits.maxBytes = format::MaxBytes;
    limits.maxDepth = 4;
    engine::NrbfReadResult stream = engine::ReadNrbf(bytes, limits);
    if (!stream.graph) {
        reading.error = stream.error;
        return reading;
    }
    const NrbfGraph& graph = *stream.graph;
    try {
        const NrbfClass* root = graph.FindAs<NrbfClass>(graph.rootId);
        // The null test must stay first, as the other two use root.
        if (root == nullptr || root->Name() != format::ClassName || !IsOurLibrary(graph.LibraryOf(*root))) {
            Fail("the file holds another record");
        }
        if (root->MemberCount() != 4) {
            Fail("the record does not have its four members");
        }
        // Kept local until the last check has passed, so a failure midway leaves the reading with
        // an error and no half-filled record.
        SerializableConsentData record;
        record.applicableLaw = Text(graph, Member(*root, "applicableLaw", NrbfBinaryType::String));
        record.consentStatus = Text(graph, Member(*root, "consentStatus", NrbfBinaryType::String));
        record.keys = Keys(graph, Member(*root, "keys", NrbfBinaryType::SystemClass, NrbfPrimitiveType::None,
                                         format::StringListClass));
        // Lists of different lengths decode without an error; ApplyRecord compares the lengths and
        // then leaves the module entries alone.
        record.values = Values(graph, Member(*root, "values", NrbfBinaryType::SystemClass,
                                             NrbfPrimitiveType::None, format::BooleanListClass));
        reading.record = std::move(record);
    } catch (const Failure& failure) {
        reading.error = failure.what;
    }
    return reading;
}

}  // namespace KeaSDK
