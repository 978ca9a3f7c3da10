/*
 * Checks that stored data survives a round trip through disk and that failures leave the old data
 * whole. The settings tests write through one StoredSettings or Engine and read back through a
 * second one on the same path, so the file is the link between them. The atomic write tests
 * provoke failures and then compare the file's content, the return value and the logged errors. A
 * CaptureLog has to exist before the call whose errors it should count. The default folder test
 * changes process-wide environment variables and puts them back after each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "core/AtomicFile.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/StoredSettings.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// A file that can't be read gives "<missing>", so a comparison fails with readable text instead of
// touching an empty optional.
std::string Read(const std::filesystem::path& path) {
    return ReadWholeFile(path).value_or("<missing>");
}

TEST(StoredSettingsTest, RoundTrip_ThroughFile_AcrossInstances) {
    testing_support::TempFolder folder;
    {
        // The inner scope destroys this instance before the second one opens the file, so the
        // values checked below can't come from shared memory.
        StoredSettings settings(folder / "settings.json");
        settings.SetInt("@cheats_show_on_start", 1);
        // Quotes need escaping in JSON and é takes more than one byte, so this value tests both on
        // the way out and back.
        settings.SetString("AUTH_STATUS", "authorized \"quoted\" é");
        settings.SetInt("removed", 5);
        settings.DeleteKey("removed");
        ASSERT_TRUE(settings.Save());
    }
    StoredSettings again(folder / "settings.json");
    EXPECT_EQ(again.GetInt("@cheats_show_on_start"), 1);
    EXPECT_EQ(again.GetString("AUTH_STATUS"), "authorized \"quoted\" é");
    EXPECT_FALSE(again.HasKey("removed"));
    EXPECT_EQ(again.GetInt("absent", 7), 7);
}

TEST(StoredSettingsTest, UnsavedChanges_AreNotWritten) {
    testing_support::TempFolder folder;
    StoredSettings settings(folder / "settings.json");
    settings.SetInt("a", 1);
    // Checked while the settings object is still alive, so this covers SetInt alone and says
    // nothing of what destruction does.
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
}

TEST(StoredSettingsTest, UnreadableFile_LogsError_UsesDefaults_AndKeepsTheFileAside) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "settings.json") << "{ not json";
    // Capturing starts before the constructor runs, because loading, and so the error, happens
    // there.
    CaptureLog log;
    StoredSettings settings(folder / "settings.json");
    EXPECT_EQ(settings.GetInt("a", 3), 3);
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(Read(folder / "settings.json.unreadable"), "{ not json");
    settings.SetInt("a", 4);
    ASSERT_TRUE(settings.Save());
    // The save creates a fresh settings.json; the copy set aside must still hold the user's
    // original bytes.
    EXPECT_EQ(Read(folder / "settings.json.unreadable"), "{ not json") << "never overwritten";
}

TEST(AtomicFileTest, InterruptedWrite_LeavesOldFileWhole_AndNoTemporaryBehind) {
    testing_support::TempFolder folder;
    const auto path = folder / "save.data";
    ASSERT_TRUE(WriteFileAtomically(path, "old content"));
    CaptureLog log;
    // The new content is 26 bytes long, so cuts at 0, 3 and 10 all fall before its end: nothing
    // written, a little written, and nearly as much as the 11 bytes of old content.
    for (size_t cut : {size_t{0}, size_t{3}, size_t{10}}) {
        EXPECT_FALSE(WriteFileAtomically(path, "new content that is longer", {.failAfterBytes = cut}));
        EXPECT_EQ(Read(path), "old content") << "cut after " << cut << " bytes";
    }
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
    // One entry means just save.data is left; a temporary from any of the three failed writes
    // would raise the count.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(Read(path), "new");
}

TEST(AtomicFileTest, WriteIntoUnwritablePlace_IsLoggedAndReportedFalse) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "file") << "x";
    CaptureLog log;
    // A path under a regular file can never be created, whoever runs the test.
    EXPECT_FALSE(WriteFileAtomically(folder / "file" / "child.json", "data"));
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
}

TEST(AtomicFileTest, FolderThatCannotBeMade_IsNamedAsTheCause) {
    // Nobody may make folders in /sys (read-only, or refused even to root).
    if (!std::filesystem::is_directory("/sys")) {
        GTEST_SKIP() << "no /sys here";
    }
    const std::filesystem::path folder = "/sys/galleon-read-only/Saves";
    CaptureLog log;
    EXPECT_FALSE(WriteFileAtomically(folder / "SaveData.data", "{}"));
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Position 0 makes this a prefix check. The text after the last colon is the system's reason,
    // which differs between a read-only mount and a refused permission.
    EXPECT_EQ(errors[0].find("Could not write " + (folder / "SaveData.data").string() +
                             ": cannot create the folder " + folder.string() + ": "),
              0u)
        << errors[0];
    // That message would describe opening a file in an absent folder, which is the consequence and
    // not the cause.
    EXPECT_EQ(errors[0].find("No such file or directory"), std::string::npos) << errors[0];
}

EngineOptions InFolder(const std::filesystem::path& folder) {
    EngineOptions options;
    options.persistentFolder = folder;
    return options;
}

TEST(EngineSettingsTest, EngineStoresSettingsInItsPersistentFolder) {
    testing_support::TempFolder folder;
    {
        // The folder "data" doesn't exist yet, so saving here also depends on it being created.
        Engine engine(InFolder(folder / "data"));
        engine.Settings().SetString("k", "v");
        ASSERT_TRUE(engine.Settings().Save());
    }
    Engine engine(InFolder(folder / "data"));
    EXPECT_EQ(engine.Settings().GetString("k"), "v");
    EXPECT_EQ(engine.EnsurePersistentFolder(), folder / "data");
}

// Sets an environment variable (or clears it, for null) for one scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        value != nullptr ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was unset, which differs from set but empty, so it is
    // cleared again and not set to "".
    ~ScopedEnvironment() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    // Kept as a bare pointer, so the name must outlive the object; the callers here pass literals.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(EngineSettingsTest, DefaultPersistentFolder_IsNamedAfterTheProductInLowerCase) {
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    };
    // The cases go down the order of choice: an absolute XDG_DATA_HOME wins, a relative or unset
    // one falls back to HOME, and an empty HOME falls back to the working directory with "-data"
    // added.
    const Case cases[] = {
        {"/xdg", "/home/u", "/xdg/harbor lights"},
        {"relative", "/home/u", "/home/u/.local/share/harbor lights"},
        {nullptr, "/home/u", "/home/u/.local/share/harbor lights"},
        {nullptr, "", std::filesystem::current_path() / "harbor lights-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        // Both guards end with each pass of the loop, so the next case starts from the original
        // environment.
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(DefaultPersistentFolder("Harbor Lights"), c.expected);
        EngineOptions options;
        options.productName = "Harbor Lights";
        EXPECT_EQ(Engine(std::move(options)).PersistentFolder(), c.expected);
    }
}

}  // namespace

namespace {

TEST(StoredSettingsTest, OversizedFile_IsUnreadable_KeptAside) {
    testing_support::TempFolder folder;
    {
        std::ofstream big(folder / "settings.json");
        // 2 << 20 is 2097152 characters, twice the 1048576 limit. The text is well-formed JSON, so
        // size alone is the reason it is refused.
        big << "{\"strings\":{\"k\":\"" << std::string(2 << 20, 'x') << "\"}}";
    }
    engine::CaptureLog log;
    engine::StoredSettings settings(folder / "settings.json");
    EXPECT_EQ(settings.GetString("k", "default"), "default");
    EXPECT_TRUE(log.ContainsPart("larger than 1048576 bytes"));
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.unreadable"));
}

}  // namespace
