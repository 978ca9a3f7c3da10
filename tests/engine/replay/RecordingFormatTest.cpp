/*
 * Builds one sample recording in memory, turns it into text with the format's line writers and
 * reads that text back, checking that both agree. The text is a first line with the form and the
 * frame reached, a JSON header on the second line, then events, checkpoints and an optional end
 * from the third line on. The remaining tests damage or cut such text and check either the exact
 * start of the error or how much of the run could still be read.
 */
#include "replay/RecordingFormat.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;
using namespace engine::replay;

namespace {

using Kind = InputChange::Kind;

Recording SampleRecording() {
    Recording recording;
    RecordingHeader& header = recording.header;
    header.product = "Galleon";
    header.build = "3280b38c1d2e-dirty";
    // The seed is above 2147483647, so it survives the round trip only if it is held and parsed as
    // unsigned.
    header.seed = 4000000000u;
    header.stepsPerSecond = 30;
    header.scene = 2;
    header.digestEvery = 7;
    header.screen = {540, 960, {0, 40.5f, 540, 880.25f}, "Desktop \"test\""};
    // The explicit length of 21 counts the 18 characters of JSON plus the three bytes after it.
    // Without it the string would end at the embedded zero byte, and the test would no longer
    // cover file contents that are not text.
    header.files = {{"Saves/SaveData.data", std::string("{\"savedMoney\":1.0}\0\xff\x01", 21)},
                    {"settings.json", ""}};
    // One argument contains a space, so a header that joined and split arguments on spaces would
    // fail to read back equal.
    header.arguments = {"--record", "my run.rec", "--seed", "4000000000"};
    // Frames never go down, as the reader demands. The trailing flag matches the word "after" in a
    // line: with it an event may sit on frame 0, which is refused without it. The floats are tiny,
    // huge or without a short decimal form, and the typed text mixes spaces, quotes and multi-byte
    // UTF-8.
    recording.events = {
        {0, ApplicationEvent{ApplicationEvent::Kind::Focus, false}, true},
        {1, InputChange(Kind::KeyDown, static_cast<int>(Key::M)), false},
        {1, InputChange(Kind::KeyUp, static_cast<int>(Key::Escape)), false},
        {2, InputChange(Kind::Text, 0, {0, 0}, "ahoy \"captain\" \xc3\xa9 \xf0\x9f\x99\x82"), false},
        {2, InputChange(Kind::ButtonDown, 2), false},
        {2, InputChange(Kind::ButtonUp, 0), false},
        {3, InputChange(Kind::Move, 0, {0.1f, -1e-30f}), false},
        {3, InputChange(Kind::Scroll, 0, {-0.0f, 1234.5678f}), false},
        {3, InputChange(Kind::TouchDown, 9, {1.0f / 3.0f, 3e38f}), false},
        {4, InputChange(Kind::TouchMove, 0, {540, 959.99994f}), false},
        {4, InputChange(Kind::TouchUp, 1), false},
        {4, InputChange(Kind::TouchCancel, 2), false},
        {4, InputChange(Kind::ReleaseAll), false},
        {4, ApplicationEvent{ApplicationEvent::Kind::Pause, true}, false},
        {4, ScreenState{1080, 1920, {0, 0, 1080, 1920}, "Headless"}, false},
        {5, ApplicationEvent{ApplicationEvent::Kind::Quit, false}, true},
    };
    // A null value under "set" means the path exists and holds null, unlike a path listed under
    // "gone". The second checkpoint uses json::object() because a default json value is null, not
    // an empty object.
    recording.checkpoints = {{3, {{"set", {{"/money", 12.5}, {"/windows/Popup", nullptr}}}}},
                             {6, nlohmann::json::object()}};
    // The end stands on frame 6 like the last checkpoint. Two checkpoints could not share a frame,
    // but an end may.
    recording.end = Checkpoint{6, {{"gone", {"/levels/0/level"}}}};
    return recording;
}

// Lines are grouped by type, not merged by frame, so the checkpoint of frame 3 follows an event of
// frame 5. That still reads back, because the frame order of events and of checkpoints is judged
// separately.
std::string Text(const Recording& recording) {
    std::string text = HeaderText(recording.header);
    for (const RecordedEvent& event : recording.events) {
        text += EventLine(event);
    }
    for (const Checkpoint& checkpoint : recording.checkpoints) {
        text += CheckpointLine(checkpoint);
    }
    if (recording.end) {
        text += EndLine(*recording.end);
    }
    return text;
}

ReadResult Read(const std::string& text) {
    std::istringstream in(text);
    return ReadRecording(in);
}

TEST(RecordingFormatTest, EveryKindOfLine_ReadsBackAsWritten_FloatsToTheBit) {
    const Recording written = SampleRecording();
    const ReadResult read = Read(Text(written));
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->header, written.header);
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(read.recording->events.size(), written.events.size());
    for (size_t i = 0; i < written.events.size(); ++i) {
        EXPECT_EQ(read.recording->events[i], written.events[i])
            << "line " << i + 3 << ": " << EventLine(written.events[i]);
    }
    EXPECT_EQ(read.recording->checkpoints, written.checkpoints);
    EXPECT_EQ(read.recording->end, written.end);
    EXPECT_FALSE(read.recording->cutLine);
    EXPECT_EQ(read.recording->LastFrame(), 6);
    // Negative zero keeps its sign bit.
    const auto& scroll = std::get<InputChange>(read.recording->events[7].what);
    // Float comparison treats -0.0 and 0.0 as equal, so the equality checks above could not notice
    // a lost sign.
    EXPECT_TRUE(std::signbit(scroll.value.x));
}

TEST(RecordingFormatTest, MalformedLines_AreRefusedNamingTheLine) {
    const std::string header = HeaderText(SampleRecording().header);
    const struct {
        std::string body;
        std::string error;
    } cases[] = {
        {"4 kd NoSuchKey\n", "line 3: unknown key 'NoSuchKey'"},
        {"x kd M\n", "line 3: expected a frame number"},
        {"3 mv 1\n", "line 3: bad arguments for mv"},
        {"3 td 1 2 3 4\n", "line 3: bad arguments for td"},
        {"0 kd M\n", "line 3: frames count from 1"},
        {"5 focus 2\n", "line 3: focus needs 0 or 1"},
        {"5 quit later\n", "line 3: unexpected 'later'"},
        {"5 tx not-json\n", "line 3: bad arguments for tx"},
        {"5 zz\n", "line 3: unknown kind 'zz'"},
        {"5 c [1]\n", "line 3: a checkpoint's changes must be one JSON object"},
        {"5 kd M\n3 kd M\n", "line 4: frame 3 comes after a later one"},
        {"7 quit after\n8 kd M\n8 kd N\n7 pause 1\n", "line 6: frame 7 comes after a later one"},
        {"3 c\n3 c\n", "line 4: checkpoints must go forward"},
        {"4 end\n5 kd M\n", "line 4: nothing may follow the end"},
        {"5 screen 1 2 3\n", "line 3: screen needs"},
    };
    for (const auto& c : cases) {
        const ReadResult read = Read(header + c.body);
        EXPECT_FALSE(read.recording) << c.body;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the expected text may leave off the end of a message.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << c.body << " gave: " << read.error;
    }
}

TEST(RecordingFormatTest, ARecordingCutByACrash_ReadsUpToItsLastWholeLine_AndTheFrameItReached) {
    const Recording written = SampleRecording();
    std::string text = Text(written);
    // Cut inside the line of the fourth event.
    size_t cut = HeaderText(written.header).size();
    // Each pass moves past one newline, so after three events the offset is the start of the
    // fourth event's line.
    for (int line = 0; line < 3; ++line) {
        cut = text.find('\n', cut) + 1;
    }
    // Keeps three characters of the fourth line and no newline. The piece is dropped and flagged
    // through cutLine, and its frame 2 does not count: the last frame stays 1, from the third
    // event.
    const ReadResult read = Read(text.substr(0, cut + 3));
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_TRUE(read.recording->cutLine);
    EXPECT_FALSE(read.recording->end);
    ASSERT_EQ(read.recording->events.size(), 3u);
    EXPECT_EQ(read.recording->events[2], written.events[2]);
    EXPECT_EQ(read.recording->LastFrame(), 1);

    // The new number is as wide as the twelve digits it replaces, so nothing after it shifts and
    // the offset in cut still fits. A fixed width is what lets the frame reached be overwritten in
    // place.
    text.replace(ReachedOffset(), ReachedDigits, "000000000009");
    const ReadResult reached = Read(text.substr(0, cut + 3));
    ASSERT_TRUE(reached.recording) << reached.error;
    EXPECT_EQ(reached.recording->reached, 9);
    EXPECT_EQ(reached.recording->LastFrame(), 9) << "the run got further than its last line";

    // Five characters short of the header's end falls inside the JSON line. Without a whole header
    // there is nothing to recover, so this is an error and not a cut recording.
    const ReadResult inHeader = Read(text.substr(0, HeaderText(written.header).size() - 5));
    EXPECT_FALSE(inHeader.recording);
    EXPECT_EQ(inHeader.error, "the recording stops inside its header");
}

TEST(RecordingFormatTest, OtherFormsAndOtherFiles_AreRefused) {
    const std::string header = HeaderText(SampleRecording().header);
    // Leaves the valid JSON header line, so cases built on it can fail only through their first
    // line. The form 2 case also lacks the frame reached, yet the form is what gets reported, so
    // it is judged first.
    const std::string body = header.substr(header.find('\n') + 1);
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"recording 2\n" + body, "line 1: a recording in form 2; this build reads form 1"},
        {"PNG\n" + body, "line 1: not a recording"},
        {"recording 1 reached 000000000000\n[1,2]\n", "line 2: the header is not a JSON object"},
        {"recording 1 reached 000000000000\n{\"product\":\"Galleon\"}\n", "line 2: the header is incomplete"},
        {"recording 1\n" + body, "line 1: expected the frame reached after the form"},
        {"", "the file is empty"},
    };
    for (const auto& c : cases) {
        const ReadResult read = Read(c.text);
        EXPECT_FALSE(read.recording) << c.text;
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
    }
}

}  // namespace
