#include "app/sim/pace_report.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "core/clicker_calculation.h"

namespace {

constexpr int kTableFloors[] = {2, 5, 10, 15, 20, 25, 30};

std::string Fixed(std::optional<double> value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

std::string Ratio(const FloorMilestone& row) {
    if (!row.shownIncome || !row.measuredIncome || *row.measuredIncome <= 0) return "-";
    return Fixed(*row.shownIncome / *row.measuredIncome, "%.2f");
}

// Incomes as the game abbreviates amounts, from a whole number of coins a second.
std::string Income(std::optional<double> value) {
    if (!value) return "-";
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.0f", std::floor(*value));
    return ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector(digits));
}

}  // namespace

std::string FormatDuration(double seconds) {
    const long long s = std::llround(std::max(0.0, seconds));
    char text[32];
    if (s >= 86400)
        std::snprintf(text, sizeof text, "%lldd %02lldh %02lldm", s / 86400, s % 86400 / 3600, s % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

const FloorMilestone* PaceReport::Reached(int floorCount) const {
    for (const auto& row : floors)
        if (row.floors == floorCount) return &row;
    return nullptr;
}

void PaceReport::WriteText(std::ostream& out) const {
    out << "strategy " << StrategyName(strategy) << ", seed " << seed << ", " << hours << " h\n\n";
    out << "| floor | reached | cash | gems | videos | shown income | measured income | shown / measured |\n";
    out << "|---|---|---|---|---|---|---|---|\n";
    for (int floor : kTableFloors) {
        const FloorMilestone* row = Reached(floor);
        if (!row) {
            out << "| " << floor << " | not reached | | | | | | |\n";
            continue;
        }
        out << "| " << floor << " | " << FormatDuration(row->reachedAt) << " | "
            << ClickerCalculation::getAbbreviationForValue(row->cash) << " | " << row->gems << " | " << row->videos
            << " | " << Income(row->shownIncome) << "/s | " << Income(row->measuredIncome) << "/s | " << Ratio(*row)
            << " |\n";
    }
    out << "\nvideos watched: " << videos << ", played " << FormatDuration(played) << "\n";
}

nlohmann::json PaceReport::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : floors) {
        nlohmann::json r{{"floors", row.floors},
                         {"reachedAt", row.reachedAt},
                         {"cash", ClickerCalculation::getStringValueForData(row.cash)},
                         {"gems", row.gems},
                         {"videos", row.videos}};
        if (row.shownIncome) r["shownIncome"] = *row.shownIncome;
        if (row.measuredIncome) r["measuredIncome"] = *row.measuredIncome;
        rows.push_back(std::move(r));
    }
    return {{"strategy", StrategyName(strategy)},
            {"seed", seed},
            {"hours", hours},
            {"played", played},
            {"videos", videos},
            {"floors", rows}};
}

PaceReport PaceReport::FromJson(const nlohmann::json& json) {
    try {
        PaceReport report;
        const auto strategy = ParseStrategy(json.at("strategy").get<std::string>());
        if (!strategy) throw std::runtime_error("unknown strategy");
        report.strategy = *strategy;
        report.seed = json.at("seed").get<std::uint64_t>();
        report.hours = json.at("hours").get<double>();
        report.played = json.at("played").get<double>();
        report.videos = json.at("videos").get<int>();
        for (const auto& r : json.at("floors")) {
            FloorMilestone row;
            row.floors = r.at("floors").get<int>();
            row.reachedAt = r.at("reachedAt").get<double>();
            row.cash = ClickerCalculation::getNewVector(r.at("cash").get<std::string>(), "0");
            row.gems = r.at("gems").get<int>();
            row.videos = r.at("videos").get<int>();
            if (r.contains("shownIncome")) row.shownIncome = r.at("shownIncome").get<double>();
            if (r.contains("measuredIncome")) row.measuredIncome = r.at("measuredIncome").get<double>();
            report.floors.push_back(std::move(row));
        }
        return report;
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not a pace report: ") + e.what());
    }
}
