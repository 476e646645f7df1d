// The newcomer strategy of the simulated player: it knows nothing of the game but what the
// arrows point at, as a first-time player who follows them.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/game_session.h"
#include "app/sim/bot.h"
#include "chain/content_item.h"
#include "chain/floor_parts.h"
#include "chain/scroll_view_manager.h"
#include "core/app_delegate.h"
#include "core/enums.h"
#include "model/idle_resources.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/offline_earning.h"

namespace {

constexpr double kLookEvery = 1;    // a newcomer watches the screen
constexpr double kStuckAfter = 30;  // nothing pointed at, nothing earned, this long: stuck

const std::string kFloors = "Playfield/Shaft/Floors/";
const std::string kCanvas = "Playfield/UiCanvas/";

std::string OnFloor(const ContentItem& floor, const char* part) {
    return kFloors + floor.GetNode().Name() + "/" + part;
}

template <class Panel, class Part>
std::string OnCanvas(const Part& part) {
    return kCanvas + std::string(Panel::Template) + "/" + std::string(part.path);
}

BigNumber Cash() {
    if (!AppDelegate::IsUserInfoLoaded()) return ZeroAmount();
    return IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex));
}

}  // namespace

void Bot::PlayNewcomer(double until) {
    BigNumber cash = Cash();
    double quietSince = Played();
    while (until - Played() >= 0.001) {
        // The one panel the game opens by itself in a first hour is the offline summary.
        const std::string collect = OnCanvas<OffLineEarningParts>(OffLineEarningParts::BtnCollect);
        if (Shown(collect)) Tap(collect);
        const Look look = TapWhatIsPointedAt();
        if (Shown(OnCanvas<AlertParts>(AlertParts::BtnOk))) Stuck("a tap on what an arrow pointed at opened the alert");
        Wait(std::min(kLookEvery, until - Played()));
        NoteFloors();
        const BigNumber now = Cash();
        if (look.moved || now != cash) quietSince = Played();
        cash = now;
        if (Played() - quietSince < kStuckAfter) continue;
        Stuck(look.ignored.empty() ? "nothing is pointed at and the cash has not moved for 30 s"
                                   : "the arrow on " + look.ignored +
                                         " stays after its tap and the cash has not "
                                         "moved for 30 s");
    }
}

Bot::Look Bot::TapWhatIsPointedAt() {
    // Each arrow and what a player taps when it shows.
    std::vector<std::pair<std::string, std::string>> arrows = {
        {"Playfield/Shaft/Elevator/Cabin/Arrow", "Playfield/Shaft/Elevator/Cabin"},
        {"Playfield/TopCell/Arrow", "Playfield/TopCell/Cart"},
        {"Playfield/MenuStrip/BtnStorageLevelUp/Arrow", "Playfield/MenuStrip/BtnStorageLevelUp"},
        {"Playfield/MenuStrip/BtnWareHouseLevelUp/Arrow", "Playfield/MenuStrip/BtnWareHouseLevelUp"},
    };
    if (const auto* floors = session_.Scene().floors) {
        for (const ContentItem* floor : floors->myContents) {
            if (floor->Level() < static_cast<int>(ContentState::readytounlocked)) continue;
            arrows.emplace_back(OnFloor(*floor, floor_parts::UnlockArrow), OnFloor(*floor, floor_parts::BtnUnlock));
            arrows.emplace_back(OnFloor(*floor, floor_parts::BuyArrow), OnFloor(*floor, floor_parts::BtnBuy));
            arrows.emplace_back(OnFloor(*floor, floor_parts::DragonArrow),
                                OnFloor(*floor, "Container/DragonHolder/Dragon"));
            arrows.emplace_back(OnFloor(*floor, floor_parts::LevelUpArrow), OnFloor(*floor, floor_parts::BtnLevelUp));
        }
    }
    const std::string shop = kCanvas + std::string(DragonShopParts::Template) + "/" + DragonShopParts::Cell.At(0) + "/";
    arrows.emplace_back(shop + std::string(DragonCellParts::ImgArrowBuy.path),
                        shop + std::string(DragonCellParts::BtnBuy.path));
    Look look;
    for (const auto& [arrow, target] : arrows) {
        if (!Shown(arrow)) continue;
        Tap(target);
        Wait(0.1, false);  // a panel the tap opens comes up
        // A tap that did something takes its arrow away (or moves the cash, seen after the look).
        if (Shown(arrow))
            look.ignored = target;
        else
            look.moved = true;
    }
    return look;
}

void Bot::Stuck(const std::string& why) const {
    throw std::runtime_error("the newcomer is stuck at " + FormatDuration(Played()) + " of play, tutorial step " +
                             std::to_string(AppDelegate::sharedManager().tutorialIndex) + ": " + why);
}
