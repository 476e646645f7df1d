/*
 * Groups runs by strategy and variant and writes the times at which floors were unlocked as
 * Markdown tables and as an SVG chart. Both writers take their numbers from TimesToFloors, which
 * returns one entry for each floor count with its times sorted; the median, the fastest and the
 * slowest are then read by position. StrategiesOf and VariantsOf set the order of tables, columns,
 * curves and legend, so the order of the input runs decides the layout and the colours.
 */
#include "app/sim/sweep_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

// Sets the length of what TimesToFloors returns and the right end of the plot. The table floors
// index that list with floor - 1, so they must stay between 1 and this.
constexpr int kLastFloor = 30;
constexpr int kTableFloors[] = {2, 5, 10, 15, 20, 25, 30};

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    // A linear search in a vector keeps the order of first appearance, which a sorted set would
    // lose.
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

// Relies on sorted times for the fastest and slowest. Times of 60, 120 and 300 seconds from four
// seeds give "0h 02m 00s (0h 01m 00s to 0h 05m 00s), 3 of 4 seeds". The median covers only the
// seeds that got there, which is why the count is added when some did not.
std::string Cell(const FloorTimes& t) {
    if (t.reachedAt.empty()) return "not reached";
    std::string cell = FormatDuration(t.Median());
    if (t.reachedAt.front() != t.reachedAt.back())
        cell += " (" + FormatDuration(t.reachedAt.front()) + " to " + FormatDuration(t.reachedAt.back()) + ")";
    if (t.reachedAt.size() < t.runs)
        cell += ", " + std::to_string(t.reachedAt.size()) + " of " + std::to_string(t.runs) + " seeds";
    return cell;
}

// Variant names come from folder names, and a bare "&" or "<" in one would make the SVG malformed.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

double FloorTimes::Median() const {
    // 0 stands for no times at all, not for a fast run, so callers check for an empty list first.
    if (reachedAt.empty()) return 0;
    const std::size_t n = reachedAt.size();
    // Needs sorted times. An even count averages the middle two: 60, 120, 300 and 400 give 210.
    return n % 2 == 1 ? reachedAt[n / 2] : (reachedAt[n / 2 - 1] + reachedAt[n / 2]) / 2;
}

std::vector<FloorTimes> TimesToFloors(const std::vector<SweepRun>& runs, Strategy strategy,
                                      const std::string& variant) {
    std::vector<FloorTimes> times(kLastFloor);
    // Index i holds floor count i + 1.
    for (int i = 0; i < kLastFloor; ++i) times[static_cast<std::size_t>(i)].floors = i + 1;
    for (const SweepRun& run : runs) {
        if (run.report.strategy != strategy || run.variant != variant) continue;
        for (FloorTimes& t : times) {
            // Counted even when the run never got this far, so the gap between `runs` and the
            // number of times is the number of seeds that fell short.
            ++t.runs;
            // Reached is asked for run 0, so a floor count first reached after a reset does not
            // count.
            if (const FloorMilestone* row = run.report.Reached(t.floors)) t.reachedAt.push_back(row->reachedAt);
        }
    }
    // Cell and Median read by position and depend on this.
    for (FloorTimes& t : times) std::sort(t.reachedAt.begin(), t.reachedAt.end());
    return times;
}

std::vector<Strategy> StrategiesOf(const std::vector<SweepRun>& runs) {
    std::vector<Strategy> list;
    for (const SweepRun& run : runs) AddOnce(list, run.report.strategy);
    return list;
}

std::vector<std::string> VariantsOf(const std::vector<SweepRun>& runs) {
    std::vector<std::string> list;
    for (const SweepRun& run : runs) AddOnce(list, run.variant);
    return list;
}

void WriteSweepTables(const std::vector<SweepRun>& runs, std::ostream& out) {
    const std::vector<std::string> variants = VariantsOf(runs);
    for (Strategy strategy : StrategiesOf(runs)) {
        std::vector<std::vector<FloorTimes>> columns;
        std::size_t seeds = 0;
        double hours = 0;
        // Every variant gets a column in every table; one that has no runs of this strategy shows
        // "not reached" throughout.
        for (const std::string& variant : variants) columns.push_back(TimesToFloors(runs, strategy, variant));
        for (const SweepRun& run : runs)
            if (run.report.strategy == strategy) {
                // Counts across all variants: two variants with 16 seeds each show as 32 runs. The
                // hours are those of the longest run.
                ++seeds;
                hours = std::max(hours, run.report.hours);
            }
        out << "strategy " << StrategyName(strategy) << ", " << seeds << " runs, " << hours << " h\n\n| floor |";
        for (const std::string& variant : variants) out << " " << variant << " |";
        // Markdown needs this row of dashes under the heading, with one cell for the floor and one
        // for each variant.
        out << "\n|---|";
        for (std::size_t i = 0; i < variants.size(); ++i) out << "---|";
        out << "\n";
        for (int floor : kTableFloors) {
            out << "| " << floor << " |";
            for (const auto& column : columns) out << " " << Cell(column[static_cast<std::size_t>(floor - 1)]) << " |";
            out << "\n";
        }
        out << "\n";
    }
}

void WriteSweepPlot(const std::vector<SweepRun>& runs, std::ostream& out) {
    constexpr double kWidth = 960, kHeight = 600, kLeft = 90, kRight = 250, kTop = 50, kBottom = 60;
    constexpr double kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;
    // Time axis from a minute to the longest run, in decades of seconds.
    double longest = 3600;
    for (const SweepRun& run : runs) longest = std::max(longest, run.report.hours * 3600);
    // `longest` starts at an hour, so `high` stays above `low` and y below never divides by zero,
    // even with no runs or very short ones.
    const double low = std::log10(60.0), high = std::log10(longest);
    // Floor 1 lies at 90, the left edge, and floor 30 at 710, the right edge.
    const auto x = [&](int floors) { return kLeft + kPlotWidth * (floors - 1) / (kLastFloor - 1); };
    const auto y = [&](double seconds) {
        // Times outside the axis are drawn on its edge. SVG's y grows downwards, hence the 1 -
        // ...: a minute lies at 540 and the longest time at 50. On a one-hour axis 10 minutes is 1
        // of 1.778 decades up, at about 264.
        const double v = std::clamp(std::log10(std::max(seconds, 60.0)), low, high);
        return kTop + kPlotHeight * (1 - (v - low) / (high - low));
    };
    static const char* const kColours[] = {"#1b6ca8", "#d1495b", "#2e933c", "#edae49", "#7b4ea3",
                                           "#00798c", "#8c564b", "#e377c2", "#595959", "#bcbd22"};
    static const char* const kDashes[] = {"", "8 4", "2 4"};

    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\" font-family=\"sans-serif\" font-size=\"13\">\n";
    out << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out << "<text x=\"" << kLeft << "\" y=\"28\" font-size=\"17\">Time to each floor (median of the seeds)</text>\n";
    struct Mark {
        double seconds;
        const char* label;
    };
    // Only the first entry has to name Mark; the list's element type is deduced from it.
    for (const Mark& m : {Mark{60, "1 min"},
                          {600, "10 min"},
                          {3600, "1 h"},
                          {6 * 3600, "6 h"},
                          {86400, "1 day"},
                          {7 * 86400, "1 week"},
                          {30 * 86400, "30 days"},
                          {90 * 86400, "90 days"}}) {
        // The small slack keeps the line for a day when rounding leaves a 24-hour run a hair below
        // 86400 seconds; y then puts it on the top edge.
        if (m.seconds > longest * 1.0001) continue;
        const std::string at = Number(y(m.seconds));
        out << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << at << "\" y2=\"" << at
            << "\" stroke=\"#ddd\"/>\n<text x=\"" << kLeft - 8 << "\" y=\"" << Number(y(m.seconds) + 4)
            << "\" text-anchor=\"end\">" << m.label << "</text>\n";
    }
    // Steps from 1 to 5 and then by fives: 1, 5, 10 and so on to 30.
    for (int floors = 1; floors <= kLastFloor; floors += floors == 1 ? 4 : 5) {
        const std::string at = Number(x(floors));
        out << "<line x1=\"" << at << "\" x2=\"" << at << "\" y1=\"" << kTop << "\" y2=\"" << kTop + kPlotHeight
            << "\" stroke=\"#eee\"/>\n<text x=\"" << at << "\" y=\"" << kTop + kPlotHeight + 20
            << "\" text-anchor=\"middle\">" << floors << "</text>\n";
    }
    out << "<text x=\"" << kLeft + kPlotWidth / 2 << "\" y=\"" << kHeight - 15
        << "\" text-anchor=\"middle\">floors unlocked</text>\n";
    out << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kPlotWidth << "\" height=\"" << kPlotHeight
        << "\" fill=\"none\" stroke=\"#333\"/>\n";

    const std::vector<std::string> variants = VariantsOf(runs);
    const std::vector<Strategy> strategies = StrategiesOf(runs);
    double legendY = kTop + 10;
    for (std::size_t v = 0; v < variants.size(); ++v) {
        for (std::size_t s = 0; s < strategies.size(); ++s) {
            // Colour tells variants apart and dashes tell strategies apart. Both lists wrap round,
            // so an eleventh variant takes the first colour again.
            const char* colour = kColours[v % std::size(kColours)];
            const char* dash = kDashes[s % std::size(kDashes)];
            std::string points;
            // With 16 seeds a floor needs 8 that reached it to get a point; with 7 it is left out.
            for (const FloorTimes& t : TimesToFloors(runs, strategies[s], variants[v])) {
                // A floor most seeds never reached would draw a median of the lucky few.
                if (t.reachedAt.empty() || 2 * t.reachedAt.size() < t.runs) continue;
                points += Number(x(t.floors)) + "," + Number(y(t.Median())) + " ";
            }
            // A pair without points still gets its empty polyline and its legend entry, so the
            // legend lists every combination.
            out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"2\" stroke-dasharray=\"" << dash
                << "\" points=\"" << points << "\"/>\n";
            // The legend stands in the right margin, from 725 on, one entry every 20 units down.
            const double lx = kLeft + kPlotWidth + 15;
            out << "<line x1=\"" << lx << "\" x2=\"" << lx + 30 << "\" y1=\"" << legendY << "\" y2=\"" << legendY
                << "\" stroke=\"" << colour << "\" stroke-width=\"2\" stroke-dasharray=\"" << dash << "\"/>\n";
            out << "<text x=\"" << lx + 38 << "\" y=\"" << legendY + 4 << "\">"
                << Escaped(StrategyName(strategies[s]) + ", " + variants[v]) << "</text>\n";
            legendY += 20;
        }
    }
    out << "</svg>\n";
}
