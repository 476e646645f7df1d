// The settings and statistics panels: opened from the gear, each choice kept and shown at
// once, the save written to and checked from the data folder, and the player's figures.
#include "screens/panel_settings.h"

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/number_notation.h"
#include "core/play_statistics.h"
#include "core/player_settings.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "panel_game.h"
#include "scene/templates/player_panels.h"
#include "screens/panel_statistics.h"
#include "store/connection.h"
#include "store/save_file.h"
#include "store/statement.h"

namespace panelstest {
namespace {

// Both prefixes end with a slash, so a control's path is appended as it stands.
const std::string kSettings = "Playfield/UiCanvas/PanelSettings/Window/";
const std::string kStatistics = "Playfield/UiCanvas/PanelStatistics/Window/";

// The paths of the "Settings and statistics" section of docs/automation.md.
std::vector<std::string> DocumentedPaths() {
    const std::string doc = chaintest::ReadText(std::filesystem::path(DS_SOURCE_DIR) / "docs" / "automation.md");
    const auto begin = doc.find("## Settings and statistics");
    // Searching from begin + 1 for a line that starts with "## " finds the next heading of the
    // same rank, which ends the section. If there is none, the section runs to the end of the
    // document.
    const auto end = doc.find("\n## ", begin + 1);
    std::istringstream section(doc.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
    std::vector<std::string> paths;
    for (std::string line; std::getline(section, line);) {
        // Only list items that open with a playfield path count; other lines of the section are
        // skipped.
        if (line.rfind("- `Playfield/", 0) != 0) continue;
        // The path starts at index 3, after the dash, the space and the backtick. For "-
        // `Playfield/A` opens" the closing backtick is at 14, so 14 - 3 = 11 characters are taken.
        // Further paths on the same line are ignored.
        paths.push_back(line.substr(3, line.find('`', 3) - 3));
    }
    return paths;
}

// Adds the real settings and statistics panels to the game and starts each test with the settings
// panel open.
class PlayerPanels : public PanelGame {
  protected:
    // Runs after PanelGame's constructor and before SetUp, so the panels are registered by the
    // time Open launches the game.
    PlayerPanels() { player_panels::RegisterPanels(panels); }
    void SetUp() override {
        Open();
        ASSERT_TRUE(Click("Playfield/ResourceBar/BtnSettings"));
        world->Tick(0.0);
    }
    // Tells the chosen button of a group by its tint: red is at full strength on the chosen one
    // and lower on the others.
    bool Lit(const std::string& button) {
        auto* b = world->Find(kSettings + button)->GetComponent<engine::Button>();
        return b->tint.r > 0.99f;
    }
    std::string Caption(const std::string& button) { return Text(kSettings + button + "/Text"); }
    // Walks the tree depth first and gathers the full path of each node that carries a button, the
    // starting node included.
    void CollectButtons(const engine::Node& node, std::set<std::string>& out) {
        if (node.GetComponent<engine::Button>()) out.insert(node.Path());
        for (const auto& child : node.Children()) CollectButtons(*child, out);
    }
};

TEST_F(PlayerPanels, TheGearOpensSettingsWhichOpensStatisticsAndEveryPathIsDocumented) {
    ASSERT_NE(OpenPanel(Panel::PanelSettings), nullptr);
    ASSERT_TRUE(Click(kSettings + "BtnStatistics"));
    world->Tick(0.0);
    ASSERT_NE(OpenPanel(Panel::PanelStatistics), nullptr);
    const auto paths = DocumentedPaths();
    // Without this lower bound an empty list, for instance after a renamed heading, would let the
    // loop below pass unnoticed.
    ASSERT_GT(paths.size(), 20u);
    // Both panels must be open here, because the documented paths cover controls of each.
    for (const auto& path : paths) EXPECT_NE(world->Find(path), nullptr) << path;
    const std::set<std::string> documented(paths.begin(), paths.end());
    std::set<std::string> buttons;
    // Now the other direction: each button found in the two panels has to be in the document,
    // either by its own path or through one of the two group rules below.
    CollectButtons(*OpenPanel(Panel::PanelSettings), buttons);
    CollectButtons(*OpenPanel(Panel::PanelStatistics), buttons);
    for (const auto& button : buttons) {
        // A choice documented with its neighbours ("also BtnText125, BtnText150"), a row by the first.
        const bool listed = documented.count(button) || button.find("/TextSize/BtnText1") != std::string::npos ||
                            documented.count(std::regex_replace(button, std::regex("/Backup[0-9]+/"), "/Backup0/"));
        EXPECT_TRUE(listed) << button << " is not documented";
    }
    // Statistics was opened from settings, so it is closed first and the settings window is then
    // used to close itself.
    ASSERT_TRUE(Click(kStatistics + "BtnCross"));
    ASSERT_TRUE(Click(kSettings + "BtnCross"));
    world->Tick(0.0);
    EXPECT_EQ(OpenPanel(Panel::PanelSettings), nullptr);
}

TEST_F(PlayerPanels, EachChoiceIsKeptAndShowsAtOnce) {
    UnlockFloors(1, true);
    SetCash("12345678");
    // Gives the floor's box an amount as well, so the change of notation can be checked away from
    // the resource bar.
    SetBox(0, "5000");
    // Amounts are cut and not rounded: 12.345678 million would round to 12.35.
    EXPECT_EQ(Text("Playfield/ResourceBar/Cash"), "12.34M");
    EXPECT_TRUE(Lit("Numbers/BtnSuffixes"));
    EXPECT_FALSE(Lit("Numbers/BtnEngineering"));

    ASSERT_TRUE(Click(kSettings + "Numbers/BtnEngineering"));
    // This notation keeps three digits and an exponent that is a multiple of three, hence 12.3e6
    // and not 1.23e7.
    EXPECT_EQ(Text("Playfield/ResourceBar/Cash"), "12.3e6") << "without waiting for the next delivery";
    EXPECT_EQ(Text(FloorPath(0, "Container/CoinBox/AmountHolder/Amount")), "5.00e3");
    EXPECT_TRUE(Lit("Numbers/BtnEngineering"));
    EXPECT_FALSE(Lit("Numbers/BtnSuffixes"));

    EXPECT_EQ(Caption("Sound/BtnSound"), "On");
    ASSERT_TRUE(Click(kSettings + "Sound/BtnSound"));
    EXPECT_EQ(Caption("Sound/BtnSound"), "Off");
    EXPECT_FALSE(PlayerSettings::SoundOn());
    ASSERT_TRUE(Click(kSettings + "Motion/BtnMotion"));
    // "On" means that motion is reduced, as the setting read after the relaunch confirms.
    EXPECT_EQ(Caption("Motion/BtnMotion"), "On");
    ASSERT_TRUE(Click(kSettings + "TextSize/BtnText150"));
    EXPECT_TRUE(Lit("TextSize/BtnText150"));
    EXPECT_FALSE(Lit("TextSize/BtnText100"));

    // A new start reads them back.
    QuitAndRelaunch();
    // The relaunch builds a new scene, so the pointer from before it must be replaced.
    bar = scene.resourceBar->GetComponent<PanelHomeResources>();
    // Stored the other way round from the caption: 1 means muted, shown as "Off".
    EXPECT_EQ(engine::Prefs::GetInt(PlayerSettings::SoundMutedKey), 1);
    EXPECT_EQ(PlayerSettings::Notation(), NumberNotation::Engineering);
    EXPECT_TRUE(PlayerSettings::ReducedMotion());
    EXPECT_EQ(PlayerSettings::TextSizePercent(), 150);
    ASSERT_TRUE(Click("Playfield/ResourceBar/BtnSettings"));
    world->Tick(0.0);
    EXPECT_EQ(Caption("Sound/BtnSound"), "Off");
    EXPECT_TRUE(Lit("Numbers/BtnEngineering"));
}

TEST_F(PlayerPanels, ExportWritesTheSaveAsItStandsAndImportRefusesADamagedFile) {
    UnlockFloors(1, true);
    // Changes the amount in the running game only, just before the export, so the file has to
    // carry the present state and not an earlier save.
    Top().SetStorageAmount(ClickerCalculation::getNewVector("77"));
    ASSERT_TRUE(Click(kSettings + "Save/BtnExport"));
    EXPECT_EQ(Text(kSettings + "Save/LblSaveStatus"), "Saved to dragonshaft-save.dsave");
    const auto file = DataPath() / PanelSettings::SaveFileName;
    const SaveContent save = save_file::Read(file);
    // Opens the progress held in the exported file as a database of its own, so the query below
    // reads the export and not the running game.
    const Connection exported("export", save.progress);
    Statement storage(exported, "SELECT box_cash FROM idle_my_item WHERE idle_item_id = 2001", "idle_my_item", "read");
    ASSERT_TRUE(storage.Step());
    EXPECT_EQ(storage.ColumnText(0), "77");

    // Nothing in this test owns the game, so a sound file is only checked, once asked.
    ASSERT_TRUE(Click(kSettings + "Save/BtnImport"));
    // Import asks before it goes on; the status checked next appears only after this confirmation.
    ASSERT_TRUE(Click(kSettings + "Confirm/BtnReplace"));
    EXPECT_EQ(Text(kSettings + "Save/LblSaveStatus"), "Import dragonshaft-save.dsave with: dragonshaft import");
    auto bytes = *engine::files::ReadAll(file);
    // Flips a single bit in the middle of the file. Its length stays the same, so the damage shows
    // only in the checksum.
    bytes[bytes.size() / 2] ^= 0x10;
    engine::files::WriteAllBytes(file, bytes);
    const std::string cash = Cash();
    // No confirmation is clicked this time: a damaged file is refused at the first tap, and the
    // cash compared below must be untouched.
    ASSERT_TRUE(Click(kSettings + "Save/BtnImport"));
    EXPECT_EQ(Text(kSettings + "Save/LblSaveStatus"),
              "Not imported: dragonshaft-save.dsave: the file is damaged (its checksum does not match)");
    EXPECT_EQ(Cash(), cash);
    EXPECT_TRUE(Shown("Playfield/UiCanvas/PanelSettings"));
}

TEST_F(PlayerPanels, StatisticsShowThePlayersFigures) {
    UnlockFloors(1, true);
    const std::string paid = "1000000";
    SetCash(paid);
    // Counted directly, without playing a video, so exactly 1 is expected below.
    PlayStatistics::CountVideoWatched();
    Advance(40);  // two time stamps
    ASSERT_TRUE(Click(kSettings + "BtnStatistics"));
    world->Tick(0.0);
    const PlayStatistics::Figures figures = PlayStatistics::Current();
    EXPECT_GE(figures.secondsPlayed, 40);
    // The expected text comes from the same Duration function the panel offers; its format is
    // pinned separately by the last test.
    EXPECT_EQ(Text(kStatistics + "TimePlayed/Value"), PanelStatistics::Duration(figures.secondsPlayed));
    // Reads as "at least what was paid in", since the game may have earned more in the meantime.
    EXPECT_FALSE(ClickerCalculation::isSmaller(figures.cashEarned, ClickerCalculation::getNewVector(paid)));
    EXPECT_EQ(Text(kStatistics + "CashEarned/Value"), ShowAmount(figures.cashEarned));
    EXPECT_EQ(Text(kStatistics + "VideosWatched/Value"), "1");
    EXPECT_EQ(Text(kStatistics + "FloorsUnlocked/Value"), "1");
    EXPECT_EQ(Text(kStatistics + "CreaturesOwned/Value"), "1");
    const auto today = engine::DeviceClock::Current().NowLocal();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.year, today.month, today.day);
    EXPECT_EQ(Text(kStatistics + "FirstStart/Value"), date);

    // Written with the stamp, so a kill keeps them but for the last seconds.
    KillAndRelaunch();
    const PlayStatistics::Figures kept = PlayStatistics::Current();
    // The bound is 30 and not 40 because the seconds after the last stamp are lost in a kill.
    EXPECT_GE(kept.secondsPlayed, 30);
    EXPECT_EQ(kept.cashEarned, figures.cashEarned);
    EXPECT_EQ(kept.videosWatched, 1);
}

TEST(PanelStatisticsText, DurationsReadAsClockTimeWithDays) {
    EXPECT_EQ(PanelStatistics::Duration(0), "00:00:00");
    EXPECT_EQ(PanelStatistics::Duration(3 * 3600 + 4 * 60 + 5), "03:04:05");
    // The day part appears only from one full day on: 2 * 86400 + 59 gives two days and 59
    // seconds, while the shorter durations above have no prefix.
    EXPECT_EQ(PanelStatistics::Duration(2 * 86400 + 59), "2d 00:00:59");
}

}  // namespace
}  // namespace panelstest
