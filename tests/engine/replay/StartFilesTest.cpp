/*
 * Fills a temporary data folder, reads it into a list of start files, and writes that list into a
 * second folder to compare the bytes. A further test feeds the writer paths it must refuse and
 * checks that the refusal comes before any file appears.
 */
#include "replay/StartFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/AtomicFile.h"
#include "support/TempFolder.h"

using namespace engine::replay;

namespace {

// Binary mode keeps line ends and zero bytes as given, and the temporary stream closes the file at
// the end of the statement, so it can be read at once.
void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(StartFilesTest, TheDataFolderIsReadWithoutWhatRunsWrite_AndWrittenBackByteForByte) {
    testing_support::TempFolder data;
    const std::string save("{\"savedMoney\":1.0}\0\xff", 20);
    Write(data / "Saves" / "SaveData.data", save);
    Write(data / "settings.json", "{}");
    Write(data / "SdkStandIns" / "facebook.log", "journal");
    Write(data / "Nested" / "SdkStandIns" / "kept.txt", "only the top folder is left out");
    Write(data / "run.rec", "the recording itself");
    Write(data / "big.bin", std::string(2000, 'x'));

    StartFilesOptions options;
    // The name matches at the top level only, so Nested/SdkStandIns is still read.
    options.skipFolders = {"SdkStandIns"};
    options.skipFile = data / "run.rec";
    options.maxFileBytes = 1000;
    const StartFilesRead read = ReadStartFiles(data.Path(), options);
    std::vector<std::string> paths;
    for (const StartFile& file : read.files) {
        paths.push_back(file.path);
    }
    // The paths are relative, use forward slashes and come in byte order, where capitals sort
    // before small letters.
    EXPECT_EQ(paths, (std::vector<std::string>{"Nested/SdkStandIns/kept.txt", "Saves/SaveData.data",
                                               "settings.json"}));
    // Only the file over the limit, 2000 bytes against 1000, is reported. The folder and file left
    // out on request are not listed.
    ASSERT_EQ(read.skipped.size(), 1u);
    EXPECT_EQ(read.skipped[0], "big.bin (2000 bytes: too large)");

    testing_support::TempFolder replay;
    std::string error;
    ASSERT_TRUE(WriteStartFiles(replay / "data", read.files, error)) << error;
    EXPECT_EQ(engine::ReadWholeFile(replay / "data" / "Saves" / "SaveData.data"), save);
    EXPECT_EQ(engine::ReadWholeFile(replay / "data" / "settings.json"), "{}");

    EXPECT_TRUE(ReadStartFiles(data / "missing").files.empty());
}

TEST(StartFilesTest, APathThatWouldLeaveTheFolder_IsRefusedBeforeAnythingIsWritten) {
    testing_support::TempFolder root;
    // The rule is stricter than staying inside: a leading "./" and an empty path are refused too.
    // The good file comes first in the list, so a writer that checked paths one by one while
    // writing would leave fine.txt behind.
    for (const std::string path :
         {"../escaped", "/tmp/absolute", "Saves/../../escaped", "./settings.json", ""}) {
        std::string error;
        EXPECT_FALSE(WriteStartFiles(root / "data", {{"fine.txt", "1"}, {path, "2"}}, error)) << path;
        EXPECT_EQ(error, "the start file '" + path + "' would leave the data folder");
        EXPECT_FALSE(std::filesystem::exists(root / "data" / "fine.txt")) << "nothing written: " << path;
    }
    EXPECT_FALSE(std::filesystem::exists(root / "escaped"));
}

}  // namespace
