// "galleon tool consent dump FILE" and "write FILE".

#include <gtest/gtest.h>

#include <sstream>

#include "core/AtomicFile.h"
#include "publisher/consent/ConsentFileManager.h"
#include "publisher/consent/tool/ConsentTool.h"
#include "support/TempFolder.h"

using namespace KeaSDK;

namespace {

// Each test gets its own temporary folder, so the file path names nothing until a test writes to
// it. The folder is declared first because the initialiser of the path reads it.
struct ConsentToolTest : ::testing::Test {
    testing_support::TempFolder folder;
    std::string file = (folder / "user_consent.save").string();
    std::ostringstream out, err;

    // Both streams are emptied before the tool runs, so an assertion sees the output of the latest
    // call alone. The result is the tool's exit code: 0 for success, 1 for a refused file or input
    // and 2 for wrong arguments.
    int Run(std::vector<std::string> args, const std::string& input = {}) {
        out.str({});
        err.str({});
        std::istringstream in(input);
        return RunConsentTool(args, in, out, err);
    }
};

TEST_F(ConsentToolTest, WriteThenDump_GivesTheSameObject) {
    // The comparison is on the raw text, so member order and spacing count as well. The last two
    // objects keep null apart from empty: "" and [] must not come back as null.
    const char* objects[] = {
        R"({"applicableLaw":"GDPR","consentStatus":"OPTOUT","keys":["Analytics","Ads"],"values":[true,false]})",
        R"({"applicableLaw":null,"consentStatus":null,"keys":null,"values":null})",
        R"({"applicableLaw":"","consentStatus":"UNKNOWN","keys":[],"values":[]})",
    };
    // Each round writes to the same path, so from the second object on this also covers replacing
    // an existing record.
    for (const char* object : objects) {
        SCOPED_TRACE(object);
        ASSERT_EQ(Run({"write", file}, object), 0) << err.str();
        ASSERT_EQ(Run({"dump", file}), 0) << err.str();
        EXPECT_EQ(out.str(), std::string(object) + "\n");
    }
    // A missing member is written as null.
    ASSERT_EQ(Run({"write", file}, R"({"consentStatus":"OPTIN"})"), 0);
    ASSERT_EQ(Run({"dump", file}), 0);
    EXPECT_EQ(out.str(), R"({"applicableLaw":null,"consentStatus":"OPTIN","keys":null,"values":null})"
                         "\n");
}

// The record is written through the game's own conversion and file code instead of the tool's
// write command, which ties the tool to the real format. The one map entry Analytics=true becomes
// two parallel arrays, one of keys and one of values.
TEST_F(ConsentToolTest, DumpOfWhatTheGameSaves) {
    ConsentData data;
    data.ApplicableLaw = "NONE";
    data.ConsentStatus = Status::OPTIN;
    data.ModuleStatus = ModuleConsents{{"Analytics", true}};
    ASSERT_TRUE(ConsentFileManager::WriteRecord(file, SerializableConsentData::From(data)));
    ASSERT_EQ(Run({"dump", file}), 0);
    EXPECT_EQ(out.str(),
              R"({"applicableLaw":"NONE","consentStatus":"OPTIN","keys":["Analytics"],"values":[true]})"
              "\n");
}

TEST_F(ConsentToolTest, UnreadableFilesAndBadInput_ExitOneWithTheReason) {
    // Nothing has been written yet, so this is the missing file case; the next dump finds a file
    // whose content is no record.
    EXPECT_EQ(Run({"dump", file}), 1);
    EXPECT_NE(err.str().find("no such file"), std::string::npos);
    ASSERT_TRUE(engine::WriteFileAtomically(file, "not a consent file"));
    EXPECT_EQ(Run({"dump", file}), 1);
    EXPECT_NE(err.str().find("unknown record type"), std::string::npos);
    // A failed dump leaves the output stream empty and puts its reason on the error stream, so a
    // caller that pipes the output never receives half an object.
    EXPECT_TRUE(out.str().empty());

    struct Case {
        const char* input;
        const char* reason;
    };
    // Each reason is searched for as a part of the message, so an entry may give just the telling
    // piece. A null list counts as a mismatch too: one key with no values member is reported as
    // keys 1, values null.
    const Case cases[] = {
        {"{", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"applicableLaw":3})", "applicableLaw must be a text or null"},
        {R"({"keys":["a",null]})", "keys must be an array of texts"},
        {R"({"values":[1]})", "values must be an array of booleans"},
        {R"({"law":"GDPR"})", "unknown member law"},
        // Records the game would load only in part.
        {R"({"consentStatus":"MAYBE"})", R"(consentStatus "MAYBE" is no status: UNKNOWN, OPTIN or OPTOUT)"},
        {R"({"consentStatus":"optin"})", "is no status"},
        {R"({"keys":["a","b"],"values":[true]})", "keys and values must be of one length (keys 2, values 1)"},
        {R"({"keys":[],"values":[true]})", "(keys 0, values 1)"},
        {R"({"keys":["a"]})", "(keys 1, values null)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Run({"write", file}, c.input), 1);
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    }
    // Nothing was written over the old file by the refused inputs.
    EXPECT_EQ(engine::ReadWholeFile(file), "not a consent file");
}

TEST_F(ConsentToolTest, WrongUse_PrintsTheUsage) {
    // The four cases are no command, a command without its file, an unknown command and one
    // argument too many.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"dump"}, {"print", file}, {"dump", file, "x"}}) {
        EXPECT_EQ(Run(args), 2);
        EXPECT_NE(err.str().find("usage: galleon tool consent"), std::string::npos);
    }
}

}  // namespace
