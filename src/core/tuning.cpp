#include "core/tuning.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/application.h"
#include "engine/singletons.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr long long kLargeAmount = 1000000000;  // gems, seconds and multipliers stay below
constexpr long long kHour = 3600;
constexpr long long kDay = 86400;  // a cooldown's timer reads hh:mm:ss within a day
constexpr long long kWeek = 7 * kDay;
constexpr float kLargestFactor = 10;
constexpr long long kLargestLevel = 100000;  // the validator works each level out

std::optional<Tuning>& Used() {
    static std::optional<Tuning> tuning;
    return tuning;
}
std::optional<Tuning>& Loaded() {
    static std::optional<Tuning> tuning;
    return tuning;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (text.size() == 1 || text[0] != '0');
}

// One object of the file: each entry read is ticked off, so what is left over at the end
// is an entry the game does not know (a misspelt name would otherwise go unnoticed).
class Section {
  public:
    Section(std::vector<std::string>& faults, const std::string& file, const json* object, std::string path)
        : faults_(faults), file_(file), object_(object), path_(std::move(path)) {
        if (object_ && !object_->is_object()) {
            Fault(path_, "is not an object of entries");
            object_ = nullptr;
        }
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    ~Section() {
        if (!object_) return;
        for (const auto& [key, value] : object_->items())
            if (!read_.count(key)) Fault(Path(key), "is not an entry the game reads here");
    }

    void Fault(const std::string& path, const std::string& what) {
        faults_.push_back(file_ + ": " + (path.empty() ? "the file" : path) + " " + what);
    }
    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    // The entry, or nullptr (reported) when it is missing.
    const json* Get(const std::string& key) {
        if (!object_) return nullptr;
        read_.insert(key);
        const auto it = object_->find(key);
        if (it != object_->end()) return &*it;
        Fault(Path(key), "is missing");
        return nullptr;
    }

    int Int(const std::string& key, long long min, long long max) {
        const json* value = Get(key);
        if (!value) return 0;
        if (!value->is_number_integer() || value->get<long long>() < min || value->get<long long>() > max) {
            Fault(Path(key), "is not a whole number within " + std::to_string(min) + ".." + std::to_string(max));
            return 0;
        }
        return static_cast<int>(value->get<long long>());
    }

    bool Bool(const std::string& key) {
        const json* value = Get(key);
        if (!value) return false;
        if (!value->is_boolean()) {
            Fault(Path(key), "is not true or false");
            return false;
        }
        return value->get<bool>();
    }

    // A growth factor: every level must add something, and no level more than tenfold.
    float Factor(const std::string& key) {
        const json* value = Get(key);
        if (!value) return 0;
        if (!value->is_number() || !(value->get<double>() > 1) || value->get<double>() > kLargestFactor) {
            Fault(Path(key), "is not a growth factor above 1 and at most 10");
            return 0;
        }
        return static_cast<float>(value->get<double>());
    }

    // A positive big number in the game's text form, "2500" or "250e1".
    BigNumber Amount(const std::string& key) {
        const json* value = Get(key);
        if (!value) return {};
        if (value->is_string()) {
            const std::string text = value->get<std::string>();
            const auto e = text.find('e');
            const std::string digits = text.substr(0, e), exponent = e == std::string::npos ? "0" : text.substr(e + 1);
            if (IsDigits(digits) && digits != "0" && IsDigits(exponent) && exponent.size() < 4)
                return {digits, exponent};
        }
        Fault(Path(key), "is not a positive amount written as digits with an optional exponent (\"250e1\")");
        return {};
    }

    // A list of whole numbers; of exactly `count` of them when `count` is given.
    std::vector<int> Ints(const std::string& key, long long min, long long max, std::optional<std::size_t> count = {}) {
        const json* value = Get(key);
        std::vector<int> out;
        if (!value) return out;
        if (!value->is_array() || value->empty() || (count && value->size() != *count)) {
            Fault(Path(key), count ? "is not a list of " + std::to_string(*count) + " entries"
                                   : "is not a list of one entry or more");
            return out;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const json& item = (*value)[i];
            if (!item.is_number_integer() || item.get<long long>() < min || item.get<long long>() > max) {
                Fault(Path(key) + "[" + std::to_string(i) + "]",
                      "is not a whole number within " + std::to_string(min) + ".." + std::to_string(max));
                continue;
            }
            out.push_back(static_cast<int>(item.get<long long>()));
        }
        return out;
    }

    // The objects of a list entry, each with its path.
    std::vector<std::pair<const json*, std::string>> List(const std::string& key) {
        const json* value = Get(key);
        std::vector<std::pair<const json*, std::string>> out;
        if (!value) return out;
        if (!value->is_array() || value->empty()) {
            Fault(Path(key), "is not a list of one entry or more");
            return out;
        }
        for (std::size_t i = 0; i < value->size(); ++i)
            out.emplace_back(&(*value)[i], Path(key) + "[" + std::to_string(i) + "]");
        return out;
    }

    // Entries left unread without a fault.
    void Skip(std::initializer_list<const char*> keys) { read_.insert(keys.begin(), keys.end()); }

    Section Object(const std::string& key) { return Section(faults_, file_, Get(key), Path(key)); }
    Section Nested(const json* object, const std::string& path) { return Section(faults_, file_, object, path); }

  private:
    std::vector<std::string>& faults_;
    const std::string& file_;
    const json* object_;
    std::string path_;
    std::set<std::string> read_;
};

Tuning::Growth ReadGrowth(Section& section) {
    Tuning::Growth growth;
    growth.levelUpPrice = section.Factor("levelUpPrice");
    growth.miningSpeed = section.Factor("miningSpeed");
    growth.workerCapacity = section.Factor("workerCapacity");
    return growth;
}

void ReadLevelGrowth(Section& table, Tuning& tuning) {
    Section growth = table.Object("levelGrowth");
    std::set<int> seen;
    for (const auto& [object, path] : growth.List("stations")) {
        Section station = growth.Nested(object, path);
        Tuning::StationGrowth row;
        row.ids = station.Ints("ids", 1, kLargeAmount);
        for (int id : row.ids)
            if (!seen.insert(id).second) station.Fault(path + ".ids", "names station " + std::to_string(id) + " twice");
        row.factors = ReadGrowth(station);
        tuning.stationGrowth.push_back(std::move(row));
    }
    Section others = growth.Object("otherStations");
    tuning.otherStationsGrowth = ReadGrowth(others);
    Section milestones = growth.Object("milestones");
    tuning.levelMilestones.every = milestones.Int("every", 2, kLargestLevel);
    tuning.levelMilestones.outputMultiplier = milestones.Int("outputMultiplier", 1, 1000);
    tuning.highestLevel = growth.Int("highestLevel", 2, kLargestLevel);
}

void ReadInstantCash(Section& table, Tuning& tuning) {
    for (const auto& [object, path] : table.List("instantCash")) {
        Section offer = table.Nested(object, path);
        Tuning::InstantCashOffer row;
        row.incomeSeconds = offer.Int("incomeSeconds", 1, kLargeAmount);
        const json* price = offer.Get("price");
        const std::string kind = price && price->is_string() ? price->get<std::string>() : "";
        // Every offer waits its cooldown between two uses, a paid one too: gems would
        // otherwise buy hours of income at every opening of the panel.
        row.cooldownSeconds = offer.Int("cooldownSeconds", 1, kDay - 1);
        if (kind == "free" || kind == "video") {
            row.price = kind == "free" ? costType::Free : costType::Ad;
        } else if (kind == "gems") {
            row.price = costType::Paid;
            row.gems = offer.Int("gems", 1, kLargeAmount);
        } else if (price) {
            offer.Fault(path + ".price", "is not \"free\", \"video\" or \"gems\"");
            offer.Skip({"gems"});  // in case it belongs to the price meant
        }
        tuning.instantCash.push_back(row);
    }
}

void ReadTable(Section& table, Tuning& tuning) {
    {
        Section automation = table.Object("automation");
        tuning.automation.firstFloorLevel = automation.Int("firstFloorLevel", 1, 1000);
        tuning.automation.laterFloorsLevel = automation.Int("laterFloorsLevel", 1, 1000);
        tuning.automation.topCellLevel = automation.Int("topCellLevel", 1, 1000);
    }
    {
        Section unlock = table.Object("floorUnlock");
        tuning.floorUnlock.gems = unlock.Int("gems", 0, kLargeAmount);
        tuning.floorUnlock.bonusGems = unlock.Int("bonusGems", 0, kLargeAmount);
        tuning.floorUnlock.videosFromFloor = unlock.Int("videosFromFloor", 1, kLargeAmount);
    }
    {
        Section offline = table.Object("offlineEarnings");
        tuning.offlineMostSeconds = offline.Int("mostSeconds", 1, kWeek);
    }
    {
        Section boost = table.Object("boost");
        tuning.boost.deliveryMultiplier = boost.Int("deliveryMultiplier", 1, kLargeAmount);
        tuning.boost.secondsPerVideo = boost.Int("secondsPerVideo", kHour, kWeek);
        if (tuning.boost.secondsPerVideo % kHour != 0)
            boost.Fault("boost.secondsPerVideo", "is not a whole number of hours, as the offer tells it");
        tuning.boost.mostSecondsAhead = boost.Int("mostSecondsAhead", kHour, 4 * kWeek);
        if (tuning.boost.mostSecondsAhead % kHour != 0)
            boost.Fault("boost.mostSecondsAhead", "is not a whole number of hours, as the panel tells it");
        if (tuning.boost.secondsPerVideo > 0 && tuning.boost.mostSecondsAhead > 0 &&
            tuning.boost.mostSecondsAhead < tuning.boost.secondsPerVideo)
            boost.Fault("boost.mostSecondsAhead", "is shorter than boost.secondsPerVideo, so no video could book it");
        Section doubles = boost.Object("doubles");
        tuning.boost.doubles.offlineEarnings = doubles.Bool("offlineEarnings");
        tuning.boost.doubles.jackpot = doubles.Bool("jackpot");
        tuning.boost.doubles.hundredfold = doubles.Bool("hundredfold");
        tuning.boost.doubles.instantCash = doubles.Bool("instantCash");
    }
    {
        Section jackpot = table.Object("jackpot");
        tuning.jackpotIncomeSeconds = jackpot.Amount("incomeSeconds");
    }
    {
        Section hundredfold = table.Object("hundredfold");
        tuning.hundredfold.incomeMultiplier = hundredfold.Int("incomeMultiplier", 1, kLargeAmount);
        tuning.hundredfold.seconds = hundredfold.Int("seconds", 1, 3600);
        tuning.hundredfold.cooldownSeconds = hundredfold.Int("cooldownSeconds", 1, kDay - 1);
    }
    {
        Section freeGems = table.Object("freeGems");
        tuning.freeGemsPerVideo = freeGems.Int("gemsPerVideo", 1, kLargeAmount);
    }
    {
        Section board = table.Object("keyBoard");
        tuning.keyBoard.keys = board.Int("keys", 1, Tuning::BoardChests);
        tuning.keyBoard.gemPrizes = board.Ints("gemPrizes", 1, kLargeAmount, Tuning::BoardChests);
    }
    {
        Section from = table.Object("sideActivitiesFromFloors");
        tuning.sideActivities.boardFloors = from.Int("keyBoard", 0, 1000);
        tuning.sideActivities.boostFloors = from.Int("boost", 0, 1000);
        tuning.sideActivities.hundredfoldFloors = from.Int("hundredfold", 0, 1000);
    }
    ReadInstantCash(table, tuning);
    tuning.rewardedVideosPerDay = table.Int("rewardedVideosPerDay", 0, Tuning::MostVideosPerDay);
    ReadLevelGrowth(table, tuning);
    {
        Section reset = table.Object("reset");
        tuning.resetCashPerStep = reset.Amount("cashPerStep");
    }
}

}  // namespace

const Tuning::Growth& Tuning::GrowthOf(int idle_item_id) const {
    for (const StationGrowth& station : stationGrowth)
        if (std::find(station.ids.begin(), station.ids.end(), idle_item_id) != station.ids.end())
            return station.factors;
    return otherStationsGrowth;
}

std::optional<Tuning> Tuning::Parse(const std::string& text, std::vector<std::string>& faults,
                                    const std::string& file) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        faults.push_back(file + ": is not JSON");
        return std::nullopt;
    }
    const std::size_t before = faults.size();
    Tuning tuning;
    {
        Section table(faults, file, &doc, "");
        ReadTable(table, tuning);
    }
    if (faults.size() != before) return std::nullopt;
    return tuning;
}

namespace {

// The file's text, bounded; nullopt with a fault when it cannot be read.
std::optional<std::string> ReadFile(const fs::path& folder, std::vector<std::string>& faults) {
    const fs::path path = folder / Tuning::FileName;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        faults.push_back(std::string(Tuning::FileName) + ": missing from " + folder.string());
        return std::nullopt;
    }
    if (fs::file_size(path, ec) > kLargestFile || ec) {
        faults.push_back(std::string(Tuning::FileName) + ": is larger than a tuning table can be");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        faults.push_back(std::string(Tuning::FileName) + ": cannot be read");
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

std::vector<std::string> Tuning::Faults(const fs::path& packagedFolder) {
    std::vector<std::string> faults;
    if (const auto text = ReadFile(packagedFolder, faults)) Parse(*text, faults);
    return faults;
}

Tuning Tuning::Load(const fs::path& packagedFolder) {
    std::vector<std::string> faults;
    std::optional<Tuning> tuning;
    if (const auto text = ReadFile(packagedFolder, faults)) tuning = Parse(*text, faults);
    if (tuning) return *tuning;
    std::string message = "packaged file ";
    for (std::size_t i = 0; i < faults.size(); ++i) message += (i ? "; " : "") + faults[i];
    throw std::runtime_error(message);
}

const Tuning& Tuning::Current() {
    if (Used()) return *Used();
    if (!Loaded()) {
        Loaded() = Load(engine::Application::PackagedPath());
        engine::Singletons::Register("Tuning", [] { Loaded().reset(); });
    }
    return *Loaded();
}

void Tuning::Use(const Tuning& tuning) { Used() = tuning; }

void Tuning::Reset() {
    Used().reset();
    Loaded().reset();
}
