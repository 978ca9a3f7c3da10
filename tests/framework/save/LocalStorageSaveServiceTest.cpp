/*
 * Runs the save service inside a real application context and checks what it leaves behind: the
 * files under persistent/Saves, the log lines and the values read back. The fixture builds a scene
 * whose root component creates the context, launches it by hand with the save package added, and
 * then takes the service from injection. Tests mostly speak to the interface, and reach the
 * concrete class where they need to make a write fail. Many of them compare the complete list of
 * log texts, so they clear the log first and an extra message is a failure.
 */
#include "framework/save/LocalStorageSaveService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/Log.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "framework/InstallerContext.h"
#include "framework/InstallerContextView.h"
#include "framework/UtilitiesPackageInstaller.h"
#include "framework/save/SavePackageInstaller.h"
#include "serial/JsonRecord.h"
#include "support/TestEngine.h"

namespace save_test {

// SavedFields fixes both the JSON names and their order in the file, so moving an entry changes
// the exact text the tests expect. The defaulted comparison is what lets a loaded optional be
// checked against Sample in one step.
struct Progress {
    float money = 0;
    std::vector<int> levels;
    int ship = 0;
    bool operator==(const Progress&) const = default;
    static constexpr auto SavedFields() {
        return engine::Fields(engine::Field("money", &Progress::money),
                              engine::Field("levels", &Progress::levels),
                              engine::Field("ship", &Progress::ship));
    }
};

// ManualLaunch leaves the start to SetUp, which calls Launch once the scene is built and the save
// installer is in the view's list.
class AppTestContext : public Core::Installers::InstallerContext {
  public:
    explicit AppTestContext(engine::inject::ContextView& view)
        : InstallerContext(view, engine::inject::ContextStartup::ManualLaunch) {}

  protected:
    // The utilities are installed from here, while the save package comes in through the view's
    // Installers list.
    void mapInstallers() override { Add<Core::Utilities::UtilitiesPackageInstaller>(10000); }
};

class AppTestRoot : public Core::Installers::InstallerContextView {
  protected:
    void Awake() override { CreateContext<AppTestContext>(); }
};

// The application context with the save package installed and booted.
struct SaveServiceTest : ::testing::Test {
    // Declared before the engine, so it is constructed first and destroyed last: messages from the
    // engine's own construction and teardown fall within its life.
    engine::CaptureLog log;
    testing_support::TestEngine engine;
    // Borrowed from the root component in the scene; the fixture doesn't delete it.
    engine::inject::Context* context = nullptr;
    std::shared_ptr<Core::Saves::ISaveService> save;

    // The order matters. The scene has to be loaded before the root can hand out its context, and
    // the context has to be launched before the save service is asked for.
    void SetUp() override {
        engine.LoadScene([](engine::Scene& scene) {
            engine::Node& root = scene.CreateRoot("App");
            auto& view = root.AddComponent<AppTestRoot>();
            view.Installers.emplace_back(
                &root.AddChild("Save").AddComponent<Core::Saves::SavePackageInstaller>());
        });
        context = engine->Scenes().ActiveScene()->Roots()[0]->GetComponent<AppTestRoot>()->GetContext();
        context->Launch();
        save = context->Injection().Get<Core::Saves::ISaveService>();
    }

    // The cast is unchecked and holds as long as the package binds ISaveService to
    // LocalStorageSaveService. It gives access to writeOptions, which the tests use to break a
    // write.
    Core::Saves::LocalStorageSaveService& Service() {
        return static_cast<Core::Saves::LocalStorageSaveService&>(*save);
    }
    std::filesystem::path Folder() const { return engine.Folder() / "persistent" / "Saves"; }
    std::string FileText(const std::filesystem::path& file) {
        return engine::ReadWholeFile(file).value_or("<none>");
    }
    // Puts bytes on disk without the service, for contents it would not write itself. The parent
    // folders are made first because an ofstream doesn't create them. The stream is a temporary,
    // so the file is closed by the end of the statement and can be loaded at once.
    void WriteFile(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
};

// 1234.5 has an exact float value, so it survives the trip through JSON text and can be compared
// with plain equality.
const Progress Sample{1234.5f, {3, 0, 20}, 1};

TEST_F(SaveServiceTest, BootCreatesTheOneSharedInstanceAndItsFolder_FirstLoadFindsNoFile) {
    // The folder is there before anything was saved, so booting made it.
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    // The service is cast to the other interface before the addresses are compared, since two
    // bases of one object may lie at different addresses.
    EXPECT_EQ(context->Injection().Get<Core::Saves::ISaveServiceInitialize>().get(),
              static_cast<Core::Saves::ISaveServiceInitialize*>(&Service()));
    EXPECT_TRUE(
        log.Contains("[CONTEXT::Execute] Core.Commands.InjectCommand<Core.Saves.ISaveServiceInitialize>"));
    // Starts filled, so the empty result below shows that a failed load clears the caller's value.
    std::optional<Progress> loaded = Sample;
    EXPECT_FALSE(save->TryToLoad("SaveData", loaded));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains("File doesn't exists: " + (Folder() / "SaveData.data").string()));
}

TEST_F(SaveServiceTest, SaveWritesCompactJsonInFieldOrder_LoadReadsItBack) {
    // Drops the boot messages, because the full list of texts is compared below.
    log.Clear();
    save->Save(Sample, "SaveData");
    EXPECT_EQ(FileText(Folder() / "SaveData.data"), R"({"money":1234.5,"levels":[3,0,20],"ship":1})");
    std::optional<Progress> loaded;
    ASSERT_TRUE(save->TryToLoad("SaveData", loaded));
    EXPECT_EQ(loaded, Sample);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Saved: SaveData", "Loaded: SaveData"}));

    // The third argument adds type names: the object gets a $type entry, and the list turns into
    // an object with $type and $values. The fourth replaces the default .data extension.
    save->Save(Sample, "Other", true, ".json");
    EXPECT_EQ(
        FileText(Folder() / "Other.json"),
        R"({"$type":"save_test.Progress","money":1234.5,"levels":{"$type":"int[]","$values":[3,0,20]},"ship":1})");
    // Loading needs the same extension as saving; the key alone would look for Other.data.
    ASSERT_TRUE(save->TryToLoad("Other", loaded, true, ".json"));
    EXPECT_EQ(loaded, Sample);
}

// The four keys climb out directly, name an absolute path, go down one folder and up two, or name
// nothing at all. Save, load and delete must give the same refusal.
TEST_F(SaveServiceTest, KeysThatLeaveTheSaveFolder_AreRefusedWithOneErrorBeforeAnyFileIsTouched) {
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    // Counts the entries of the working folder, so a file that ends up there by way of a relative
    // path shows as a different count at the end.
    const auto before = std::distance(std::filesystem::directory_iterator(workingFolder), {});
    for (const char* key : {"../Escaped", "/tmp/galleon-absolute-save", "a/../../b", ""}) {
        const std::vector<std::string> refused{"Save key '" + std::string(key) +
                                               "' does not name a file in the save folder"};
        log.Clear();
        save->Save(Sample, key);
        // The whole list is compared, so a "Saved" line or a second error beside the refusal would
        // fail too.
        EXPECT_EQ(log.Texts(), refused) << "save " << key;
        log.Clear();
        std::optional<Progress> loaded;
        EXPECT_FALSE(save->TryToLoad(key, loaded)) << key;
        EXPECT_EQ(log.Texts(), refused) << "load " << key;
        log.Clear();
        save->DeleteSave(key);
        EXPECT_EQ(log.Texts(), refused) << "delete " << key;
    }
    // This is where "../Escaped" would land: one level above Saves.
    EXPECT_FALSE(std::filesystem::exists(Folder().parent_path() / "Escaped.data"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/galleon-absolute-save.data"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(workingFolder), {}), before);
}

// A forced SaveAll lifts the switch just while its subscribers run. The callback sees saving
// allowed and its own Save goes through, yet the service is off again afterwards.
TEST_F(SaveServiceTest, SwitchedOff_RefusesSaves_ExceptInsideAForcedSaveAll) {
    int calls = 0;
    engine::Connection subscriber = save->OnSaveAll([&] {
        ++calls;
        EXPECT_TRUE(save->IsSaveAllowed());
        save->Save(Sample, "Forced");
    });
    save->SetSaveState(false);
    log.Clear();
    save->Save(Sample, "Refused");
    // Unforced, so the subscriber isn't called at all and the refusal is logged once. Together
    // with the refused Save that makes the two warnings expected below.
    save->SaveAll(false);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Refused.data"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Save isn't allowed", "Save isn't allowed"}));

    save->SaveAll(true);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "Forced.data"));
    EXPECT_FALSE(save->IsSaveAllowed());
}

TEST_F(SaveServiceTest, LosingFocusOrBeingPausedSavesAll_TheReturnDoesNothing) {
    int calls = 0;
    engine::Connection subscriber = save->OnSaveAll([&] { ++calls; });
    auto& application = engine->Application();
    // The calls field is a running total over the cases, not the count for one event.
    struct Case {
        const char* event;
        std::function<void()> raise;
        int calls;
    };
    // The order is part of the test because the totals build up: 0 after focus gained, 1 after
    // focus lost, still 1 after resumed, 2 after paused.
    for (const Case& c : std::initializer_list<Case>{
             {"focus gained", [&] { application.RaiseFocus(true); }, 0},
             {"focus lost", [&] { application.RaiseFocus(false); }, 1},
             {"resumed", [&] { application.RaisePause(false); }, 1},
             {"paused", [&] { application.RaisePause(true); }, 2},
         }) {
        c.raise();
        EXPECT_EQ(calls, c.calls) << c.event;
    }
}

// The folder holds four kinds of entry: a good save, a saved null, a file cut off in the middle,
// and a subfolder with a save of its own. LoadAll gives a value for the first and an empty
// optional for the cut-off one, and passes over the other two.
TEST_F(SaveServiceTest, KeysWithFolders_LoadAllYieldsTheFolderFilesSkippingNulls) {
    save->Save(Sample, "Slots/One");
    save->Save(std::optional<Progress>{}, "Slots/Empty");
    WriteFile(Folder() / "Slots" / "Broken.data", "{\"money\":");
    save->Save(Progress{1, {}, 0}, "Slots/Deeper/Hidden");
    // Saving under a key with slashes creates the folders it names.
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "Slots" / "Deeper"));
    log.Clear();

    std::vector<std::optional<Progress>> produced;
    for (const std::optional<Progress>& element : save->LoadAll<Progress>("Slots")) {
        produced.push_back(element);
    }
    ASSERT_EQ(produced.size(), 2u) << "null skipped, subfolders not entered";
    // Counted rather than indexed, since a directory listing has no promised order.
    EXPECT_EQ(std::count(produced.begin(), produced.end(), std::optional<Progress>(Sample)), 1);
    EXPECT_EQ(std::count(produced.begin(), produced.end(), std::nullopt), 1) << "the unreadable file";
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Couldn't load and parse: " +
                                        (Folder() / "Slots" / "Broken.data").string()}));
    // A folder that doesn't exist gives an empty range.
    EXPECT_EQ(save->LoadAll<Progress>("Missing").begin(), save->LoadAll<Progress>("Missing").end());
}

TEST_F(SaveServiceTest, NullFileLoadsAsNoObject) {
    WriteFile(Folder() / "SaveData.data", "null");
    std::optional<Progress> loaded = Sample;
    // A file holding null counts as a successful load with an empty result, unlike a missing file,
    // where the call returns false. Callers that need an object have to check both.
    EXPECT_TRUE(save->TryToLoad("SaveData", loaded));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains("Loaded: SaveData"));
}

TEST_F(SaveServiceTest, UnreadableSave_IsKeptAsideBeforeTheNextSaveReplacesIt) {
    // Cut off inside the array, as a write that stopped halfway would leave it.
    const std::string broken = "{\"money\":12,\"levels\":[1,2";
    WriteFile(Folder() / "SaveData.data", broken);
    std::optional<Progress> loaded;
    EXPECT_FALSE(save->TryToLoad("SaveData", loaded));
    EXPECT_TRUE(log.Contains("Couldn't load and parse: " + (Folder() / "SaveData.data").string()));
    EXPECT_EQ(FileText(Folder() / "SaveData.data"), broken) << "loading leaves the file as it is";

    save->Save(Sample, "SaveData");
    // The save moved the old bytes aside under an added .unreadable suffix before it wrote the new
    // file.
    EXPECT_EQ(FileText(Folder() / "SaveData.data.unreadable"), broken);
    EXPECT_EQ(FileText(Folder() / "SaveData.data"), engine::WriteJson(Sample));
    save->Save(Progress{}, "SaveData");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "SaveData.data.unreadable.1"))
        << "a readable save is replaced";

    // A file of the wrong kind counts as unreadable too.
    WriteFile(Folder() / "SaveData.data", R"({"money":"a lot"})");
    EXPECT_FALSE(save->TryToLoad("SaveData", loaded));
    save->Save(Sample, "SaveData");
    // The first kept copy still holds its name, so this one gets .1 added and neither is lost.
    EXPECT_EQ(FileText(Folder() / "SaveData.data.unreadable.1"), R"({"money":"a lot"})");
}

TEST_F(SaveServiceTest, FailedWriteLeavesThePreviousSaveWhole) {
    save->Save(Sample, "SaveData");
    // Makes the write break off after five bytes, far short of the full JSON.
    Service().writeOptions.failAfterBytes = 5;
    log.Clear();
    save->Save(Progress{99, {1}, 2}, "SaveData");
    // The old text is complete, so the failed write never reached the real file.
    EXPECT_EQ(FileText(Folder() / "SaveData.data"), engine::WriteJson(Sample));
    EXPECT_FALSE(log.Contains("Saved: SaveData"));
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    // One entry means SaveData.data alone; a leftover partial file would make it two.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()),
        1)
        << "no temporary file left behind";
    // With the default options back, the same save succeeds, so the failure left nothing behind
    // that blocks later writes.
    Service().writeOptions = {};
    save->Save(Progress{99, {1}, 2}, "SaveData");
    EXPECT_EQ(FileText(Folder() / "SaveData.data"), engine::WriteJson(Progress{99, {1}, 2}));
}

TEST_F(SaveServiceTest, DeleteSaveAndDeleteAllSaves) {
    log.Clear();
    save->DeleteSave("Nothing");
    // Deleting a save that doesn't exist is silent.
    EXPECT_TRUE(log.Lines().empty());
    save->Save(Sample, "SaveData");
    save->Save(Sample, "Slots/One");
    save->Save(Sample, "Second", false, ".json");
    // The extension has to be given again, as the key alone stands for Second.data.
    save->DeleteSave("Second", ".json");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Second.json"));
    EXPECT_TRUE(log.Contains("Save file " + (Folder() / "Second.json").string() + " deleted"));
    log.Clear();
    save->DeleteAllSaves();
    // The exact list also fixes the order: the loose file, then the folder with its contents, then
    // the closing message.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Save file " + (Folder() / "SaveData.data").string() + " deleted",
                               "Save directory " + (Folder() / "Slots").string() + " deleted with files.",
                               "All Saves deleted"}));
    // The save folder itself stays, just emptied.
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
}

}  // namespace save_test
