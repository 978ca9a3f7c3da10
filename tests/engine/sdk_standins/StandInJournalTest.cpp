/*
 * Fills a journal far past its rotation size and checks that the current file and one previous
 * part together hold an unbroken run of the newest lines.
 */
#include "sdk_standins/StandInJournal.h"

#include <gtest/gtest.h>

#include "JournalLines.h"
#include "support/TestEngine.h"

namespace {

TEST(StandInJournalTest, AFullJournal_RotatesIntoOnePreviousPart_KeepingTheNewestLinesInOrder) {
    testing_support::TestEngine engine;
    constexpr std::uintmax_t rotation = 200;
    engine::StandInJournal journal(*engine, "test.jsonl", rotation);
    EXPECT_EQ(journal.File().parent_path(), engine::StandInJournal::FolderOf(*engine));

    std::vector<std::string> written;
    // A hundred lines of about 24 bytes come to some 2,400 bytes, so a size of 200 forces many
    // rotations, not just one.
    for (int i = 0; i < 100; ++i) {
        const nlohmann::ordered_json entry = {{"call", "Event"}, {"n", i}};
        journal.Append(entry);
        written.push_back(entry.dump());
        // One line (24 bytes or less) may go past the rotation size, never more.
        ASSERT_LE(std::filesystem::file_size(journal.File()), rotation + 24) << i;
    }
    // The rotated part holds the older lines, so it has to come first for the order to match.
    std::vector<std::string> kept = JournalTexts(journal.RotatedFile());
    ASSERT_FALSE(kept.empty()) << "the journal rotated";
    for (const std::string& line : JournalTexts(journal.File())) {
        kept.push_back(line);
    }
    // The two parts are the newest lines, whole and in order.
    ASSERT_LT(kept.size(), written.size());
    // How many lines survive depends on where the last rotation fell, so the comparison takes a
    // tail of that length.
    EXPECT_EQ(kept, std::vector<std::string>(written.end() - static_cast<long>(kept.size()), written.end()));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(engine::StandInJournal::FolderOf(*engine))) {
        ++files;
    }
    EXPECT_EQ(files, 2u) << "one journal and one previous part";
}

}  // namespace
