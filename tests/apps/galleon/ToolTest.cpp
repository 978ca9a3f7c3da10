// End-to-end: galleon's support tools.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GalleonProcess.h"
#include "support/TempFolder.h"

namespace {

// Runs galleon's tool subcommands as processes of their own and checks exit codes, output and
// files. The consent writer takes a JSON record on standard input and stores it in the named file,
// and the dumper prints such a file as JSON, so the writer must have ended before the dumper
// starts. The failure tests tell two codes apart: 2 for a call that is wrong in itself, 1 for a
// proper call whose file or record cannot be used. The registry test compares printed text with
// the shipped copy.
TEST(ConsentToolTest, WriteThenDump_RoundTripsTheConsentRecord) {
    testing_support::TempFolder folder;
    const std::string file = (folder / "user_consent.save").string();
    const nlohmann::json record = {{"applicableLaw", "GDPR"},
                                   {"consentStatus", "OPTOUT"},
                                   {"keys", {"Analytics", "Acquisition"}},
                                   {"values", {true, false}}};
    GalleonProcess writer({"tool", "consent", "write", file});
    writer.Write(record.dump() + "\n");
    ASSERT_EQ(writer.Wait(), 0) << writer.Stderr();

    GalleonProcess dumper({"tool", "consent", "dump", file});
    ASSERT_EQ(dumper.Wait(), 0) << dumper.Stderr();
    // Compares parsed values, so spacing and key order in the printed text do not matter.
    EXPECT_EQ(nlohmann::json::parse(dumper.Stdout()), record);
}

TEST(ToolTest, Failures_NameTheirCauseOnce) {
    testing_support::TempFolder folder;
    const std::string dir = folder.Path().string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string firstLine;
    };
    for (const Case& c : std::vector<Case>{
             {{"tool", "windows-json", "extra"}, 2, "galleon tool windows-json: unexpected argument 'extra'"},
             {{"tool", "consent", "dump", dir}, 1, "cannot read " + dir + ": Is a directory"},
         }) {
        GalleonProcess tool(c.args);
        EXPECT_EQ(tool.Wait(), c.exitCode) << c.args[1];
        const std::string& err = tool.Stderr();
        // Takes the text up to the first line break, as more lines may follow the cause. Without a
        // break, find gives npos and substr returns the whole text.
        EXPECT_EQ(err.substr(0, err.find('\n')), c.firstLine) << err;
    }
}

TEST(ConsentToolTest, WriteOfARecordTheGameWouldLoadInPart_IsRefused) {
    testing_support::TempFolder folder;
    const std::string file = (folder / "user_consent.save").string();
    struct Case {
        nlohmann::json record;
        const char* reason;
    };
    const Case cases[] = {
        {{{"applicableLaw", "GDPR"}, {"consentStatus", "MAYBE"}},
         R"(consentStatus "MAYBE" is no status: UNKNOWN, OPTIN or OPTOUT)"},
        {{{"consentStatus", "OPTIN"}, {"keys", {"Analytics", "Acquisition"}}, {"values", {true}}},
         "keys and values must be of one length (keys 2, values 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.dump());
        GalleonProcess writer({"tool", "consent", "write", file});
        writer.Write(c.record.dump() + "\n");
        EXPECT_EQ(writer.Wait(), 1);
        // The whole error text is compared, so a second message or a repeated reason fails as
        // well.
        EXPECT_EQ(writer.Stderr(), std::string(c.reason) + "\n");
        // No case may create the file, which is why both can share one path.
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written";
    }
}

TEST(ConsentToolTest, UnreadableFileOrBadCall_ExplainsAndFails) {
    testing_support::TempFolder folder;
    GalleonProcess missing({"tool", "consent", "dump", (folder / "none.save").string()});
    EXPECT_EQ(missing.Wait(), 1);
    EXPECT_FALSE(missing.Stderr().empty());
    GalleonProcess bad({"tool", "consent", "fly"});
    EXPECT_EQ(bad.Wait(), 2);
    GalleonProcess unknown({"tool", "nothing"});
    EXPECT_EQ(unknown.Wait(), 2);
}

}  // namespace

#include <fstream>

namespace {

TEST(WindowsJsonToolTest, PrintsTheShippedRegistryFile) {
    GalleonProcess tool({"tool", "windows-json"});
    ASSERT_EQ(tool.Wait(), 0) << tool.Stderr();
    std::ifstream shipped(std::string(GALLEON_ASSETS_DIR) + "/Assets/KeaCore/WindowsPackage/windows.json");
    // Reads the file unformatted, so white space and the final line break count in the comparison.
    std::string text((std::istreambuf_iterator<char>(shipped)), {});
    EXPECT_EQ(tool.Stdout(), text) << "regenerate it with: galleon tool windows-json > "
                                      "assets/Assets/KeaCore/WindowsPackage/windows.json";
}

}  // namespace
