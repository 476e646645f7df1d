#pragma once
// A game recorded in the window is an automation script: a header of "#" lines, which a
// plain script run skips, then the player's inputs as commands and the state the game
// ended with. The header holds what a replay needs to start the same game:
//
//   # dragonshaft recording 1
//   # version 1.0.0
//   # seed 1234
//   # clock 1767225600 3600          the device clock at game time 0 (UTC) and local minus UTC
//   # start bug.start.dsave          the starting save beside the recording, or "new"
//   # file settings.json "{...}"     a configuration file of the data folder, as a JSON string
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>

struct RecordingHeader {
    static constexpr int Format = 1;

    std::string version;  // of the game that recorded it
    std::uint64_t seed = 0;
    double clockStart = 0;  // seconds since 1970, UTC
    int utcOffsetSeconds = 0;
    std::string start;                         // the starting save's file name; empty: a new game
    std::map<std::string, std::string> files;  // by file name, their content
};

class RecordingError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

void WriteHeader(std::ostream& out, const RecordingHeader& header);
// Reads the "#" lines at the top; throws RecordingError naming the line at fault, or when
// the text is not a recording.
RecordingHeader ReadHeader(std::istream& in);

// The starting save's file beside a recording: "bug.txt" has "bug.start.dsave".
std::filesystem::path StartSaveFile(const std::filesystem::path& recording);

// Game time as the recording writes it: to the picosecond, so that the waits of whole
// 1/60 s frames add up to the frames the game ran; trailing zeros left out.
std::string SecondsText(double seconds);
// A layout coordinate or a number of notches, as short as it can be and read back exactly,
// in plain decimals (no exponent), as the automation reads numbers.
std::string NumberText(float value);
