#include "app/sim/bot.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "board/pg_board_parts.h"
#include "chain/boost_manager.h"
#include "chain/content_item.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "engine/clock.h"
#include "engine/prefs.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "model/resources_data.h"
#include "model/shaft_reset.h"
#include "model/trip_times.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_off_line_earning.h"
#include "screens/panel_parts/ad_boost.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/panel_parts/hundredfold.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/panel_parts/jackpot.h"
#include "screens/panel_parts/level_up.h"
#include "screens/panel_parts/offline_earning.h"
#include "screens/panel_parts/reset.h"
#include "services/video_ads_manager.h"
#include "store/idle_my_item.h"

namespace {

using CC = ClickerCalculation;

constexpr double kCheckEvery = 60;       // the active player's look at the game
constexpr double kTapEvery = 10;         // and, while stations still wait for taps, their taps
constexpr double kSettle = 0.1;          // a tap's panel opens and starts in this time
constexpr double kVideoSeconds = 30;     // how long a video keeps the player
constexpr double kIncomeWindow = 600;    // the measured income: the last ten minutes of a visit
constexpr double kLeastIncomeSpan = 60;  // and the least it is measured over
constexpr double kIdleSessions = 4;      // the idle player's visits a day
constexpr double kIdleVisit = 5 * 60;    // and how long each lasts
constexpr double kFirstIdleVisit = 30 * 60;
constexpr int kMostBuysPerLook = 60;
constexpr double kWorthBuyingHours = 12;  // a purchase is worth making when it pays back within this
constexpr double kAwayHours = 8;          // the absence whose earnings are set against play
constexpr double kResetGrowth = 2;        // a reset is worth taking when it multiplies the multiplier by this

const std::string kFloors = "Playfield/Shaft/Floors/";
const std::string kCanvas = "Playfield/UiCanvas/";
const std::string kBar = "Playfield/ResourceBar/";
const std::string kMenu = "Playfield/MenuStrip/";

// A big number as a double, for the player's rough sense of value (never for payment).
double Approx(const BigNumber& amount) {
    if (amount.empty() || CC::isNumberZero(amount)) return 0;
    const std::string& digits = amount[0];
    const std::size_t lead = std::min<std::size_t>(digits.size(), 15);
    const double head = std::stod(digits.substr(0, lead));
    const double exponent = (amount.size() > 1 ? std::stod(amount[1]) : 0) + double(digits.size() - lead);
    return head * std::pow(10.0, exponent);
}

// Before the first frame of a start nothing is loaded yet: nothing to count.
BigNumber Cash() {
    if (!AppDelegate::IsUserInfoLoaded()) return ZeroAmount();
    return IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex));
}
int Gems() { return ResourcesData::sharedManager().AmountOfResources(static_cast<int>(ResourceIndex::bucksIndex)); }
bool Affords(const BigNumber& price) { return !CC::isSmaller(Cash(), price); }

// A declared part of an open panel, by its path from the root.
template <class Panel, class Part>
std::string OnCanvas(const Part& part) {
    return kCanvas + std::string(Panel::Template) + "/" + std::string(part.path);
}
// A part of row n of a panel's list.
template <class Panel, class Part>
std::string InRow(const panel_parts::Rows& rows, int n, const Part& part) {
    return kCanvas + std::string(Panel::Template) + "/" + rows.At(n) + "/" + std::string(part.path);
}

std::string FloorPath(const ContentItem& floor, const std::string& part) {
    return kFloors + floor.GetNode().Name() + "/" + part;
}

// A purchase the player weighs: what it costs and how much production it adds per coin.
struct Purchase {
    enum class Kind { Unlock, FloorLevel } kind;
    std::size_t floor = 0;
    BigNumber price;
    double value = 0;
};

}  // namespace

Bot::Bot(GameSession& session, Strategy strategy, std::function<void(double, int)> progress)
    : session_(session), runner_(session), strategy_(strategy), progress_(std::move(progress)) {}

PaceReport Bot::Play(double hours, std::uint64_t seed) {
    report_ = {};
    report_.strategy = strategy_;
    report_.seed = seed;
    report_.hours = hours;
    start_ = engine::DeviceClock::Current().NowUnixSeconds();
    const double end = hours * 3600;
    Wait(3.5, false);  // the loading panel
    StartWindow();
    while (end - Played() >= 0.001) {
        if (strategy_ == Strategy::Newcomer) {
            PlayNewcomer(end);
        } else if (strategy_ == Strategy::Idle) {
            PlayIdleDay(end);
        } else {
            Check();
            PlayUntil(std::min(end, Played() + kCheckEvery));
        }
        if (progress_) progress_(Played(), unlocked_);
    }
    CloseLastRow();
    const double stretch = Played() - lastWorth_;
    double& longest = lastWorth_ < 86400 ? report_.longestDryFirstDay : report_.longestDryLater;
    longest = std::max(longest, stretch);
    report_.played = Played();
    return report_;
}

void Bot::CloseLastRow() {
    if (!report_.floors.empty() && !report_.floors.back().measuredIncome) NoteIncome(report_.floors.back());
}

void Bot::PlayIdleDay(double until) {
    // A visit: the game opens, pays the time away, the player spends for a few minutes.
    // The first visit is a new player's: long enough to play through the tutorial.
    const double visit = report_.floors.size() < 2 ? kFirstIdleVisit : kIdleVisit;
    const double visitEnd = std::min(until, Played() + visit);
    visitWorth_ = false;
    while (visitEnd - Played() >= 0.001) {
        Check();
        PlayUntil(std::min(visitEnd, Played() + kCheckEvery));
    }
    ++report_.visits;
    if (!visitWorth_) ++report_.dryVisits;
    if (until - Played() < 0.001) return;
    runner_.Execute("quit");
    const double away = std::min(until - Played(), 86400 / kIdleSessions - kIdleVisit);
    runner_.Execute("clock +" + std::to_string(static_cast<long long>(away)));
    runner_.Execute("restart");
    // The income is measured within one visit: the last one stands in until this one is long enough.
    if (Span(samples_) >= kLeastIncomeSpan) lastVisit_ = std::move(samples_);
    visitStart_ = Played();
    Wait(3.5, false);  // the loading panel, and the offline panel pays on its first frame
    visitOpening_ = true;
    startUpEnds_.reset();
    StartWindow();
}

void Bot::PlayUntil(double until) {
    while (until - Played() >= 0.001) {
        const bool tapping = WaitsForTaps();
        Wait(std::min(tapping ? kTapEvery : kCheckEvery, until - Played()));
        if (tapping) TapWaitingStations();
    }
}

bool Bot::WaitsForTaps() const {
    const auto& scene = session_.Scene();
    if (!scene.floors) return false;
    for (ContentItem* floor : scene.floors->myContents)
        if (floor->Level() > 0 && floor->HasDragon() && !floor->automationOn) return true;
    return (scene.elevator && !scene.elevator->Automated()) || (scene.topCell && !scene.topCell->cartManagertSpawned);
}

void Bot::Check() {
    CloseOpenPanels();
    TapWaitingStations();
    if (strategy_ == Strategy::Videos) WatchVideos();
    TakeInstantCash();
    NoteLook();
    Spend();
    NoteFloors();
    TakeReset();
}

bool Bot::ResetWorthTaking() {
    if (!Visible(kBar + "BtnReset") || report_.floors.empty()) return false;
    // The rule: once the last floor has been played for ten minutes and this visit for two
    // (so its income is measured), a reset that would at least double the multiplier.
    return Played() - report_.floors.back().reachedAt >= kIncomeWindow && Played() - visitStart_ >= kLeastIncomeSpan &&
           shaft_reset::MultiplierAfter() >= kResetGrowth * shaft_reset::Multiplier();
}

void Bot::TakeReset() {
    if (!ResetWorthTaking()) return;
    CloseLastRow();
    if (!Tap(kBar + "BtnReset")) return;
    Wait(kSettle, false);
    const int before = shaft_reset::Taken();
    Tap(OnCanvas<ResetParts>(ResetParts::BtnReset));
    Wait(kSettle, false);  // the new shaft is built between two frames
    if (shaft_reset::Taken() == before) {
        CloseOpenPanels();
        return;
    }
    report_.resets.push_back({Played(), shaft_reset::Multiplier()});
    // The new run's rows and incomes start from nothing, as at a visit's start.
    unlocked_ = 0;
    lastVisit_.clear();
    visitStart_ = Played();
    Wait(3.5, false);  // the loading panel
    visitOpening_ = true;
    startUpEnds_.reset();
    StartWindow();
    CloseOpenPanels();
}

bool Bot::SomethingWorthBuying() {
    const auto& scene = session_.Scene();
    if (!scene.floors || !scene.topCell) return false;
    // A reset worth taking starts the climb again with a higher income.
    if (ResetWorthTaking()) return true;
    const auto worth = [](const BigNumber& price, double added) {
        return added > 0 && Affords(price) && Approx(price) / added <= kWorthBuyingHours * 3600;
    };
    for (ContentItem* floor : scene.floors->myContents) {
        const IdleItemData& data = *floor->myIdleItemData;
        if (floor->Level() == 0) {
            if (Shown(FloorPath(*floor, "UnlockButtons/BtnUnlock")) &&
                worth(floor->currentUnlockPrice, income::AddedByUnlock(data)))
                return true;
            continue;
        }
        if (floor->HasDragon() && Shown(FloorPath(*floor, "Container/BtnLevelUp")) &&
            worth(data.GetLevelUpPrice(1), Approx(income::AddedByLevelUp(data))))
            return true;
    }
    const TopCellManager& top = *scene.topCell;
    for (const auto& [station, button] : {std::pair{top.storageData.get(), "BtnStorageLevelUp"},
                                          std::pair{top.wareHouseData.get(), "BtnWareHouseLevelUp"}})
        if (station && Visible(kMenu + button) &&
            worth(station->GetLevelUpPrice(1), Approx(income::AddedByLevelUp(*station))))
            return true;
    return false;
}

void Bot::NoteLook() {
    if (!SomethingWorthBuying()) return;
    visitWorth_ = true;
    const double now = Played();
    double& longest = lastWorth_ < 86400 ? report_.longestDryFirstDay : report_.longestDryLater;
    longest = std::max(longest, now - lastWorth_);
    lastWorth_ = now;
}

void Bot::Bought(int PurchaseMix::*kind) {
    ++(report_.bought.*kind);
    if (!lastFloorReached_) ++(report_.boughtBeforeLastFloor.*kind);
}

void Bot::TapWaitingStations() {
    const auto& scene = session_.Scene();
    if (!scene.floors) return;
    for (ContentItem* floor : scene.floors->myContents)
        if (floor->Level() > 0 && floor->HasDragon() && !floor->automationOn && !floor->isWorking)
            Tap(FloorPath(*floor, "Container/DragonHolder/Dragon"));
    if (TopCellManager* top = scene.topCell) {
        if (scene.elevator && !scene.elevator->Automated()) Tap("Playfield/Shaft/Elevator/Cabin");
        if (!top->cartManagertSpawned) Tap("Playfield/TopCell/Cart");
    }
}

void Bot::CloseOpenPanels() {
    static const std::string kClose[] = {
        OnCanvas<OffLineEarningParts>(OffLineEarningParts::BtnCollect),
        OnCanvas<AlertParts>(AlertParts::BtnOk),
        OnCanvas<DragonShopParts>(DragonShopParts::BtnCross),
        OnCanvas<LevelUpParts>(LevelUpParts::BtnCross),
        OnCanvas<AdBoostParts>(AdBoostParts::BtnCross),
        OnCanvas<PgBoardParts>(PgBoardParts::crossBtn),
        OnCanvas<JackpotParts>(JackpotParts::BtnBack),
        OnCanvas<HundredfoldParts>(HundredfoldParts::btnCross),
        OnCanvas<InstantCashParts>(InstantCashParts::btnCross),
        OnCanvas<FreeGemsParts>(FreeGemsParts::btnCross),
        OnCanvas<ResetParts>(ResetParts::BtnCross),
    };
    for (const std::string& button : kClose) {
        if (Shown(button)) Tap(button);
    }
}

void Bot::Spend() {
    for (int i = 0; i < kMostBuysPerLook && BuyOnce(); ++i) {
    }
}

bool Bot::BuyOnce() {
    const auto& scene = session_.Scene();
    if (!scene.floors || !scene.topCell) return false;
    std::vector<Purchase> options;
    const auto& floors = scene.floors->myContents;
    // The player's balance: coins waiting in the boxes call for the elevator, coins waiting
    // in the storage for the cart.
    BigNumber boxes = ZeroAmount();
    for (std::size_t i = 0; i < floors.size(); ++i) {
        ContentItem& floor = *floors[i];
        if (floor.Level() == 0 && Shown(FloorPath(floor, "UnlockButtons/BtnUnlock")))
            options.push_back({Purchase::Kind::Unlock, i, floor.currentUnlockPrice,
                               Approx(floor.myIdleItemData->GetWorkerCapacityForLevel(1)) /
                                   std::max(1.0, Approx(floor.currentUnlockPrice))});
        if (floor.Level() <= 0 || !floor.HasDragon()) continue;
        boxes = CC::addition(boxes, floor.CurrentAmount());
        if (!Shown(FloorPath(floor, "Container/BtnLevelUp"))) continue;
        const auto& data = *floor.myIdleItemData;
        const int level = floor.Level();
        const BigNumber price = data.GetLevelUpPrice(1);
        const double gain =
            Approx(data.GetWorkerCapacityForLevel(level + 1)) - Approx(data.GetWorkerCapacityForLevel(level));
        // A floor that works alone needs no more taps: worth more while it is not there yet.
        const double automation = floor.automationOn ? 1.0 : 3.0;
        options.push_back({Purchase::Kind::FloorLevel, i, price, automation * gain / std::max(1.0, Approx(price))});
    }
    // The chain comes first: a station that holds the floors back, or one that still waits
    // for taps while the first floor works alone, is what the player saves for.
    TopCellManager& top = *scene.topCell;
    const bool firstFloorAlone = !floors.empty() && floors.front()->automationOn;
    const std::pair<bool, bool> stations[] = {
        // (the storage, it holds the chain back)
        {true, (firstFloorAlone && scene.elevator && !scene.elevator->Automated()) ||
                   Approx(boxes) > Approx(top.storageCapacity)},
        {false,
         (firstFloorAlone && !top.cartManagertSpawned) || Approx(top.StorageAmount()) > Approx(top.cartCapacity)},
    };
    for (const auto& [storage, holdsBack] : stations) {
        const char* button = storage ? "BtnStorageLevelUp" : "BtnWareHouseLevelUp";
        const auto& data = storage ? top.storageData : top.wareHouseData;
        if (!holdsBack || !data || !Visible(kMenu + button)) continue;
        // Past the level where its capacity stops growing a level-up buys nothing.
        const int level = data->myItem->item_my_level;
        if (!CC::isSmaller(data->GetWorkerCapacityForLevel(level), data->GetWorkerCapacityForLevel(level + 1)))
            continue;
        if (!Affords(data->GetLevelUpPrice(1)) || !Tap(kMenu + button)) return false;
        if (data->myItem->item_my_level > level) Bought(&PurchaseMix::stations);
        return true;
    }
    if (options.empty()) return false;

    std::sort(options.begin(), options.end(), [](const Purchase& a, const Purchase& b) { return a.value > b.value; });
    // Saves for the best buy, unless one nearly as good (four fifths) is affordable now.
    const Purchase* chosen = nullptr;
    for (const Purchase& option : options) {
        if (option.value < options.front().value * 0.8) break;
        if (Affords(option.price)) {
            chosen = &option;
            break;
        }
    }
    if (!chosen) return false;
    ContentItem& floor = *floors[chosen->floor];
    switch (chosen->kind) {
        case Purchase::Kind::Unlock: return UnlockAndStaff(chosen->floor);
        case Purchase::Kind::FloorLevel: {
            const int level = floor.Level();
            if (!Tap(FloorPath(floor, "Container/BtnLevelUp"))) return false;
            if (floor.Level() > level) Bought(&PurchaseMix::levelUps);
            return true;
        }
    }
    return false;
}

bool Bot::UnlockAndStaff(std::size_t index) {
    ContentItem& floor = *session_.Scene().floors->myContents[index];
    const bool locked = floor.Level() == 0;
    if (locked && !Tap(FloorPath(floor, "UnlockButtons/BtnUnlock"))) return false;
    if (floor.Level() <= 0) return false;
    if (locked) Bought(&PurchaseMix::unlocks);
    if (!floor.HasDragon() && Tap(FloorPath(floor, "Container/BtnBuy"))) {
        Wait(kSettle, false);
        Tap(InRow<DragonShopParts>(DragonShopParts::Cell, 0, DragonCellParts::BtnBuy));
        Wait(kSettle, false);
        CloseOpenPanels();
        if (floor.HasDragon()) Bought(&PurchaseMix::creatures);
    }
    NoteFloors();
    return true;
}

void Bot::WatchVideos() {
    const auto& scene = session_.Scene();
    // Unlocking by videos: each one takes a share off the price.
    for (ContentItem* floor : scene.floors->myContents) {
        const std::string button = FloorPath(*floor, "UnlockButtons/BtnUnlockAd");
        const bool locked = floor->Level() == 0;
        for (int guard = 0; guard < 100 && floor->Level() == 0 && Shown(button); ++guard) {
            if (!WatchVideo(button)) break;
        }
        if (locked && floor->Level() > 0) Bought(&PurchaseMix::unlocks);
        if (floor->Level() > 0 && !floor->HasDragon()) UnlockAndStaff(floor->itemNoIndex);
    }
    // The jackpot, whenever its button shows.
    if (Visible(kBar + "BtnWizard") && Tap(kBar + "BtnWizard")) {
        Wait(kSettle, false);
        WatchVideo(OnCanvas<JackpotParts>(JackpotParts::BtnAdWatch));
        CloseOpenPanels();
    }
    // The boost, booked as far ahead as it is offered; looked at every ten minutes.
    if (Played() >= nextBoostCheck_ && Visible(kBar + "AdBoost") && Tap(kBar + "AdBoost")) {
        nextBoostCheck_ = Played() + 600;
        Wait(kSettle, false);
        for (int guard = 0; guard < 10 && WatchVideo(OnCanvas<AdBoostParts>(AdBoostParts::BtnBoostNow)); ++guard) {
        }
        CloseOpenPanels();
    }
    // The hundredfold reward: a video starts a half-minute count, then it is collected.
    if (Visible(kBar + "Btn100x") && Tap(kBar + "Btn100x")) {
        Wait(kSettle, false);
        const std::string collect = OnCanvas<HundredfoldParts>(HundredfoldParts::btnCollect);
        if (WatchVideo(OnCanvas<HundredfoldParts>(HundredfoldParts::btnWatch))) {
            for (int guard = 0; guard < 40 && !Visible(collect); ++guard) Wait(1);
            Tap(collect);
            Wait(kSettle, false);
        }
        CloseOpenPanels();
    }
}

void Bot::TakeInstantCash() {
    // The offers come back every half hour or hour; a look every ten minutes finds them.
    if (Played() < nextInstantCash_ || !Visible(kBar + "BtnInstantCash") || !Tap(kBar + "BtnInstantCash")) return;
    nextInstantCash_ = Played() + 600;
    Wait(kSettle, false);
    const auto offer = [](int n) {
        return InRow<InstantCashParts>(InstantCashParts::Offer, n, InstantCashOfferParts::btnBuyBtn);
    };
    Tap(offer(0));  // free every hour
    if (strategy_ == Strategy::Videos) WatchVideo(offer(2));
    Wait(kSettle, false);
    CloseOpenPanels();
}

bool Bot::Tap(const std::string& path) {
    auto answer = runner_.Execute("click " + path);
    // A floor out of the shaft's view is scrolled to first, as a player would.
    if (!answer.value("ok", false) && path.starts_with(kFloors)) {
        BringIntoView(path);
        answer = runner_.Execute("click " + path);
    }
    if (trace_) *trace_ << FormatDuration(Played()) << " tap " << path << " " << answer.dump() << "\n";
    return answer.value("ok", false);
}

bool Bot::Shown(const std::string& path) {
    const auto answer = runner_.Execute("shown " + path);
    return answer.value("ok", false) && answer.value("shown", false);
}

void Bot::BringIntoView(const std::string& path) {
    // Scrolls the shaft, as a player does, until the node is inside it.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto node = runner_.Execute("visible " + path);
        if (!node.value("ok", false) || node.value("visible", false)) return;
        const std::string why = node.value("why", "");
        if (why != "off screen" && !why.starts_with("clipped by")) return;
        const auto shaft = runner_.Execute("visible Playfield/Shaft");
        if (!shaft.contains("rect")) return;
        const double low = shaft["rect"]["y"].get<double>();
        const double high = low + shaft["rect"]["height"].get<double>();
        const double bottom = node["rect"]["y"].get<double>();
        const double top = bottom + node["rect"]["height"].get<double>();
        const double centre = (low + high) / 2;
        // A notch up shows earlier (higher) content, 120 layout pixels of it.
        const double shift = (bottom + top) / 2 - centre;
        const int notches = static_cast<int>(std::lround(shift / 120.0));
        if (notches == 0) return;
        runner_.Execute("wheel 540 " + std::to_string(static_cast<int>(centre)) + " " + std::to_string(notches));
    }
}

bool Bot::Visible(const std::string& path) {
    const auto answer = runner_.Execute("visible " + path);
    return answer.value("ok", false) && answer.value("visible", false);
}

void Bot::Wait(double seconds, bool chain) {
    if (seconds < 0.001) return;
    if (chain && startUpEnds_) {
        // The measuring window of a new floor count opens once the start-up is over.
        const double first = *startUpEnds_ - Played();
        if (first < seconds - 0.001) {
            if (first >= 0.001) Wait(first, chain);
            startUpEnds_.reset();
            StartWindow();
            Wait(seconds - std::max(0.0, first), chain);
            return;
        }
    }
    const BigNumber before = Cash();
    runner_.Execute("wait " + std::to_string(seconds));
    if (!chain) return;
    visitOpening_ = false;
    const BigNumber after = Cash();
    Sample& now = played_;
    if (!CC::isSmaller(after, before)) now.cash += Approx(CC::subtraction(after, before));
    now.time += seconds;
    // What the bar showed through the wait (purchases come between waits), and what the
    // offline panel would have paid for the absence then.
    if (auto* bar = PanelHomeResources::SharedManager()) now.shown += Approx(bar->arrIdleCash) * seconds;
    const int away = std::min(static_cast<int>(kAwayHours * 3600), PanelOffLineEarning::MaxOfflineSeconds());
    now.away += Approx(income::EarnedOver(away)) * seconds;
    if (startUpEnds_) return;  // not yet in the window
    samples_.push_back(now);
    while (samples_.size() > 2 && samples_[1].time <= now.time - kIncomeWindow) samples_.pop_front();
}

bool Bot::WatchVideo(const std::string& button) {
    const int before = engine::Prefs::GetInt(Tolvo::VideoAdsManager::RWAdsImpressionKey, 0);
    if (!Tap(button)) return false;
    Wait(kSettle, false);
    // A tap that found no video (none loaded, or the day's videos watched) shows none.
    if (engine::Prefs::GetInt(Tolvo::VideoAdsManager::RWAdsImpressionKey, 0) == before) return false;
    ++report_.videos;
    runner_.Execute("clock +" + std::to_string(static_cast<long long>(kVideoSeconds)));
    return true;
}

double Bot::Played() const { return engine::DeviceClock::Current().NowUnixSeconds() - start_; }

double Bot::Span(const std::deque<Sample>& samples) {
    return samples.size() < 2 ? 0 : samples.back().time - samples.front().time;
}

void Bot::StartWindow() { samples_.assign(1, played_); }

double Bot::StartUp(const ContentItem& floor, int floors) const {
    const TopCellManager* top = session_.Scene().topCell;
    if (!top || !top->storageData || !top->wareHouseData) return 0;
    // The new floor's first load, then the elevator and the cart each perhaps a trip away
    // when it is ready, and a trip to carry it.
    return income::FloorTrip(*floor.myIdleItemData, floor.Level()) +
           2 * trip_times::ElevatorOf(*top->storageData).TripTo(floors) +
           2 * trip_times::CartOf(*top->wareHouseData).Trip();
}

void Bot::NoteIncome(FloorMilestone& row) const {
    for (const auto* samples : {&samples_, &lastVisit_}) {
        const double span = Span(*samples);
        if (span < kLeastIncomeSpan) continue;
        const Sample& first = samples->front();
        const Sample& last = samples->back();
        row.shownIncome = (last.shown - first.shown) / span;
        row.measuredIncome = (last.cash - first.cash) / span;
        if (*row.measuredIncome > 0)
            row.awayShare = (last.away - first.away) / span / (*row.measuredIncome * kAwayHours * 3600);
        return;
    }
}

void Bot::NoteFloors() {
    const auto& scene = session_.Scene();
    if (!scene.floors) return;
    int unlocked = 0;
    for (ContentItem* floor : scene.floors->myContents)
        if (floor->Level() > 0) ++unlocked;
    if (unlocked <= unlocked_) return;
    // The floor count the player leaves behind: its income, shown and delivered. The next
    // count is measured afresh, from this moment on.
    // (A run before a reset had its last row closed at the reset.)
    if (!report_.floors.empty() && report_.floors.back().run == static_cast<int>(report_.resets.size()))
        NoteIncome(report_.floors.back());
    lastVisit_.clear();
    // Unlocked in the middle of play, the new floor's first load is still on its way for a
    // while; at a visit's start the coins the chain held at the last quit arrive meanwhile.
    StartWindow();
    if (!visitOpening_)
        startUpEnds_ = Played() + StartUp(*scene.floors->myContents[static_cast<std::size_t>(unlocked - 1)], unlocked);
    for (int count = unlocked_ + 1; count <= unlocked; ++count)
        report_.floors.push_back({static_cast<int>(report_.resets.size()), count, Played(), Cash(), Gems(),
                                  report_.videos, std::nullopt, std::nullopt, std::nullopt});
    unlocked_ = unlocked;
    if (unlocked == static_cast<int>(scene.floors->myContents.size())) lastFloorReached_ = true;
}
