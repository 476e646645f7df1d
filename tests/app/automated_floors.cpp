/*
 * Drives a running game until a wanted number of floors work by themselves. It replays the opening
 * of a scripted game up to a marker comment, levels the two stations past their automation level,
 * then unlocks, stocks and levels further floors one at a time. Purchases go through the buttons'
 * own handlers, with the wallet topped up just before. PlayTheStart has to come before GrowTo,
 * which counts the first floor as done.
 */
#include "automated_floors.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "chain/content_item.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "store/database_manager.h"
#include "store/idle_my_item.h"

namespace fs = std::filesystem;

namespace {

std::string FloorPath(std::size_t index, const char* part) {
    const auto& floors = ScrollViewManager::SharedManager()->myContents;
    return "Playfield/Shaft/Floors/" + floors.at(index)->GetNode().Name() + "/" + part;
}

int FloorLevel(std::size_t index) { return ScrollViewManager::SharedManager()->myContents.at(index)->Level(); }

bool StationsRunByThemselves() {
    auto* top = TopCellManager::SharedManager();
    return top->storageData->myItem->item_my_level >= top->automationStartLevel &&
           top->wareHouseData->myItem->item_my_level >= top->automationStartLevel;
}

// The cash a purchase needs, put into the player's wallet as a reward would pay it.
void CashFor(const BigNumber& price) {
    constexpr int kCash = static_cast<int>(ResourceIndex::cashIndex);
    auto& wallet = IdleResources::getInstance();
    // Only the shortfall is paid in: with 200 in the wallet and a price of 500 it adds 300, and
    // with 600 it adds nothing.
    const BigNumber cash = wallet.amountOfIdleResource(kCash);
    if (ClickerCalculation::isSmaller(cash, price))
        wallet.addResource(kCash, ClickerCalculation::subtraction(price, cash));
}

}  // namespace

// The runner is built on session_, so session_ has to stay declared before it in the class.
AutomatedFloors::AutomatedFloors(SessionOptions options) : session_(std::move(options)), runner_(session_) {
    session_.Start();
}

void AutomatedFloors::Must(const std::string& line) {
    const auto answer = runner_.Execute(line);
    // A null answer means the line held no command, such as a comment in the script, and passes;
    // an answer without an ok field counts as a failure.
    if (!answer.is_null() && !answer.value("ok", false))
        throw std::runtime_error("automated floors: " + line + " -> " + answer.dump());
}

std::uint64_t AutomatedFloors::Commits() const {
    std::uint64_t commits = 0;
    if (auto* db = DatabaseManager::Instance.get())
        for (const auto& connection : {db->databaseDocument, db->databaseBinary})
            if (connection) commits += connection->Commits();
    return commits;
}

// What a player's tap on the node's button does, wherever the shaft is scrolled to.
bool AutomatedFloors::Press(const std::string& path) {
    engine::Node* node = session_.World().Find(path);
    if (!node || !node->ActiveInHierarchy()) return false;
    if (auto* button = node->GetComponent<engine::Button>()) return button->Click();
    if (auto* tappable = node->GetComponent<engine::Clickable>()) return tappable->Tap();
    return false;
}

void AutomatedFloors::PlayTheStart() {
    std::ifstream in(fs::path(DS_SOURCE_DIR) / "tests" / "e2e" / "new_game_to_floor_five.txt");
    for (std::string line; std::getline(in, line);) {
        // The stop depends on the marker's wording: if that comment changed in the script, the
        // replay would run on to its last line.
        if (line.rfind("# Tutorial: the first floor mines by itself now", 0) == 0) break;
        Must(line);
    }
    AutomateTheStations();
}

void AutomatedFloors::AutomateTheStations() {
    auto* top = TopCellManager::SharedManager();
    for (int round = 0; !StationsRunByThemselves(); ++round) {
        // Rounds 0 to 100 may buy before this gives up. The results of the presses below are not
        // looked at, so this limit is what catches buttons that do nothing.
        if (round > 100) throw std::runtime_error("automated floors: the stations never ran by themselves");
        CashFor(top->storageData->GetLevelUpPrice(1));
        Press("Playfield/MenuStrip/BtnStorageLevelUp");
        // Topped up again because the storage purchase may have spent the cash just added.
        CashFor(top->wareHouseData->GetLevelUpPrice(1));
        Press("Playfield/MenuStrip/BtnWareHouseLevelUp");
        Must("wait 1");
    }
}

void AutomatedFloors::GrowTo(int floors) {
    // With one floor built, GrowTo(3) adds indexes 1 and 2; asking for no more than is built does
    // nothing.
    for (; built_ < static_cast<std::size_t>(floors); ++built_) AddAutomatedFloor(built_);
}

void AutomatedFloors::AddAutomatedFloor(std::size_t index) {
    const auto fail = [index](const char* what) {
        return std::runtime_error("automated floors: floor " + std::to_string(index + 1) + " " + what);
    };
    ContentItem& floor = *ScrollViewManager::SharedManager()->myContents.at(index);
    CashFor(floor.currentUnlockPrice);
    if (!Press(FloorPath(index, "UnlockButtons/BtnUnlock"))) throw fail("has no unlock button");
    Must("wait 1");
    // A press that succeeds only means the button took it; the level shows whether the floor was
    // really unlocked.
    if (FloorLevel(index) < 1) throw fail("stays locked");
    if (!Press(FloorPath(index, "Container/BtnBuy"))) throw fail("has no shop button");
    Must("wait 1");
    if (!Press("Playfield/UiCanvas/PanelDragon/Window/Scroller/Content/Cell0/BtnBuy")) throw fail("got no creature");
    Must("wait 1");
    for (int tries = 0; FloorLevel(index) < floor.automationLevel; ++tries) {
        if (tries > 100) throw fail("never works by itself");
        CashFor(floor.myIdleItemData->GetLevelUpPrice(1));
        Press(FloorPath(index, "Container/BtnLevelUp"));
        Must("wait 1");
    }
    Press(FloorPath(index, "Container/DragonHolder/Dragon"));  // its first trip
}
