#pragma once
// The text form of a recording: one line each, so it can be written as the
// run goes, read by people, and cut anywhere by a crash without losing what
// came before.
//
//   recording 1 reached 000000000042   the form, its version, the last frame run
//   {"product":...,"build":...,...}    the header as one JSON object
//   FRAME KIND ARGUMENTS...            events, checkpoints and the end
//
// Kinds: kd/ku KEY (key down/up, by name), tx "TEXT" (typed, a JSON string),
// bd/bu BUTTON (mouse button), mv X Y (mouse), sc X Y (wheel), td/tm ID X Y
// (touch down, move), tu/tc ID (touch up, cancel), ra (release all), focus
// 0|1, pause 0|1, quit (each followed by "after" when it came after the
// frame), screen W H X Y SW SH "MODEL", c [CHANGES] (checkpoint), end
// [CHANGES]. Numbers are written in their shortest exact form, so a float
// reads back to the same bits.
//
// The frame reached is written over in place as the run goes (it has a
// fixed width), so a crash between two lines still says how far it got.

#include <iosfwd>
#include <optional>
#include <string>

#include "replay/Recording.h"

namespace engine::replay {

// The first two lines, each with its newline; the frame reached is 0.
std::string HeaderText(const RecordingHeader& header);
// Where the frame reached's digits stand in the text, and how many there are.
size_t ReachedOffset();
inline constexpr size_t ReachedDigits = 12;
// One line each, with its newline.
std::string EventLine(const RecordedEvent& event);
std::string CheckpointLine(const Checkpoint& checkpoint);
std::string EndLine(const Checkpoint& end);

struct ReadResult {
    std::optional<Recording> recording;
    std::string error;  // set when there is no recording: what is wrong, and on which line
};

// Reads a whole recording. A file cut by a crash reads up to its last whole
// line; anything else malformed is an error naming the line.
ReadResult ReadRecording(std::istream& in);
ReadResult ReadRecordingFile(const std::string& path);

}  // namespace engine::replay
