/*
 * Tests how the tuning table is parsed, refused and cached. Most cases start from the packaged
 * table: the parameterized test changes one entry, parses the result and expects one fault line,
 * while the plain tests read the unchanged table, text that is no table, and folders without one.
 * Parse hands its faults back as lines in a vector; Load turns them into a single exception. The
 * last test works on the copy that Current keeps for the whole process, so the order of its steps
 * matters.
 */
#include "core/tuning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

#include "../engine/temp_folder.h"
#include "engine/application.h"
#include "engine/singletons.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Reads the file again on every call, so a test may change its copy freely. A file that cannot be
// read as JSON makes json::parse throw, which ends the test before any fault is compared.
json Shipped() {
    std::ifstream in(fs::path(DS_PACKAGED_DIR) / Tuning::FileName);
    return json::parse(in);
}

// Goes through dump() because Parse takes text. The parsed table is dropped; only the lines count
// here.
std::vector<std::string> FaultsOf(const json& table) {
    std::vector<std::string> faults;
    Tuning::Parse(table.dump(), faults);
    return faults;
}

// One change to the shipped table and the one line it must give.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // A JSON pointer; a number in it is an array index, as in /instantCash/0/price.
    const char* pointer;  // the entry changed
    json value;           // its new value; null removes it
    // Compared as a substring, so it may stop early: the Negative row ends at "0.." and leaves the
    // upper bound open.
    const char* fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Many rows sit just past a rule. 14401 is within 3600..604800 but one second over four hours;
// 86400 is one above the highest cooldown; "0e1" is zero whatever its exponent. For others the
// JSON type is wrong though the value looks right: "8" for a whole number, 1 for a bool, 2500
// where an amount is written as text. The row with mostSecondsAhead at 3600 breaks a rule between
// two entries.
const BrokenCase kBroken[] = {
    {"Missing", "/automation/firstFloorLevel", nullptr, "tuning.json: automation.firstFloorLevel is missing"},
    {"Zero", "/boost/secondsPerVideo", 0,
     "tuning.json: boost.secondsPerVideo is not a whole number within 3600..604800"},
    {"PartOfAnHour", "/boost/secondsPerVideo", 14401,
     "tuning.json: boost.secondsPerVideo is not a whole number of hours"},
    {"Negative", "/floorUnlock/gems", -20, "tuning.json: floorUnlock.gems is not a whole number within 0.."},
    {"Fraction", "/hundredfold/seconds", 30.5, "tuning.json: hundredfold.seconds is not a whole number"},
    {"Text", "/freeGems/gemsPerVideo", "8", "tuning.json: freeGems.gemsPerVideo is not a whole number"},
    {"Misspelt", "/boost/secondsPerVid", 14400, "tuning.json: boost.secondsPerVid is not an entry the game reads here"},
    {"NoSection", "/offlineEarnings", 10800, "tuning.json: offlineEarnings is not an object of entries"},
    {"VideoCapTooHigh", "/rewardedVideosPerDay", 1001,
     "tuning.json: rewardedVideosPerDay is not a whole number within 0..1000"},
    {"BoostBeyondItsLimit", "/boost/mostSecondsAhead", 3600,
     "tuning.json: boost.mostSecondsAhead is shorter than boost.secondsPerVideo"},
    {"BoostDoublesNotABool", "/boost/doubles/jackpot", 1, "tuning.json: boost.doubles.jackpot is not true or false"},
    {"JackpotNoAmount", "/jackpot/incomeSeconds", "25x", "tuning.json: jackpot.incomeSeconds is not a positive amount"},
    {"JackpotZero", "/jackpot/incomeSeconds", "0e1", "tuning.json: jackpot.incomeSeconds is not a positive amount"},
    {"JackpotNumber", "/jackpot/incomeSeconds", 2500, "tuning.json: jackpot.incomeSeconds is not a positive amount"},
    {"KeysPastTheChests", "/keyBoard/keys", 10, "tuning.json: keyBoard.keys is not a whole number within 1..9"},
    {"PrizeMissing", "/keyBoard/gemPrizes", json::array({2, 3}),
     "tuning.json: keyBoard.gemPrizes is not a list of 9 entries"},
    {"PrizeNotGems", "/keyBoard/gemPrizes/4", "5", "tuning.json: keyBoard.gemPrizes[4] is not a whole number"},
    {"OfferPrice", "/instantCash/0/price", "coins",
     "tuning.json: instantCash[0].price is not \"free\", \"video\" or \"gems\""},
    {"PaidOfferWithoutGems", "/instantCash/1/gems", nullptr, "tuning.json: instantCash[1].gems is missing"},
    {"FreeOfferWithGems", "/instantCash/0/gems", 5,
     "tuning.json: instantCash[0].gems is not an entry the game reads here"},
    {"VideoOfferWithoutCooldown", "/instantCash/2/cooldownSeconds", nullptr,
     "tuning.json: instantCash[2].cooldownSeconds is missing"},
    {"PaidOfferWithoutCooldown", "/instantCash/3/cooldownSeconds", nullptr,
     "tuning.json: instantCash[3].cooldownSeconds is missing"},
    {"HundredfoldCooldownPastADay", "/hundredfold/cooldownSeconds", 86400,
     "tuning.json: hundredfold.cooldownSeconds is not a whole number within 1..86399"},
    {"NoOffers", "/instantCash", json::array(), "tuning.json: instantCash is not a list of one entry or more"},
    {"FlatGrowth", "/levelGrowth/otherStations/miningSpeed", 1.0,
     "tuning.json: levelGrowth.otherStations.miningSpeed is not a growth factor above 1 and at most 10"},
    {"StationTwice", "/levelGrowth/stations/1/ids", json::array({2001}),
     "tuning.json: levelGrowth.stations[1].ids names station 2001 twice"},
    {"MilestoneEveryLevel", "/levelGrowth/milestones/every", 1,
     "tuning.json: levelGrowth.milestones.every is not a whole number within 2..100000"},
    {"MilestoneTakesOutput", "/levelGrowth/milestones/outputMultiplier", 0,
     "tuning.json: levelGrowth.milestones.outputMultiplier is not a whole number within 1..1000"},
    {"NoHighestLevel", "/levelGrowth/highestLevel", nullptr, "tuning.json: levelGrowth.highestLevel is missing"},
    {"ExtractionGrowsAsTheSpeed", "/levelGrowth/otherStations/totalExtraction", 1.15,
     "tuning.json: levelGrowth.otherStations.totalExtraction is not an entry the game reads here"},
};

class BrokenTuning : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTuning, NamesTheEntryOnALineOfItsOwn) {
    const BrokenCase& c = GetParam();
    json table = Shipped();
    const json::json_pointer entry(c.pointer);
    // Null means removal, so no row can test a null value itself. Removal goes by the last name in
    // the pointer and so works for object members, not array elements. Assignment adds an entry
    // that is not there yet, which is how the Misspelt row works.
    if (c.value.is_null())
        table.at(entry.parent_pointer()).erase(entry.back());
    else
        table[entry] = c.value;
    const auto faults = FaultsOf(table);
    // Exactly one line: a single mistake must not bring further complaints about entries that
    // depend on it. The assertion also guards the index below.
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_THAT(faults[0], HasSubstr(c.fault));
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenTuning, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tuning, TheShippedTableReadsAsTheGamePlaysIt) {
    std::vector<std::string> faults;
    std::ifstream in(fs::path(DS_PACKAGED_DIR) / Tuning::FileName);
    std::stringstream text;
    text << in.rdbuf();
    const auto tuning = Tuning::Parse(text.str(), faults);
    // The test must stop here on failure, as the lines below dereference the result.
    ASSERT_TRUE(tuning) << ::testing::PrintToString(faults);
    EXPECT_THAT(faults, IsEmpty());
    // The jackpot keeps the big number it multiplies by, exponent and all.
    EXPECT_EQ(tuning->jackpotIncomeSeconds, (BigNumber{"250", "1"}));
    ASSERT_EQ(tuning->instantCash.size(), 4u);
    EXPECT_EQ(tuning->instantCash[1].price, costType::Paid);
    EXPECT_EQ(tuning->instantCash[2].price, costType::Ad);
    // Addresses are compared, so equal factors would not be enough: GrowthOf must return a
    // reference into this table. Stations 2001 and 3001 are listed in the first and second group;
    // 3002 falls to the factors for other stations.
    EXPECT_EQ(&tuning->GrowthOf(2001), &tuning->stationGrowth[0].factors);
    EXPECT_EQ(&tuning->GrowthOf(3001), &tuning->stationGrowth[1].factors);
    EXPECT_EQ(&tuning->GrowthOf(3002), &tuning->otherStationsGrowth);
}

TEST(Tuning, AFileThatIsNoTableIsOneLineAndLoadingThrowsWithEveryLine) {
    // Valid JSON of the wrong shape; the cut-off text below is not JSON at all and gets another
    // line.
    EXPECT_THAT(FaultsOf(json::array()), ElementsAre("tuning.json: the file is not an object of entries"));
    std::vector<std::string> faults;
    EXPECT_FALSE(Tuning::Parse("{\"automation\": ", faults));
    EXPECT_THAT(faults, ElementsAre("tuning.json: is not JSON"));

    enginetest::TempFolder folder;
    EXPECT_THAT(Tuning::Faults(folder.Path()), ElementsAre(HasSubstr("tuning.json: missing from")));
    json table = Shipped();
    // Two faults in different sections, so the message can show that reading goes on after the
    // first and joins the lines with "; ".
    table["boost"].erase("secondsPerVideo");
    table["jackpot"]["incomeSeconds"] = "x";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder.Path() / Tuning::FileName) << table.dump();
    try {
        Tuning::Load(folder.Path());
        FAIL() << "a faulty table loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("packaged file tuning.json: boost.secondsPerVideo is missing; tuning.json: "
                                        "jackpot.incomeSeconds is not"));
    }
}

// The game reads the table of its packaged folder once, and again only in a new process.
TEST(Tuning, TheGameReadsItsPackagedTableOnceUntilTheProcessObjectsAreForgotten) {
    enginetest::TempFolder folder;
    engine::Application::Configure({"1.0", "test", folder.Path() / "data", folder.Path()});
    json table = Shipped();
    table["freeGems"]["gemsPerVideo"] = 9;
    std::ofstream(folder.Path() / Tuning::FileName) << table.dump();
    // The first call reads the file and keeps the table; the rewrite below must therefore go
    // unnoticed.
    EXPECT_EQ(Tuning::Current().freeGemsPerVideo, 9);

    table["freeGems"]["gemsPerVideo"] = 11;
    std::ofstream(folder.Path() / Tuning::FileName, std::ios::trunc) << table.dump();
    EXPECT_EQ(Tuning::Current().freeGemsPerVideo, 9) << "read once";
    // Stands in for a new process: the kept table is dropped and the next call reads 11.
    engine::Singletons::ForgetAll();
    EXPECT_EQ(Tuning::Current().freeGemsPerVideo, 11);

    Tuning given = Tuning::Current();
    given.freeGemsPerVideo = 3;
    // Unlike a table read from the file, one given through Use outlives ForgetAll.
    Tuning::Use(given);
    engine::Singletons::ForgetAll();
    EXPECT_EQ(Tuning::Current().freeGemsPerVideo, 3) << "a given table stays";
    Tuning::Reset();
    // With the file gone, Current can only throw if Reset really dropped the given table and sent
    // it back to the disk.
    fs::remove(folder.Path() / Tuning::FileName);
    EXPECT_THROW(Tuning::Current(), std::runtime_error);
}

}  // namespace
