/*
 * Builds record streams with NrbfWriter, feeds their bytes to ReadNrbf and checks either the
 * object graph or the error text that comes back. SampleStream supplies the well-formed stream
 * that the round-trip, truncation and limit tests share. Malformed input is made in two ways: by
 * writer calls that do not fit together, and by patching or appending raw bytes at known offsets.
 * The order of writer calls is the order of records, so a value must be written just where its
 * class or array expects it. Refusal tests look for a fragment of the error, so that a stream
 * refused for another reason does not pass.
 */
#include <gtest/gtest.h>

#include <functional>

#include "serial/NrbfReader.h"
#include "serial/NrbfWriter.h"

using namespace engine;

namespace {

// Used both as the declared class of the member "list" and as the name of class 4, so the two
// records agree.
const std::string ListOfStrings = "System.Collections.Generic.List`1[[System.String]]";

// A small graph of every kind the reader takes: a user class with a string,
// a null string, an int, a list class by reference, and the list's string
// array with a repeated string, a null run and an inline string.
std::string SampleStream() {
    NrbfWriter w;
    w.Header(1);
    w.Library(2, "Sample, Version=1.0.0.0");
    w.ClassWithMembersAndTypes(
        1, "Root",
        {{"name", {NrbfBinaryType::String}},
         {"nothing", {NrbfBinaryType::String}},
         {"count", {NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32}},
         {"list", {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, ListOfStrings}},
         {"flags", {NrbfBinaryType::PrimitiveArray, NrbfPrimitiveType::Boolean}}},
        2);
    // The values follow in the order the members were declared: string 3 for "name", a null for
    // "nothing", -7 for "count", then references for "list" and "flags".
    w.String(3, "héllo");
    w.Null();
    w.Int32(-7);
    // Objects 4 and 6 are written further down, so these references point forward and can be
    // resolved only after later records are read.
    w.Reference(4);
    w.Reference(6);
    // A class with no library: the round trip checks that its LibraryId is empty, while Root finds
    // its library by id 2.
    w.ClassWithMembersAndTypes(4, ListOfStrings,
                               {{"_items", {NrbfBinaryType::StringArray}},
                                {"_size", {NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32}}},
                               std::nullopt);
    w.Reference(5);
    w.Int32(3);
    // The records below must fill exactly 300 places: the reference takes index 0, the single null
    // 1, the inline string 2, and the run of 297 nulls takes 3 to 299.
    w.ArraySingleString(5, 300);
    // Points back to the string already written for Root's "name", so one string object serves two
    // places.
    w.Reference(3);
    w.Nulls(1);
    w.String(7, "x");
    w.Nulls(297);
    w.ArraySinglePrimitive(6, 3, NrbfPrimitiveType::Boolean);
    w.Boolean(true);
    w.Boolean(false);
    w.Boolean(true);
    w.End();
    return w.Take();
}

TEST(NrbfTest, WriterAndReader_RoundTripAGraph) {
    const NrbfReadResult result = ReadNrbf(SampleStream());
    // The graph is dereferenced on the next line, so a failed read has to end the test here and
    // show the reader's error.
    ASSERT_TRUE(result.graph.has_value()) << result.error;
    const NrbfGraph& graph = *result.graph;
    EXPECT_EQ(graph.rootId, 1);
    const auto* root = graph.FindAs<NrbfClass>(1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Root");
    EXPECT_EQ(graph.LibraryOf(*root), "Sample, Version=1.0.0.0");
    ASSERT_EQ(root->MemberCount(), 5u);
    EXPECT_EQ(root->Member(3).type.className, ListOfStrings);
    // An object value holds only an id; the text comes from looking that id up in the graph.
    EXPECT_EQ(graph.FindAs<NrbfString>(*root->values[0].AsObject())->value, "héllo");
    EXPECT_TRUE(root->values[1].IsNull());
    EXPECT_EQ(root->values[2].AsInt32(), -7);
    EXPECT_EQ(root->FindMember("list"), 3u);

    const auto* list = graph.FindAs<NrbfClass>(*root->values[3].AsObject());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->LibraryId().has_value());
    EXPECT_EQ(list->values[1].AsInt32(), 3);
    const auto* items = graph.FindAs<NrbfArray>(*list->values[0].AsObject());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->kind, NrbfArray::Kind::Strings);
    EXPECT_EQ(items->length, 300);
    EXPECT_EQ(items->elements.size(), 2u);  // the nulls take no room
    // At works by index over the whole length although only indexes 0 and 2 are stored. Gaps such
    // as 1 and 299 give a null value, while 300, one past the end, gives no value at all.
    EXPECT_EQ(items->At(0)->AsObject(), 3);
    EXPECT_TRUE(items->At(1)->IsNull());
    EXPECT_EQ(graph.FindAs<NrbfString>(*items->At(2)->AsObject())->value, "x");
    EXPECT_TRUE(items->At(299)->IsNull());
    EXPECT_FALSE(items->At(300).has_value());

    const auto* flags = graph.FindAs<NrbfArray>(*root->values[4].AsObject());
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->At(0)->AsBoolean(), true);
    EXPECT_EQ(flags->At(1)->AsBoolean(), false);
    EXPECT_EQ(flags->At(2)->AsBoolean(), true);
    // A value answers only to its own type: a boolean is not converted to an int.
    EXPECT_FALSE(flags->At(2)->AsInt32().has_value());
}

TEST(NrbfTest, Writer_EncodesThePublishedLayout) {
    NrbfWriter w;
    w.Header(1);
    // Record 0, root 1, header -1, version 1.0.
    EXPECT_EQ(w.Bytes(),
              std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17));
    NrbfWriter s;
    s.String(9, std::string(200, 'a'));  // a length of 200 takes two 7-bit groups: C8 01
    // 200 is 1 * 128 + 72. The low group goes first with its continue bit set, 0x48 | 0x80 = 0xC8,
    // and the high group 1 follows.
    EXPECT_EQ(s.Bytes().substr(0, 7), std::string("\x06\x09\x00\x00\x00\xC8\x01", 7));
    NrbfWriter bad;
    bad.String(9, "a\xC3");  // bad UTF-8 goes out as U+FFFD, so the reader takes it back
    // The literal is split after \x04 because 'a' is a hex digit and would be taken into the
    // escape. The length byte counts the replaced text: one byte for 'a' and three for U+FFFD.
    EXPECT_EQ(bad.Bytes(), std::string("\x06\x09\x00\x00\x00\x04"
                                       "a\xEF\xBF\xBD",
                                       10));
    // The run length picks the record: one null is a bare 0A, up to 255 fit 0D with a one-byte
    // count, and 256 needs 0E with a four-byte count, low byte first.
    NrbfWriter n;
    n.Nulls(1);
    n.Nulls(255);
    n.Nulls(256);
    EXPECT_EQ(n.Bytes(), std::string("\x0A\x0D\xFF\x0E\x00\x01\x00\x00", 8));
}

TEST(NrbfTest, EveryTruncation_AndAnyTrailingByte_AreRefused) {
    const std::string stream = SampleStream();
    // Runs from the empty stream up to the one that lacks just its last byte, the message end.
    for (size_t length = 0; length < stream.size(); ++length) {
        EXPECT_FALSE(ReadNrbf(stream.substr(0, length)).graph.has_value()) << "prefix of " << length;
    }
    // The extra byte is itself a message-end record, so it is refused for its place and not for
    // its content.
    const NrbfReadResult trailing = ReadNrbf(stream + '\x0B');
    EXPECT_FALSE(trailing.graph.has_value());
    EXPECT_NE(trailing.error.find("after the message end"), std::string::npos);
}

// One malformed stream: write puts the whole of it into a fresh writer, and errorPart must occur
// in the reader's error.
struct Damage {
    const char* name;
    std::function<void(NrbfWriter&)> write;
    const char* errorPart;
};

// Streams that are wrong in one way each: the reader names the fault.
TEST(NrbfTest, DamagedStreams_AreRefusedWithTheirFault) {
    // Writes class 1 with a single string member, so the next record a case writes stands as that
    // member's value.
    const auto stringClass = [](NrbfWriter& w, int32_t library) {
        w.ClassWithMembersAndTypes(1, "C", {{"s", {NrbfBinaryType::String}}}, library);
    };
    const Damage cases[] = {
        {"root missing",
         [](NrbfWriter& w) {
             w.Header(1);
             w.End();
         },
         "root object 1 is missing"},
        {"reference to nothing",
         [&](NrbfWriter& w) {
             w.Header(1);
             w.Library(2, "L");
             stringClass(w, 2);
             w.Reference(9);
             w.End();
         },
         "does not hold"},
        {"string member refers to an array",
         [&](NrbfWriter& w) {
             // The array comes after the reference to it, so the mismatch shows only once the
             // target has been read.
             w.Header(1);
             w.Library(2, "L");
             stringClass(w, 2);
             w.Reference(3);
             w.ArraySingleString(3, 0);
             w.End();
         },
         "not of its member's type"},
        {"library used before it is defined",
         [&](NrbfWriter& w) {
             w.Header(1);
             stringClass(w, 2);
             w.Null();
             w.End();
         },
         "library 2 was not defined"},
        {"an id used twice",
         [&](NrbfWriter& w) {
             // Id 1 already belongs to the class whose member this string fills.
             w.Header(1);
             w.Library(2, "L");
             stringClass(w, 2);
             w.String(1, "again");
             w.End();
         },
         "used twice"},
        {"null run longer than the array",
         [](NrbfWriter& w) {
             w.Header(1);
             w.ArraySingleString(1, 3);
             w.Nulls(4);
             w.End();
         },
         "null run"},
        {"inline array where a string is due",
         [&](NrbfWriter& w) {
             // Unlike the case of a reference to an array, here the array record itself stands in
             // the member's place.
             w.Header(1);
             w.Library(2, "L");
             stringClass(w, 2);
             w.ArraySingleString(3, 0);
             w.End();
         },
         "cannot stand for this value"},
        {"reference at the top level",
         [](NrbfWriter& w) {
             w.Header(1);
             w.Reference(1);
             w.End();
         },
         "cannot stand at the top level"},
        {"no message end",
         [](NrbfWriter& w) {
             // Without End the bytes run out where another record is due, which gives the same
             // error as a record cut short.
             w.Header(1);
             w.String(1, "s");
         },
         "ends inside a record"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        NrbfWriter w;
        c.write(w);
        const NrbfReadResult result = ReadNrbf(w.Bytes());
        EXPECT_FALSE(result.graph.has_value());
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
}

// Byte-level damage the writer cannot produce.
TEST(NrbfTest, BadBytes_AreRefused) {
    NrbfWriter good;
    good.Header(1);
    good.String(1, "ab");
    good.End();
    const std::string base = good.Bytes();  // header (17), 06 01000000 02 'a' 'b', 0B
    // Overwrites base from offset at with bytes. In base, 17 is the record type, 18 to 21 the id,
    // 22 the string length, 23 and 24 the text and 25 the message end.
    struct Case {
        const char* name;
        size_t at;
        std::string bytes;
        const char* errorPart;
    };
    // Offset 9 is the low byte of the major version. C3 opens a two-byte character that 28 cannot
    // continue. FF FF FF FF 08 gives 28 set bits plus 8 << 28, which is 0x8FFFFFFF and needs 32
    // bits.
    const Case cases[] = {
        {"version 2.0", 9, std::string("\x02", 1), "version"},
        {"unknown record type", 17, "\x13", "unknown record type 19"},
        {"method call", 17, "\x15", "cannot stand at the top level"},
        {"invalid UTF-8", 23, "\xC3\x28", "not UTF-8"},
        {"string length over 31 bits", 22, std::string("\xFF\xFF\xFF\xFF\x08", 5), "31 bits"},
        {"object id 0", 18, std::string("\x00", 1), "is 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = base;
        // replace stops at the end of the string: the five-byte length at offset 22 finds only
        // four bytes to overwrite, and the stream grows by one.
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        const NrbfReadResult result = ReadNrbf(bytes);
        EXPECT_FALSE(result.graph.has_value());
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
    std::string boolean;
    {
        NrbfWriter w;
        w.Header(1);
        w.ArraySinglePrimitive(1, 1, NrbfPrimitiveType::Boolean);
        w.Boolean(true);
        w.End();
        boolean = w.Take();
    }
    // The unpatched stream must read well first, so that the later error can come only from the
    // changed byte.
    ASSERT_TRUE(ReadNrbf(boolean).graph.has_value());
    // The last byte is the message end, and the one before it is the array's only element.
    boolean[boolean.size() - 2] = '\x02';
    EXPECT_NE(ReadNrbf(boolean).error.find("neither 0 nor 1"), std::string::npos);
}

TEST(NrbfTest, DeclaredSizes_AreNotTrustedBeyondTheBytes) {
    // A huge primitive array with no bytes behind it fails before allocating.
    NrbfWriter primitives;
    primitives.Header(1);
    // At eight bytes each these elements would need about 16 GiB, while only the message-end byte
    // follows.
    primitives.ArraySinglePrimitive(1, 0x7FFFFFFF, NrbfPrimitiveType::Int64);
    primitives.End();
    EXPECT_NE(ReadNrbf(primitives.Bytes()).error.find("ends inside a record"), std::string::npos);

    // A huge class member count likewise.
    NrbfWriter members;
    members.Header(1);
    members.ClassWithMembersAndTypes(1, "C", {}, std::nullopt);
    std::string bytes = members.Take();
    // With no members and no library the record ends in its member count, which is raised here
    // from 0 to 2^31-1, low byte first.
    bytes.replace(bytes.size() - 4, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    EXPECT_NE(ReadNrbf(bytes).error.find("ends inside a record"), std::string::npos);

    // An array of 2^31-1 nulls in nine bytes costs nothing.
    NrbfWriter nulls;
    nulls.Header(1);
    nulls.ArraySingleString(1, 0x7FFFFFFF);
    nulls.Nulls(0x7FFFFFFF);
    nulls.End();
    const NrbfReadResult result = ReadNrbf(nulls.Bytes());
    ASSERT_TRUE(result.graph.has_value()) << result.error;
    const auto* array = result.graph->FindAs<NrbfArray>(1);
    EXPECT_TRUE(array->elements.empty());
    // 0x7FFFFFFE is the last valid index of an array of 0x7FFFFFFF elements.
    EXPECT_TRUE(array->At(0x7FFFFFFE)->IsNull());
}

TEST(NrbfTest, Limits_OnSizeDepthAndObjects) {
    const std::string stream = SampleStream();
    // One byte below the real size, so the limit is tested at its edge.
    EXPECT_NE(ReadNrbf(stream, {.maxBytes = stream.size() - 1}).error.find("longer than"), std::string::npos);
    // The sample holds six objects, 1 and 3 to 7; id 2 is a library.
    EXPECT_NE(ReadNrbf(stream, {.maxObjects = 3}).error.find("more than 3 objects"), std::string::npos);

    // Objects written inside objects, deeper than allowed.
    NrbfWriter deep;
    deep.Header(1);
    const int levels = 40;
    // Each Node's single member is filled by the next class record, so class i lies inside class i
    // - 1 and the null closes the innermost. The 40 levels fall between the two depth limits tried
    // below.
    for (int i = 1; i <= levels; ++i) {
        deep.ClassWithMembersAndTypes(i, "Node", {{"next", {NrbfBinaryType::Object}}}, std::nullopt);
    }
    deep.Null();
    deep.End();
    EXPECT_NE(ReadNrbf(deep.Bytes(), {.maxDepth = 32}).error.find("nest deeper"), std::string::npos);
    EXPECT_TRUE(ReadNrbf(deep.Bytes(), {.maxDepth = 64}).graph.has_value());
}

TEST(NrbfTest, ClassMetadataReuse_AndSingleDimensionBinaryArrays_AreRead) {
    NrbfWriter w;
    w.Header(1);
    // Two places: object 2 fills the first and the appended object 3 the second.
    w.ArraySingleObject(1, 2);
    w.ClassWithMembersAndTypes(2, "Point", {{"x", {NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32}}},
                               std::nullopt);
    w.Int32(5);
    // ClassWithId: object 3 of the class first written as object 2.
    std::string bytes = w.Take();
    // Record type 1, then the new object's id 3, the id 2 of the object whose class it shares, and
    // its own x of 9.
    bytes += std::string("\x01\x03\x00\x00\x00\x02\x00\x00\x00\x09\x00\x00\x00", 13);
    // BinaryArray 4: single, rank 1, length 1, of String, holding "s".
    bytes += std::string("\x0B", 1);
    const NrbfReadResult result = ReadNrbf(bytes);
    ASSERT_TRUE(result.graph.has_value()) << result.error;
    const auto* second = result.graph->FindAs<NrbfClass>(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Point");
    EXPECT_EQ(second->values[0].AsInt32(), 9);

    std::string binaryArray("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    // Record type 7, id 1, kind 0 for single, rank 1, length 1 and element type 1 for String. The
    // element itself is the string record on the next line.
    binaryArray += std::string("\x07\x01\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00\x01", 15);
    binaryArray += std::string("\x06\x02\x00\x00\x00\x01s\x0B", 8);
    const NrbfReadResult array = ReadNrbf(binaryArray);
    ASSERT_TRUE(array.graph.has_value()) << array.error;
    EXPECT_EQ(array.graph->FindAs<NrbfArray>(1)->kind, NrbfArray::Kind::Strings);
    EXPECT_EQ(array.graph->FindAs<NrbfString>(2)->value, "s");

    // Rectangular arrays are not read.
    binaryArray[22] = '\x02';
    EXPECT_NE(ReadNrbf(binaryArray).error.find("single-dimensional"), std::string::npos);
}

}  // namespace
