// A run recorded and played back on a fresh engine: a small game that every
// kind of outside input steers (keys, text, mouse, wheel, fingers, focus and
// pause from a backend's poll and from between frames, a quit) must live the
// same frames again, and a changed game must be caught at its first
// checkpoint.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "backend/HeadlessBackend.h"
#include "core/Component.h"
#include "core/Node.h"
#include "core/Scene.h"
#include "rawinput/Input.h"
#include "replay/Player.h"
#include "replay/Recorder.h"
#include "replay/RecordingFormat.h"
#include "scene3d/Screen.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace engine::replay;

namespace {

// The header and both engines share this number. Recorder::Start refuses a run whose random source
// does not stand at the header's seed.
constexpr uint32_t Seed = 7;
// The state is compared at frames 3, 6, 9 and so on.
constexpr int CheckpointEvery = 3;

// Money for the M key (times a random 1 to 3), taps, text, the wheel and a
// trace of what happened at which frame.
class Toy final : public Component {
  public:
    int moneyPerPress = 100;
    double money = 0;
    int taps = 0;
    std::string text;
    float zoom = 0;
    int saves = 0;
    bool paused = false;
    std::vector<std::string> trace;

    // The connections are kept in a member, so the handlers stay subscribed after Awake returns. A
    // loss of focus counts as a save, which gives the digest something to show for it.
    void Awake() override {
        ApplicationEvents& application = GetEngine().Application();
        _connections += application.OnFocus([this](bool focus) {
            Note(focus ? "focus" : "focus lost");
            saves += focus ? 0 : 1;
        });
        _connections += application.OnPause([this](bool pause) {
            Note(pause ? "pause" : "resume");
            paused = pause;
        });
        _connections += application.OnQuit([this] { Note("quit"); });
    }
    // Reacts to keys and buttons going down, not to their being held, so a key held over several
    // frames pays once.
    void Update() override {
        const Input& input = GetEngine().Extension<Input>();
        if (input.KeyWentDown(Key::M)) {
            // The upper bound is excluded, which gives 1, 2 or 3. The factor comes from the
            // engine's random source, so a replay earns the same money only if it draws the same
            // numbers in the same order.
            money += moneyPerPress * GetEngine().GetRandom().Range(1, 4);
            Note("M");
        }
        for (const Touch& touch : input.Touches()) {
            // Only the first and last phase of a touch are noted, and only the first counts as a
            // tap.
            if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) {
                taps += touch.phase == TouchPhase::Began ? 1 : 0;
                Note("finger " + std::to_string(touch.id) +
                     (touch.phase == TouchPhase::Began ? " down " : " up ") +
                     std::to_string(touch.position.x) + "," + std::to_string(touch.position.y));
            }
        }
        if (input.MouseButtonWentDown(MouseButton::Left)) {
            Note("click " + std::to_string(input.MousePosition().x));
        }
        text += input.TypedText();
        zoom += input.ScrollDelta().y;
        const Screen& screen = GetEngine().Extension<Screen>();
        const std::string size = std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) +
                                 " " + std::to_string(screen.SafeArea().y) + " " + screen.DeviceModel();
        // Noted when something changed. The stored text starts empty, so the first update notes
        // the initial screen too.
        if (size != _screen) {
            _screen = size;
            Note("screen " + size);
        }
    }

  private:
    // The frame, and whether this frame's input was applied yet.
    void Note(const std::string& what) {
        const int64_t frame = GetEngine().GetTime().frameCount;
        // While the next input change would still belong to the current frame, that frame's input
        // has not been applied. This tells an event raised before the input apart from one raised
        // after it within the same frame, so a replay that moves it across that point fails the
        // trace comparison.
        const bool beforeInput = GetEngine().Extension<Input>().FrameOfNextChange() == frame;
        trace.push_back(std::to_string(frame) + (beforeInput ? " (before input) " : " ") + what);
    }
    Connections _connections;
    std::string _screen;
};

// The state compared at checkpoints. It needs a loaded toy on the first root of the active scene.
// Neither moneyPerPress nor the trace is included, so a changed price shows up only through the
// money it earns.
nlohmann::json DescribeToy(Engine& engine) {
    const Toy* toy = engine.Scenes().ActiveScene()->Roots().front()->GetComponent<Toy>();
    return {{"money", toy->money}, {"taps", toy->taps},   {"text", toy->text},
            {"zoom", toy->zoom},   {"saves", toy->saves}, {"paused", toy->paused}};
}

// The price is set while the scene loads, before a frame can run with the default.
Toy& LoadToy(testing_support::TestEngine& engine, int moneyPerPress = 100) {
    Toy* made = nullptr;
    engine.LoadScene([&](Scene& scene) {
        made = &scene.CreateRoot("Toy").AddComponent<Toy>();
        made->moneyPerPress = moneyPerPress;
    });
    return *made;
}

// Record leaves its results in these members, because its engine and toy are gone when it returns.
// The folder comes before file, which is built from it.
struct RecordAndPlayTest : ::testing::Test {
    testing_support::TempFolder folder;
    std::filesystem::path file = folder / "run.rec";
    std::vector<std::string> recordedTrace;
    int64_t recordedFrames = 0;
    std::string crashedText;
    int64_t crashedAt = 0;
    std::vector<std::string> crashedTrace;

    // The scripted session, recorded: a window stand-in's poll raises focus
    // changes and fingers inside frames; the rest comes between frames.
    void Record() {
        testing_support::TestEngine engine({}, Seed);
        Input& input = engine->Extension<Input>();
        ApplicationEvents& application = engine->Application();
        Screen& screen = engine->Extension<Screen>();
        // Set before recording starts, yet part of the first trace entry, so a replay must restore
        // the screen as well.
        screen.SetSize(540, 960);
        screen.SetDeviceModel("Desktop");
        // The handler runs inside the frame and chooses by frame number. The connection is held in
        // a local so that it lasts for the whole session.
        Connection window = input.OnPoll([&](Input& in) {
            switch (engine->GetTime().frameCount) {
                case 4:
                    screen.SetSize(600, 900);
                    screen.SetSafeArea({0, 30, 600, 840});
                    break;
                case 5:
                    // The M key and the mouse button pressed before frame 4 are still down here
                    // and are let go ahead of the focus loss.
                    in.ReleaseAll();
                    application.RaiseFocus(false);
                    break;
                case 8:
                    application.RaiseFocus(true);
                    in.TouchDown(1, {3.25f, 7.5f});
                    break;
                case 9:
                    in.TouchUp(1);
                    break;
                default:
                    break;
            }
        });
        std::string error;
        RecordingHeader header;
        header.seed = Seed;
        header.digestEvery = CheckpointEvery;
        // Must come before the first frame and before any random number is drawn, so the toy is
        // loaded afterwards.
        auto recorder = Recorder::Start(*engine, file, header, DescribeToy, error);
        ASSERT_TRUE(recorder) << error;
        Toy& toy = LoadToy(engine);

        // Pressed between frames, so it counts in frame 1, ahead of the first checkpoint.
        input.PressKey(Key::M);
        engine->Step();
        input.ReleaseKey(Key::M);
        input.TouchDown(0, {10.5f, 20.25f});
        input.TouchUp(0);  // down and up between two frames: began, then ended
        engine->StepFrames(2);
        // The last two bytes are a single character in UTF-8, so text beyond ASCII has to survive
        // the file too.
        input.TypeText("ahoy \xc3\xa9");
        input.Scroll({0, -1.5f});
        // The fractions used in this session are exact in binary, and the replay has to reproduce
        // them exactly for the traces to match.
        input.MovePointer({100.125f, 200});
        input.PressMouseButton(MouseButton::Left);
        input.PressKey(Key::M);  // held through the focus loss's release
        // Frames 4 to 10, which take in all the cases of the poll handler above.
        engine->StepFrames(7);
        // Read while the recorder is still running, so it holds what has reached the file by frame
        // 10 and no end.
        crashedText = FileText();  // what a crash now would leave
        crashedAt = engine->GetTime().frameCount;
        crashedTrace = toy.trace;
        // Raised between frames, unlike the focus changes from the poll, so both ways in are
        // recorded.
        application.RaisePause(true);
        engine->StepFrames(2);
        application.RaisePause(false);
        application.RaiseFocus(false);
        input.PressKey(Key::M);
        engine->Step();
        input.ReleaseKey(Key::M);
        engine->StepFrames(6);
        engine->Quit();
        // 1 + 2 + 7 + 2 + 1 + 6 = 19 frames.
        recordedFrames = engine->GetTime().frameCount;
        recorder->Finish();
        recordedTrace = toy.trace;
        ASSERT_GE(recordedTrace.size(), 10u) << "the session steers the toy";
    }

    // An unreadable recording fails the test and yields an empty one, so the caller can go on
    // without an optional to check.
    Recording ReadBack(const std::string& text) {
        std::istringstream in(text);
        ReadResult read = ReadRecording(in);
        EXPECT_TRUE(read.recording) << read.error;
        return read.recording ? std::move(*read.recording) : Recording{};
    }
    std::string FileText() {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(RecordAndPlayTest, APlayedRecording_LivesTheSameFramesAgain_AndEveryCheckpointMatches) {
    Record();
    const Recording recording = ReadBack(FileText());
    ASSERT_TRUE(recording.end);
    EXPECT_EQ(recording.end->frame, recordedFrames);
    // 19 / 3 gives 6 checkpoints. The toy's state last changes in frame 13, so the one at frame 18
    // repeats that of frame 15 and is left out of the file.
    EXPECT_LT(recording.checkpoints.size(), static_cast<size_t>(recordedFrames / CheckpointEvery))
        << "checkpoints without changes are not written";

    testing_support::TestEngine engine({}, Seed);
    // The same order as in Record: the player first, then the toy, so that loading the scene
    // happens under the player as it did under the recorder.
    Player player(*engine, recording, DescribeToy);
    Toy& toy = LoadToy(engine);
    HeadlessBackend backend(*engine);
    const PlayResult result = player.Play(backend);

    EXPECT_TRUE(result.finished);
    // The message is evaluated only if the check fails, so an absent mismatch is not read.
    EXPECT_FALSE(result.mismatch) << Describe(result.mismatch->differences.front());
    EXPECT_EQ(result.frames, recordedFrames);
    // 6 + 1 = 7. Checkpoints left out of the file are still compared and counted.
    EXPECT_EQ(result.checkpoints, static_cast<int>(recordedFrames / CheckpointEvery) + 1) << "and the end";
    // Stricter than the digest: it also compares the frame and the side of the input at which each
    // thing happened.
    EXPECT_EQ(toy.trace, recordedTrace);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(RecordAndPlayTest, AChangedGame_IsCaughtAtTheFirstCheckpointAfterItsFirstDifference) {
    Record();
    testing_support::TestEngine engine({}, Seed);
    Player player(*engine, ReadBack(FileText()), DescribeToy);
    // Twice the price doubles the money from the first key press on.
    LoadToy(engine, 200);
    HeadlessBackend backend(*engine);
    const PlayResult result = player.Play(backend);

    ASSERT_TRUE(result.mismatch);
    EXPECT_EQ(result.mismatch->frame, CheckpointEvery) << "the first M is pressed in frame 1";
    EXPECT_EQ(result.frames, CheckpointEvery) << "the replay stops there";
    // The other described values do not depend on the price, so money is the only one that
    // differs.
    ASSERT_EQ(result.mismatch->differences.size(), 1u);
    EXPECT_EQ(result.mismatch->differences[0].path, "/money");
    EXPECT_FALSE(result.finished);

    // Without a digest nothing is compared: the changed game plays to the end.
    testing_support::TestEngine unchecked({}, Seed);
    Player blind(*unchecked, ReadBack(FileText()));
    LoadToy(unchecked, 200);
    HeadlessBackend uncheckedBackend(*unchecked);
    EXPECT_TRUE(blind.Play(uncheckedBackend).finished);
}

TEST_F(RecordAndPlayTest, ARecordingLeftByACrash_PlaysUpToTheFrameItReached) {
    Record();
    const Recording recording = ReadBack(crashedText);
    ASSERT_FALSE(recording.end);
    // The last recorded event lies before frame 10, so the length of the run cannot come from the
    // events alone.
    EXPECT_EQ(recording.LastFrame(), crashedAt) << "past the last line, as far as the run got";
    ASSERT_LT(recording.events.back().frame, crashedAt);

    testing_support::TestEngine engine({}, Seed);
    Player player(*engine, recording, DescribeToy);
    Toy& toy = LoadToy(engine);
    HeadlessBackend backend(*engine);
    const PlayResult result = player.Play(backend);

    // Without a recorded end, reaching the last known frame counts as finished.
    EXPECT_TRUE(result.finished);
    EXPECT_FALSE(result.mismatch);
    EXPECT_EQ(result.frames, crashedAt);
    EXPECT_EQ(toy.trace, crashedTrace);
}

TEST_F(RecordAndPlayTest, UntilFrame_StopsThereWithoutTheEnd) {
    Record();
    testing_support::TestEngine engine({}, Seed);
    Player player(*engine, ReadBack(FileText()), DescribeToy);
    LoadToy(engine);
    HeadlessBackend backend(*engine);
    const PlayResult result = player.Play(backend, 10);
    EXPECT_EQ(result.frames, 10);
    EXPECT_FALSE(result.finished);
    EXPECT_FALSE(result.mismatch);
    // Frames 3, 6 and 9. The end of the recording is never reached, so its comparison is not among
    // them.
    EXPECT_EQ(result.checkpoints, 3);
    EXPECT_FALSE(engine->QuitRequested());
}

// Each engine here breaks one condition of Recorder::Start, and the text of the error shows which
// one was noticed.
TEST(RecorderTest, RefusesARunItCouldNotPlayBack) {
    testing_support::TempFolder folder;
    std::string error;
    {
        EngineOptions options;
        options.clock = std::make_unique<RealClock>();
        options.persistentFolder = folder / "data";
        Engine engine(std::move(options));
        EXPECT_FALSE(Recorder::Start(engine, folder / "a.rec", {}, {}, error));
        EXPECT_EQ(error, "a recording needs the fixed-step clock");
    }
    testing_support::TestEngine stepped({}, 1);
    // A single step is enough, since its input and its effects would be absent from the recording.
    stepped->Step();
    RecordingHeader header;
    header.seed = 1;
    EXPECT_FALSE(Recorder::Start(*stepped, folder / "b.rec", header, {}, error));
    EXPECT_EQ(error, "a recording starts before the first frame");

    testing_support::TestEngine moved({}, 1);
    // One number drawn ahead of time would shift every later one in the replay.
    moved->GetRandom().NextBits();
    EXPECT_FALSE(Recorder::Start(*moved, folder / "c.rec", header, {}, error));
    EXPECT_EQ(error, "the random source no longer stands at the seed 1");

    testing_support::TestEngine fresh({}, 1);
    // The folders in this path do not exist, and the recorder reports that instead of making them.
    EXPECT_FALSE(Recorder::Start(*fresh, folder / "no" / "such" / "d.rec", header, {}, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // The same engine is accepted with a path that can be written, so the refusal before it has
    // left the engine fit to record.
    EXPECT_TRUE(Recorder::Start(*fresh, folder / "e.rec", header, {}, error)) << error;
}

}  // namespace
