/*
 * Writes and reads the header of a recording, a block of "#" lines ahead of the commands, and
 * formats numbers for the script. WriteHeader and ReadHeader must change together: a key or layout
 * known to one alone is lost or refused. The reader stops before the first command, so the caller
 * can go on reading from the same stream.
 */
#include "app/recording.h"

#include <fmt/format.h>

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "store/save_file.h"

namespace {

constexpr std::string_view kTitle = "dragonshaft recording";

RecordingError Fault(int line, const std::string& what) {
    return RecordingError("line " + std::to_string(line) + " of the recording's header: " + what);
}

}  // namespace

void WriteHeader(std::ostream& out, const RecordingHeader& header) {
    out << "# " << kTitle << ' ' << RecordingHeader::Format << '\n';
    out << "# version " << header.version << '\n';
    out << "# seed " << header.seed << '\n';
    // No decimals, so a clock start with a fraction would be rounded here.
    out << "# clock " << fmt::format("{:.0f}", header.clockStart) << ' ' << header.utcOffsetSeconds << '\n';
    // An empty start is written as the word "new", which the reader turns back into empty.
    out << "# start " << (header.start.empty() ? "new" : header.start) << '\n';
    // Dumping the content as a JSON string escapes its line breaks and so keeps a file on one
    // header line. Bytes that are not valid UTF-8 are replaced instead of throwing, so such
    // content does not come back exactly.
    for (const auto& [name, content] : header.files)
        out << "# file " << name << ' '
            << nlohmann::json(content).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

RecordingHeader ReadHeader(std::istream& in) {
    RecordingHeader header;
    std::string line;
    int number = 0;
    bool titled = false;
    // Blank lines may part the header's lines; the first command ends it.
    while ((in.peek() == '#' || in.peek() == '\n' || in.peek() == '\r') && std::getline(in, line)) {
        ++number;
        // Accepts a script saved with CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream words(line.substr(1));
        std::string key;
        words >> key;
        // The title must be the very first line. A leading blank line uses up number 1, so a title
        // after it passes as a comment and the check at the end throws.
        if (number == 1) {
            const std::string title = "# " + std::string(kTitle) + " ";
            if (line.rfind(title, 0) != 0) throw Fault(1, "not \"" + title + "1\": no recording of play --record");
            if (line.substr(title.size()) != std::to_string(RecordingHeader::Format))
                throw Fault(1, "a recording of format " + line.substr(title.size()) + ", which this game cannot read");
            titled = true;
            continue;
        }
        if (key == "version") {
            words >> header.version;
        } else if (key == "seed") {
            if (!(words >> header.seed)) throw Fault(number, "the seed is not a number");
        } else if (key == "clock") {
            if (!(words >> header.clockStart >> header.utcOffsetSeconds))
                throw Fault(number, "the clock needs two numbers");
        } else if (key == "start") {
            words >> header.start;
            if (header.start.empty()) throw Fault(number, "the start names no save");
            if (header.start == "new") header.start.clear();
        } else if (key == "file") {
            std::string name, text;
            words >> name;
            std::getline(words >> std::ws, text);
            // Parsing without exceptions gives a discarded value for bad JSON, which fails the
            // is_string test below.
            const nlohmann::json content = nlohmann::json::parse(text, nullptr, false);
            if (name.empty() || name.find('/') != std::string::npos || !content.is_string())
                throw Fault(number, "a file needs a plain name and its content as a JSON string");
            // A name given twice keeps its last content.
            header.files[name] = content.get<std::string>();
        }
        // Any other "#" line is a comment.
    }
    if (!titled) throw Fault(1, "missing; this is no recording of play --record");
    return header;
}

std::filesystem::path StartSaveFile(const std::filesystem::path& recording) {
    // For "runs/a.txt" this is "runs/a.start" plus the save extension, in the same folder.
    return recording.parent_path() / (recording.stem().string() + ".start" + std::string(save_file::Extension));
}

std::string SecondsText(double seconds) {
    // Twelve fixed decimals guarantee a point, where the trimming of zeros stops: 100 becomes
    // "100.000000000000", then "100.", then "100". A tiny negative value trims to "-0" and is
    // returned as "0".
    std::string text = fmt::format("{:.12f}", seconds);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string NumberText(float value) {
    char buffer[64];  // the longest float in plain decimals takes 48
    // Without a precision, to_chars writes the shortest digits that read back as the same float,
    // so 0.1f gives "0.1". It adds no terminator, hence the string built from two pointers.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, ec == std::errc{} ? end : buffer);
}
