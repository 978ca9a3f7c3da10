/*
 * Checks the reading and writing of plain structs as JSON, driven by the field list each struct
 * declares. The sample types stand in for a save file, and most tests compare exact text or read
 * text into a sample and compare the members. Reading is lenient about missing and unknown members
 * but strict about kinds and ranges, and an error says where in the document it arose. The last
 * tests cover the explicit mode, in which objects and arrays carry type names.
 */
#include "serial/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace sample {

enum class Module { None = 0, First = 1, Second = 2 };
enum class Kind : int { None = 0, Cabin = 1, Storage = 2 };

struct Key {
    Module module = Module::None;
    Kind type = Kind::None;
    int index = 0;
    bool operator==(const Key&) const = default;
    // Pairs each saved name with a member. The order of this list is the order in the written
    // text, and a member left out of it would be neither written nor read.
    static constexpr auto SavedFields() {
        return engine::Fields(engine::Field("module", &Key::module), engine::Field("type", &Key::type),
                              engine::Field("index", &Key::index));
    }
};

// The names in the text need not match the members: keys is saved as upgradableLevelsKey and
// levels as upgradableLevelsVal.
struct Save {
    float savedMoney = 0;
    std::vector<Key> keys;
    std::optional<std::vector<int>> levels;
    int shipLevel = 0;
    bool operator==(const Save&) const = default;
    static constexpr auto SavedFields() {
        return engine::Fields(engine::Field("savedMoney", &Save::savedMoney),
                              engine::Field("upgradableLevelsKey", &Save::keys),
                              engine::Field("upgradableLevelsVal", &Save::levels),
                              engine::Field("shipLevel", &Save::shipLevel));
    }
};

// Several defaults are not zero, so a test can tell a default that was kept from a value that was
// cleared.
struct Everything {
    bool flag = true;
    unsigned char small = 7;
    long long big = -1;
    double precise = 0.5;
    std::string title = "untitled";
    std::optional<Key> maybe;
    std::vector<std::vector<float>> grid;
    bool operator==(const Everything&) const = default;
    static constexpr auto SavedFields() {
        return engine::Fields(
            engine::Field("flag", &Everything::flag), engine::Field("small", &Everything::small),
            engine::Field("big", &Everything::big), engine::Field("precise", &Everything::precise),
            engine::Field("title", &Everything::title), engine::Field("maybe", &Everything::maybe),
            engine::Field("grid", &Everything::grid));
    }
};

}  // namespace sample

namespace {

using engine::JsonOptions;
using engine::ReadJson;
using engine::WriteJson;

sample::Save GameLikeSave() {
    return {
        10000.0f,
        {{sample::Module::First, sample::Kind::Cabin, 0}, {sample::Module::First, sample::Kind::Storage, 0}},
        std::vector<int>{3, 0},
        1};
}

// Text is compared exactly, so member order, the missing spaces and the .0 on whole floats are all
// part of the format.
TEST(JsonTest, WritesFieldsInDeclarationOrderWithEnumsAsNumbers) {
    EXPECT_EQ(WriteJson(GameLikeSave()),
              R"({"savedMoney":10000.0,"upgradableLevelsKey":[{"module":1,"type":1,"index":0},)"
              R"({"module":1,"type":2,"index":0}],"upgradableLevelsVal":[3,0],"shipLevel":1})");
}

TEST(JsonTest, WritesAbsentValuesAsNullAndNestedArrays) {
    sample::Everything value;
    // An empty inner array has to be written as [] and not dropped, or the outer array would
    // change its length.
    value.grid = {{1.0f, 0.5f}, {}};
    EXPECT_EQ(
        WriteJson(value),
        R"({"flag":true,"small":7,"big":-1,"precise":0.5,"title":"untitled","maybe":null,"grid":[[1.0,0.5],[]]})");
}

TEST(JsonTest, ReadsBackWhatItWrote) {
    // Uses values at the edges: the largest unsigned char, the smallest long long, text with
    // quotes and a line break, an infinite float and one below the normal range. NaN is not among
    // them because it is unequal to itself and would fail the comparison; it is read in a test of
    // its own.
    sample::Everything value{false,
                             255,
                             std::numeric_limits<long long>::min(),
                             1e300,
                             "Käpt'n \"Hook\"\n",
                             sample::Key{sample::Module::Second, sample::Kind::Storage, -4},
                             {{std::numeric_limits<float>::infinity(), -0.0f}, {3.5e-40f}}};
    for (bool isExplicit : {false, true}) {
        sample::Everything back;
        std::string error;
        ASSERT_TRUE(ReadJson(WriteJson(value, {isExplicit}), back, {isExplicit}, &error)) << error;
        EXPECT_EQ(back, value);
    }
    sample::Save save;
    ASSERT_TRUE(ReadJson(WriteJson(GameLikeSave()), save));
    EXPECT_EQ(save, GameLikeSave());
}

// The unknown member holds nested values, so it has to be skipped as a whole for title to be found
// after it. A null for a plain vector reads as an empty one.
TEST(JsonTest, ReadingIgnoresUnknownMembersAndKeepsDefaultsForMissingOnes) {
    sample::Everything value;
    ASSERT_TRUE(
        ReadJson(R"({"unknown":{"deep":[1,2,{"x":null}]},"title":"set","grid":null, "zzz": 5})", value));
    EXPECT_EQ(value.title, "set");
    EXPECT_TRUE(value.flag);
    EXPECT_EQ(value.small, 7);
    EXPECT_EQ(value.big, -1);
    EXPECT_FALSE(value.maybe);
    EXPECT_TRUE(value.grid.empty());
}

TEST(JsonTest, ReadsNumbersLeniently_EnumsByNumberOrName) {
    sample::Save save;
    // The same kind of field takes a name ("Second") or a number (2). The integer field accepts
    // 2.0 because it has no fraction, and the index missing from the key stays 0.
    ASSERT_TRUE(
        ReadJson(R"({"savedMoney":1234,"shipLevel":2.0,"upgradableLevelsKey":[{"module":"Second","type":2}],
                            "upgradableLevelsVal":null})",
                 save));
    EXPECT_EQ(save.savedMoney, 1234.0f);
    EXPECT_EQ(save.shipLevel, 2);
    ASSERT_EQ(save.keys.size(), 1u);
    EXPECT_EQ(save.keys[0], (sample::Key{sample::Module::Second, sample::Kind::Storage, 0}));
    EXPECT_FALSE(save.levels);

    float number = 0;
    // Numbers that JSON cannot express come as quoted words, and a float accepts those.
    ASSERT_TRUE(ReadJson(R"("NaN")", number));
    EXPECT_TRUE(std::isnan(number));
    ASSERT_TRUE(ReadJson(R"("-Infinity")", number));
    EXPECT_EQ(number, -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(ReadJson("1e39", number)) << "beyond the float range reads as infinity, as the runtime would";
    EXPECT_EQ(number, std::numeric_limits<float>::infinity());
    // As a double this is slightly larger than the largest float, so a plain range check would
    // turn it into infinity. It has to be rounded to the nearest float first.
    ASSERT_TRUE(ReadJson("-3.4028235E+38", number))
        << "the largest float as written, a little above it as a double";
    EXPECT_EQ(number, -std::numeric_limits<float>::max());
}

// The message starts with the path to the value, built from member names and array indexes, as in
// upgradableLevelsKey[1].type. An error at the root has no path. The value 4294967296 is 2^32,
// which would become 0 if it were simply cut down to 32 bits.
TEST(JsonTest, RejectsValuesOfTheWrongKindNamingWhere) {
    struct Case {
        const char* text;
        // Null for text that is not well formed, such as an unclosed object, empty text or a
        // second value after the first. Those cases only need some message.
        const char* error;
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"({"savedMoney":"lots"})", "savedMoney: \"lots\" is not a number"},
             {R"({"shipLevel":2.5})", "shipLevel: integer 2.5 is out of range"},
             {R"({"shipLevel":4294967296})", "shipLevel: integer 4294967296 is out of range"},
             {R"({"shipLevel":1e300})", "shipLevel: integer 1e+300 is out of range"},
             {R"({"shipLevel":null})", "shipLevel: expected an integer, found null"},
             {R"({"upgradableLevelsVal":[1,true]})",
              "upgradableLevelsVal[1]: expected an integer, found boolean"},
             {R"({"upgradableLevelsKey":[{},{"type":"Galley"}]})",
              "upgradableLevelsKey[1].type: no member Galley in sample.Kind"},
             {R"({"upgradableLevelsKey":{"module":1}})",
              "upgradableLevelsKey: expected an array, found object"},
             {R"([1,2])", "expected an object, found array"},
             {R"({"savedMoney":1)", nullptr},
             {"", nullptr},
             {"{} {}", nullptr},
         }) {
        sample::Save save;
        std::string error;
        EXPECT_FALSE(ReadJson(c.text, save, {}, &error)) << c.text;
        if (c.error != nullptr) {
            EXPECT_EQ(error, c.error) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    // An unsigned char takes 0 to 255, so the values just outside are refused and not wrapped. A
    // bool does not accept 1 for true.
    unsigned char small = 0;
    EXPECT_FALSE(ReadJson("-1", small));
    EXPECT_FALSE(ReadJson("256", small));
    bool flag = false;
    EXPECT_FALSE(ReadJson("1", flag));
}

// For an optional, null clears the value it held, and a later object creates a new one.
TEST(JsonTest, NullTextReadsAsNoObject_AByteOrderMarkIsSkipped) {
    std::optional<sample::Save> save = GameLikeSave();
    ASSERT_TRUE(ReadJson("null", save));
    EXPECT_FALSE(save);
    ASSERT_TRUE(ReadJson(" {\"shipLevel\":2} ", save));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->shipLevel, 2);
    // The three leading bytes are the UTF-8 byte order mark.
    ASSERT_TRUE(ReadJson("\xEF\xBB\xBF{\"shipLevel\":3}", save));
    EXPECT_EQ(save->shipLevel, 3);
}

TEST(JsonTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    std::string deep(100000, '[');
    sample::Save save;
    std::string error;
    // The text is also an array where an object is expected, but the depth error is the one
    // reported.
    EXPECT_FALSE(ReadJson(deep + std::string(100000, ']'), save, {}, &error));
    EXPECT_EQ(error, "nested more than 256 levels deep");
    // The object and 200 arrays make 201 levels, which is within the limit of 256. They sit in an
    // unknown member, so skipped values may nest that deep as well.
    std::string fine = "{\"x\":" + std::string(200, '[') + std::string(200, ']') + ",\"s\":\"[[[[\"}";
    EXPECT_TRUE(ReadJson(fine, save));
}

// An array cannot hold a type name itself, so it becomes an object with $type and $values. Type
// names use a dot after the namespace, and an array's name is its element's name with [] added.
TEST(JsonExplicitTest, WritesTypeNamesForObjectsAndWrapsArrays) {
    EXPECT_EQ(
        WriteJson(GameLikeSave(), {.isExplicit = true}),
        R"({"$type":"sample.Save","savedMoney":10000.0,"upgradableLevelsKey":{"$type":"sample.Key[]","$values":[)"
        R"({"$type":"sample.Key","module":1,"type":1,"index":0},{"$type":"sample.Key","module":1,"type":2,"index":0}]},)"
        R"("upgradableLevelsVal":{"$type":"int[]","$values":[3,0]},"shipLevel":1})");
}

// The type name is compared with the one the field calls for and does not choose what to create.
TEST(JsonExplicitTest, CreatesOnlyTheExpectedTypes) {
    const JsonOptions isExplicit{.isExplicit = true};
    sample::Save save;
    std::string error;
    EXPECT_FALSE(
        ReadJson(R"({"$type":"System.Diagnostics.Process","savedMoney":5})", save, isExplicit, &error));
    EXPECT_EQ(error, R"(type "System.Diagnostics.Process" is not the expected sample.Save)");
    // A type known to the program is refused as well when it stands in the wrong place.
    EXPECT_FALSE(ReadJson(R"({"upgradableLevelsKey":[{"$type":"sample.Save"}]})", save, isExplicit, &error));
    EXPECT_EQ(error, R"(upgradableLevelsKey[0]: type "sample.Save" is not the expected sample.Key)");
    EXPECT_FALSE(
        ReadJson(R"({"upgradableLevelsVal":{"$type":"float[]","$values":[1]}})", save, isExplicit, &error));
    // The wrapper has to contain $values, and in the next case $type has to be a string.
    EXPECT_FALSE(ReadJson(R"({"upgradableLevelsVal":{"$type":"int[]"}})", save, isExplicit, &error));
    EXPECT_FALSE(ReadJson(R"({"$type":7})", save, isExplicit, &error));
    // Absent type names and plain arrays read as the expected types.
    ASSERT_TRUE(ReadJson(R"({"upgradableLevelsVal":[4],"upgradableLevelsKey":{"$values":[{"index":9}]}})",
                         save, isExplicit, &error))
        << error;
    EXPECT_EQ(save.levels, std::vector<int>{4});
    EXPECT_EQ(save.keys.at(0).index, 9);
    // Outside explicit mode the type member is just an unknown member, and a wrapped array is refused.
    EXPECT_TRUE(ReadJson(R"({"$type":"anything","shipLevel":3})", save));
    EXPECT_FALSE(ReadJson(R"({"upgradableLevelsVal":{"$values":[1]}})", save));
}

}  // namespace
