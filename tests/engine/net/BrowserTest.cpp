/*
 * Checks which web addresses are passed to an external opener program, in what form, and how
 * addresses are parsed and judged. In place of a real browser the fixture installs a shell script
 * that writes its arguments to a file in the engine's folder. A test calls Open and then either
 * waits for that file or checks that it stays absent. A started opener stays in the running count
 * until a later engine step collects it. The address tests at the end need no engine and call the
 * parser directly.
 */
#include "net/Browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "net/WebAddress.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::net;

namespace {

// An opener that records its argument vector, one argument a line, after
// the count.
struct BrowserTest : ::testing::Test {
    // Must stay the first member: the two paths below are built from its folder, and members are
    // initialised in order of declaration.
    testing_support::TestEngine engine;
    std::filesystem::path record = engine.Folder() / "opened.txt";
    std::filesystem::path opener = engine.Folder() / "fake-opener";

    BrowserTest() {
        // The script writes to a .part file and renames it when complete, so a test that sees the
        // record never reads half of it. The argument count comes first: an address split in two
        // would start the record with 2.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string()
                              << ".part'\n"
                              << "mv '" << record.string() << ".part' '" << record.string() << "'\n";
        ::chmod(opener.c_str(), 0755);
        engine->Extension<Browser>().SetOpenerProgram(opener.string());
    }

    // Polls for up to ten seconds without stepping the engine, so the opener has to be started by
    // Open itself. Callers must check that the result holds a value.
    std::optional<std::string> WaitForRecord() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return ReadWholeFile(record);
    }
};

TEST_F(BrowserTest, HttpAndHttpsAddresses_ReachTheOpenerAsOneArgument_WithoutAShell) {
    // Shell syntax stays text: no command runs, the argument arrives whole.
    const std::string address = "https://example.com/privacy?a=1;touch${IFS}pwned&b=$(id)`id`'\"";
    ASSERT_TRUE(engine->Extension<Browser>().Open(address));
    const auto recorded = WaitForRecord();
    ASSERT_TRUE(recorded.has_value());
    // The opener gets the normalised address, not the text as it was typed.
    EXPECT_EQ(*recorded, "1\n" + ParseWebAddress(address)->normalized + "\n");
    // A stray touch would create its file in the process's working folder, so both that and the
    // engine's folder are looked at.
    EXPECT_FALSE(std::filesystem::exists(engine.Folder() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    // Finished openers are reaped in a later frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine->Extension<Browser>().RunningOpeners() > 0 && std::chrono::steady_clock::now() < end) {
        engine->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(engine->Extension<Browser>().RunningOpeners(), 0u);
}

TEST_F(BrowserTest, OtherAddresses_AreRefusedAndNothingStarts) {
    CaptureLog log;
    // Besides other schemes, the list has text an opener could take for an option, addresses with
    // a space or a line break, and ones lacking a scheme or a host.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/", "-h",
                                "--help http://example.com", "example.com", "http://exa mple.com",
                                "http://example.com/\n", "", "smb://host/share", "http://"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(engine->Extension<Browser>().Open(address));
    }
    EXPECT_TRUE(log.Contains("Browser: only http and https addresses are opened"));
    // There is no event to wait for when nothing should happen; the pause gives a wrongly started
    // opener time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_EQ(engine->Extension<Browser>().RunningOpeners(), 0u);
}

TEST_F(BrowserTest, MissingOpener_IsLoggedAsAnError) {
    CaptureLog log;
    engine->Extension<Browser>().SetOpenerProgram("galleon-no-such-opener");
    EXPECT_FALSE(engine->Extension<Browser>().Open("http://example.com/"));
    EXPECT_TRUE(log.ContainsPart("Browser: could not start galleon-no-such-opener"));
}

TEST(WebAddressTest, SchemeIsCaseInsensitive_AndNormalised) {
    const auto parsed = ParseWebAddress("HTTPS://Example.com/Privacy");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->scheme, "https");
    EXPECT_EQ(parsed->normalized.rfind("https://", 0), 0u);
    // Only the scheme's case is folded here; the path keeps its capital, since paths are
    // case-sensitive.
    EXPECT_NE(parsed->normalized.find("/Privacy"), std::string::npos);
}

TEST(WebAddressTest, ProtectedOrLocal_IsHttpsOrPlainHttpToThisMachine) {
    struct Case {
        const char* address;
        bool protectedOrLocal;
    };
    const Case cases[] = {
        {"https://geo.example/iploc/", true},
        {"HTTPS://GEO.EXAMPLE", true},
        {"https://203.0.113.9:8443", true},
        {"http://geo.example/iploc/", false},
        {"HTTP://Geo.Example", false},
        {"http://203.0.113.9", false},
        {"http://127.0.0.1:8080/iploc/", true},
        {"http://127.200.3.4", true},
        {"http://localhost:99", true},
        {"http://LocalHost", true},
        {"http://[::1]:8080/", true},
        {"http://[::2]", false},
        {"http://128.0.0.1", false},
        {"http://localhost.geo.example", false},
        {"http://127.0.0.1.geo.example", false},
        {"http://127.0.0.1@geo.example/", false},  // the host is what follows the @
        {"http://geo.example@127.0.0.1/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const auto parsed = ParseWebAddress(c.address);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(IsProtectedOrLocal(*parsed), c.protectedOrLocal) << parsed->host;
    }
}

}  // namespace
