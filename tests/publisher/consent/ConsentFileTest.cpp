// The consent file: its MS-NRBF layout, the round trip, and the loading
// rules for missing, foreign and inconsistent records.

#include <gtest/gtest.h>

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "publisher/consent/ConsentFileManager.h"
#include "serial/NrbfReader.h"
#include "serial/NrbfWriter.h"
#include "support/TestEngine.h"

using namespace KeaSDK;

namespace {

using Record = SerializableConsentData;
using Keys = std::vector<std::string>;
using Values = std::vector<bool>;

TEST(ConsentRecordTest, Stream_HasTheBundlesClass_MemberOrder_AndGenericListLayout) {
    const std::string bytes = EncodeConsentRecord(
        Record{"GDPR", "OPTIN", Keys{"A", "B", "C", "D", "E"}, Values{true, false, true, true, false}});
    const engine::NrbfReadResult stream = engine::ReadNrbf(bytes);
    ASSERT_TRUE(stream.graph.has_value()) << stream.error;
    const engine::NrbfGraph& graph = *stream.graph;
    const auto* root = graph.FindAs<engine::NrbfClass>(graph.rootId);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "SerializableConsentData");
    EXPECT_EQ(graph.LibraryOf(*root),
              "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    ASSERT_EQ(root->MemberCount(), 4u);
    const char* names[] = {"applicableLaw", "consentStatus", "keys", "values"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(root->Member(i).name, names[i]);
    }
    EXPECT_EQ(root->Member(2).type.className,
              "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
              "PublicKeyToken=b77a5c561934e089]]");
    const auto* keys = graph.FindAs<engine::NrbfClass>(*root->values[2].AsObject());
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->MemberCount(), 3u);
    EXPECT_EQ(keys->Member(0).name, "_items");
    EXPECT_EQ(keys->Member(1).name, "_size");
    EXPECT_EQ(keys->Member(2).name, "_version");
    EXPECT_EQ(keys->values[1].AsInt32(), 5);
    // The backing array grows by doubling from 4: 8 slots for 5 keys.
    const auto* items = graph.FindAs<engine::NrbfArray>(*keys->values[0].AsObject());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->length, 8);
    const auto* values = graph.FindAs<engine::NrbfClass>(*root->values[3].AsObject());
    const auto* flags = graph.FindAs<engine::NrbfArray>(*values->values[0].AsObject());
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->primitiveType, engine::NrbfPrimitiveType::Boolean);
    EXPECT_EQ(flags->At(3)->AsBoolean(), true);
}

TEST(ConsentRecordTest, RoundTrip_KeepsEveryMember_IncludingNulls) {
    const Record records[] = {
        {"GDPR", "OPTOUT", Keys{"Analytics", "Ads", "Tenjin"}, Values{true, false, true}},
        {"", "UNKNOWN", Keys{}, Values{}},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"CCPA", "OPTIN", Keys{"x", "x"}, Values{true}},  // lengths differ: kept as written
        {"loi é", "OPTIN", Keys(300, "m"), Values(300, true)},
    };
    for (const Record& record : records) {
        const ConsentRecordReading reading = DecodeConsentRecord(EncodeConsentRecord(record));
        ASSERT_TRUE(reading.record.has_value()) << reading.error;
        EXPECT_EQ(*reading.record, record);
    }
}

TEST(ConsentRecordTest, ForeignOrMisshapenStreams_AreNoRecord) {
    const auto stream = [](const std::function<void(engine::NrbfWriter&)>& write) {
        engine::NrbfWriter w;
        write(w);
        return w.Take();
    };
    const std::string good = EncodeConsentRecord(Record{"GDPR", "OPTIN", Keys{"A"}, Values{true}});
    std::string otherLibrary = good;
    otherLibrary.replace(otherLibrary.find("Core.SDKBundleLite"), 4, "Evil");
    // The one key's string record (06, id, length 1, "A") replaced by a null record.
    std::string nullKey = good;
    nullKey.replace(nullKey.find("\x01"
                                 "A") -
                        5,
                    7, "\x0A");
    struct Case {
        const char* name;
        std::string bytes;
        const char* errorPart;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"not a stream", "GDPR OPTIN", "unknown record type"},
        {"another class", stream([](engine::NrbfWriter& w) {
             w.Header(1);
             w.Library(2, "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
             w.ClassWithMembersAndTypes(1, "SaveData", {{"money", {engine::NrbfBinaryType::String}}}, 2);
             w.String(3, "100");
             w.End();
         }),
         "another record"},
        {"a string at the root", stream([](engine::NrbfWriter& w) {
             w.Header(1);
             w.String(1, "SerializableConsentData");
             w.End();
         }),
         "another record"},
        {"another library", otherLibrary, "another record"},
        {"missing member", stream([](engine::NrbfWriter& w) {
             w.Header(1);
             w.Library(2, "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
             w.ClassWithMembersAndTypes(1, "SerializableConsentData",
                                        {{"applicableLaw", {engine::NrbfBinaryType::String}}}, 2);
             w.String(3, "GDPR");
             w.End();
         }),
         "four members"},
        {"a null key", nullKey, "identifier is null"},
        {"list size beyond its items", stream([](engine::NrbfWriter& w) {
             const std::string list = std::string(ConsentRecordFormat::BooleanListClass);
             w.Header(1);
             w.Library(2, "Core.SDKBundleLite, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
             w.ClassWithMembersAndTypes(
                 1, "SerializableConsentData",
                 {{"applicableLaw", {engine::NrbfBinaryType::String}},
                  {"consentStatus", {engine::NrbfBinaryType::String}},
                  {"keys",
                   {engine::NrbfBinaryType::SystemClass, engine::NrbfPrimitiveType::None,
                    std::string(ConsentRecordFormat::StringListClass)}},
                  {"values", {engine::NrbfBinaryType::SystemClass, engine::NrbfPrimitiveType::None, list}}},
                 2);
             w.Null();
             w.Null();
             w.Null();
             w.Reference(3);
             w.ClassWithMembersAndTypes(
                 3, list,
                 {{"_items", {engine::NrbfBinaryType::PrimitiveArray, engine::NrbfPrimitiveType::Boolean}},
                  {"_size", {engine::NrbfBinaryType::Primitive, engine::NrbfPrimitiveType::Int32}},
                  {"_version", {engine::NrbfBinaryType::Primitive, engine::NrbfPrimitiveType::Int32}}},
                 std::nullopt);
             w.Reference(4);
             w.Int32(1000000);
             w.Int32(0);
             w.ArraySinglePrimitive(4, 1, engine::NrbfPrimitiveType::Boolean);
             w.Boolean(true);
             w.End();
         }),
         "does not fit"},
        {"cut short", good.substr(0, good.size() - 3), "ends inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConsentRecordReading reading = DecodeConsentRecord(c.bytes);
        EXPECT_FALSE(reading.record.has_value());
        EXPECT_NE(reading.error.find(c.errorPart), std::string::npos) << reading.error;
    }
}

struct ConsentFileTest : ::testing::Test {
    testing_support::TestEngine engine;
    ConsentFileManager files{engine.Get()};
    engine::CaptureLog log;

    ConsentData Live() const {
        ConsentData data;
        data.ModuleStatus = ModuleConsents{{"Analytics", false}, {"Acquisition", false}};
        return data;
    }
    ConsentData LoadedFrom(const std::optional<Record>& record) {
        if (record) {
            EXPECT_TRUE(ConsentFileManager::WriteRecord(files.FilePath(), *record));
        }
        ConsentData data = Live();
        files.LoadConsent(data);
        return data;
    }
};

TEST_F(ConsentFileTest, SaveThenLoad_RestoresTheRecord_InTheBundlesFolder) {
    ConsentData saved;
    saved.ApplicableLaw = "GDPR";
    saved.ConsentStatus = Status::OPTOUT;
    saved.ModuleStatus = ModuleConsents{{"Analytics", true}, {"Acquisition", false}};
    ASSERT_TRUE(files.SaveConsent(saved));
    EXPECT_EQ(files.FilePath(), engine->PersistentFolder() / ".KeaSDK" / "user_consent.save");
    EXPECT_TRUE(std::filesystem::exists(files.FilePath()));

    ConsentData loaded;
    files.LoadConsent(loaded);
    EXPECT_EQ(loaded.ApplicableLaw, "GDPR");
    EXPECT_EQ(loaded.ConsentStatus, Status::OPTOUT);
    EXPECT_EQ(loaded.ModuleStatus, saved.ModuleStatus);
}

TEST_F(ConsentFileTest, LoadingRules) {
    const ModuleConsents starting{{"Analytics", false}, {"Acquisition", false}};
    struct Case {
        const char* name;
        std::optional<Record> record;  // none: no file
        std::string law;
        Status status;
        ModuleConsents modules;
    };
    const Case cases[] = {
        {"no file", std::nullopt, "", Status::UNKNOWN, starting},
        {"whole record: replaces known, appends new",
         Record{"GDPR", "OPTIN", Keys{"Acquisition", "Old"}, Values{true, true}}, "GDPR", Status::OPTIN,
         ModuleConsents{{"Analytics", false}, {"Acquisition", true}, {"Old", true}}},
        {"status naming no member", Record{"CCPA", "optin", Keys{"Analytics"}, Values{true}}, "CCPA",
         Status::UNKNOWN, starting},
        {"null status", Record{"CCPA", std::nullopt, Keys{"Analytics"}, Values{true}}, "CCPA",
         Status::UNKNOWN, starting},
        {"keys longer than values", Record{"GDPR", "OPTOUT", Keys{"Analytics", "Acquisition"}, Values{true}},
         "GDPR", Status::OPTOUT, starting},
        {"null values", Record{"GDPR", "OPTOUT", Keys{"Analytics"}, std::nullopt}, "GDPR", Status::OPTOUT,
         starting},
        {"null law", Record{std::nullopt, "OPTIN", Keys{}, Values{}}, "", Status::OPTIN, starting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(files.FilePath());
        const ConsentData data = LoadedFrom(c.record);
        EXPECT_EQ(data.ApplicableLaw, c.law);
        EXPECT_EQ(data.ConsentStatus, c.status);
        EXPECT_EQ(data.ModuleStatus, c.modules);
    }
}

TEST_F(ConsentFileTest, MissingEmptyOrForeignFile_LeavesTheLiveRecord) {
    ConsentData data = Live();
    data.ApplicableLaw = "GDPR";
    data.ConsentStatus = Status::OPTIN;
    files.LoadConsent(data);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);  // the missing file is reported

    for (const std::string& bytes :
         {std::string(), std::string("\x00\x01\x02", 3), std::string(2 << 20, 'x')}) {
        ASSERT_TRUE(engine::WriteFileAtomically(files.FilePath(), bytes));
        ConsentData again = data;
        files.LoadConsent(again);
        EXPECT_EQ(again.ApplicableLaw, "GDPR");
        EXPECT_EQ(again.ConsentStatus, Status::OPTIN);
        EXPECT_EQ(again.ModuleStatus, data.ModuleStatus);
        // Kept aside whole, so that the next save does not replace it.
        const std::filesystem::path kept = files.FilePath().string() + ".unreadable";
        EXPECT_FALSE(std::filesystem::exists(files.FilePath()));
        EXPECT_EQ(engine::ReadWholeFile(kept), bytes);
        EXPECT_TRUE(log.ContainsPart("; the unreadable file is kept as " + kept.string()));
        std::filesystem::remove(kept);
    }
    EXPECT_TRUE(log.ContainsPart("Consent file not read: "));
}

}  // namespace
