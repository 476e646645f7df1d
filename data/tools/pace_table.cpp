// pace_table [PACKAGED_DIR]   (default: the packaged folder of the build it belongs to)
//
// Plays the packaged catalogue the way an attentive player would and prints when the
// floors unlock. The chain runs on the game's own timings (trip lengths, elevator stops,
// cart moves, automation levels) in quarter-second steps, the station figures come from
// the game's level formulas, and the player follows one fixed buying rule, so the table in
// data/README.md can be reproduced from the data at any time.
//
// The player's rule: unlock the next floor as soon as cash (or the unlock videos) allow and
// put the cheapest creature on it; otherwise buy the level-up that brings the next unlock
// soonest, waiting for it if it is worth the wait; never buy anything else. A station that
// needs a tap waits for it: the player taps one station a second, going round those that
// wait. A video takes 30 seconds during which the game does not run.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/level_growth.h"

namespace fs = std::filesystem;

namespace {

__extension__ typedef unsigned __int128 Amount;

constexpr int kTicksPerSecond = 4;
constexpr int kReactionTicks = 1 * kTicksPerSecond;
constexpr int kVideoTicks = 30 * kTicksPerSecond;
constexpr int kFloorAutomationLevel = 5;
constexpr int kTopAutomationLevel = 3;
constexpr int kUnlockGems = 20 + 10;
constexpr int kFreeGemVideo = 8;
constexpr int kBoostSeconds = 14400;
constexpr int kJackpotHiddenTicks = 90 * kTicksPerSecond;
constexpr int kJackpotCycleTicks = 120 * kTicksPerSecond;
constexpr int kMaxCreatureLevel = 46;
constexpr long kGiveUpTicks = 30L * 24 * 3600 * kTicksPerSecond;

// ---- reading the packaged files ----------------------------------------------------

class Db {
  public:
    explicit Db(const fs::path& path) {
        if (sqlite3_open_v2(path.string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            throw std::runtime_error(path.string() + ": cannot be opened");
        }
    }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db() { sqlite3_close(db_); }

    // Calls `row` with each result row of `sql`.
    template <typename F>
    void Each(const char* sql, F row) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string(sqlite3_errmsg(db_)) + " in: " + sql);
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
    }

  private:
    sqlite3* db_ = nullptr;
};

std::string Text(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// value x 10^exp of two digit-string columns.
Amount BigNumber(const std::string& value, const std::string& exp) {
    Amount result = 0;
    for (char c : value) result = result * 10 + static_cast<Amount>(c - '0');
    for (int i = std::stoi(exp.empty() ? "0" : exp); i > 0; --i) result *= 10;
    return result;
}

double ToDouble(Amount a) { return static_cast<double>(a); }

struct Station {
    int id = 0;
    int type = 0;
    Amount startingPrice = 0;
    Amount price = 0, reward = 0, speed = 0, capacity = 0;
    int walk = 1;

    // The figure at `level`: the base times the whole percentage of the level, over 100.
    static Amount At(Amount base, LevelFigure figure, int id, int level) {
        return base * static_cast<Amount>(Percentage(LevelGrowth::Factor(figure, id), level)) / 100;
    }

    // The game's percentage ladder, remembered per factor: it is asked for millions of times.
    static std::int32_t Percentage(float factor, int level) {
        static std::map<float, std::vector<std::int32_t>> ladders;
        std::vector<std::int32_t>& ladder = ladders[factor];
        if (level < 1) level = 1;
        while (ladder.size() <= static_cast<std::size_t>(level)) {
            ladder.push_back(LevelGrowth::Percentage(factor, static_cast<int>(ladder.size())));
        }
        return ladder[static_cast<std::size_t>(level)];
    }
    Amount PriceAt(int level) const { return At(price, LevelFigure::LevelUpPrice, id, level); }
    Amount RewardAt(int level) const { return At(reward, LevelFigure::TotalExtraction, id, level); }
    Amount SpeedAt(int level) const { return At(speed, LevelFigure::MiningSpeed, id, level); }
    Amount CapacityAt(int level) const { return At(capacity, LevelFigure::WorkerCapacity, id, level); }
};

struct Catalogue {
    Station warehouse, storage;
    std::vector<Station> floors;
    Amount startCash = 0;
    int startGems = 0;
    std::vector<int> creaturePrices;  // gems, cheapest first
};

// The gem price of a creature price as the shop charges it: coin entries cost 20 gems.
int GemPrice(const std::string& costString) {
    int gems = 0;
    std::size_t start = 0;
    while (start <= costString.size()) {
        std::size_t end = costString.find(';', start);
        if (end == std::string::npos) end = costString.size();
        const std::string entry = costString.substr(start, end - start);
        const std::size_t comma = entry.find(',');
        if (comma != std::string::npos) {
            const int resource = std::stoi(entry.substr(0, comma));
            const int amount = std::stoi(entry.substr(comma + 1));
            if (resource == 1 && amount != 0) gems += 20;
            if (resource == 3) gems += amount;
        }
        start = end + 1;
    }
    return gems;
}

Catalogue Load(const fs::path& progress, const fs::path& domain) {
    Catalogue cat;
    Db db(progress);
    std::vector<Station> stations;
    db.Each(
        "SELECT idle_item_id, item_type, starting_price, starting_price_exp FROM idle_item "
        "WHERE idle_game_id = 1 ORDER BY idle_item_id",
        [&](sqlite3_stmt* s) {
            Station st;
            st.id = sqlite3_column_int(s, 0);
            st.type = sqlite3_column_int(s, 1);
            st.startingPrice = BigNumber(Text(s, 2), Text(s, 3));
            stations.push_back(st);
        });
    for (Station& st : stations) {
        bool found = false;
        db.Each(("SELECT level_up_price, level_up_price_exp, total_reward, total_reward_exp, "
                 "mining_speed, "
                 "mining_speed_exp, worker_capacity, worker_capacity_exp, walking_speed FROM "
                 "idle_item_level_up "
                 "WHERE idle_item_id = " +
                 std::to_string(st.id) + " ORDER BY level_up_id LIMIT 1")
                    .c_str(),
                [&](sqlite3_stmt* s) {
                    found = true;
                    st.price = BigNumber(Text(s, 0), Text(s, 1));
                    st.reward = BigNumber(Text(s, 2), Text(s, 3));
                    st.speed = BigNumber(Text(s, 4), Text(s, 5));
                    st.capacity = BigNumber(Text(s, 6), Text(s, 7));
                    st.walk = sqlite3_column_int(s, 8);
                });
        if (!found) throw std::runtime_error("station " + std::to_string(st.id) + " has no level-up row");
        if (st.type == 101 && cat.warehouse.id == 0) cat.warehouse = st;
        if (st.type == 102 && cat.storage.id == 0) cat.storage = st;
        if (st.type == 103) cat.floors.push_back(st);
    }
    db.Each("SELECT amount, amount_exp FROM idle_resources WHERE resid = 1001",
            [&](sqlite3_stmt* s) { cat.startCash = BigNumber(Text(s, 0), Text(s, 1)); });
    db.Each("SELECT amount FROM resources WHERE resid = 3",
            [&](sqlite3_stmt* s) { cat.startGems = sqlite3_column_int(s, 0); });
    Db creatures(domain);
    creatures.Each(("SELECT buy_price FROM product_info WHERE level <= " + std::to_string(kMaxCreatureLevel)).c_str(),
                   [&](sqlite3_stmt* s) { cat.creaturePrices.push_back(GemPrice(Text(s, 0))); });
    std::sort(cat.creaturePrices.begin(), cat.creaturePrices.end());
    return cat;
}

// ---- the chain ------------------------------------------------------------------------

struct Strategy {
    const char* name;
    bool unlockVideos;
    bool boostVideos;
    bool jackpotVideos;
};

// A floor's figures at one level, as the buying rule weighs them.
struct FloorFigures {
    double capacity = 0, tripSeconds = 0;
    bool automated = false;
};

struct Floor {
    const Station* station = nullptr;
    int level = 0;  // 0 until unlocked
    bool creature = false;
    Amount box = 0;
    bool working = false;
    Amount carried = 0;
    long depositAt = 0, endAt = 0, tapAt = 0;
    FloorFigures now, next;  // at this level and the next, refreshed on every change
    Amount nextPrice = 0;
};

class Game {
  public:
    Game(const Catalogue& cat, const Strategy& strategy) : cat_(cat), strategy_(strategy) {
        for (const Station& st : cat.floors) {
            Floor floor;
            floor.station = &st;
            floors_.push_back(floor);
        }
        cash_ = cat.startCash;
        gems_ = cat.startGems;
    }

    // Wall-clock seconds at which each floor unlocked (index 0 is the first floor), -1 if never.
    std::vector<double> Run() {
        unlockedAt_.assign(floors_.size(), -1.0);
        while (wall_ < kGiveUpTicks && unlocked_ < floors_.size()) {
            if (game_ % kTicksPerSecond == 0) Decide();
            Tick();
        }
        return unlockedAt_;
    }

    long Videos() const { return videos_; }

  private:
    bool Boosted() const { return wall_ < boostEnd_; }
    bool TutorialOver() const { return unlocked_ >= 2 && floors_[1].creature; }
    bool ChainRuns() const { return unlocked_ > 0 && floors_[0].creature; }

    // The work ticks of a trip: one second for each addition that stays below capacity.
    static long MiningTicks(const Station& st, int level) {
        const Amount speed = st.SpeedAt(level), capacity = st.CapacityAt(level);
        const long k = speed == 0 ? 0 : static_cast<long>((capacity + speed - 1) / speed) - 1;
        return k * kTicksPerSecond;
    }
    // Mining, then 0.25 s to turn, 2 s there, 0.5 s at the box, 2 s back; a trip that does
    // not go on by itself ends half a second later.
    static long FloorTripTicks(const Station& st, int level, bool automated) {
        return MiningTicks(st, level) + 19 + (automated ? 0 : 2);
    }

    // Cash per second each stage can pass on, as the buying rule estimates it. A station
    // below its automation level also waits for its turn among the taps.
    FloorFigures Figures(const Floor& f, int level) const {
        const bool automated = level >= kFloorAutomationLevel;
        return {ToDouble(f.station->CapacityAt(level)),
                static_cast<double>(FloorTripTicks(*f.station, level, automated)) / kTicksPerSecond, automated};
    }
    static double FloorRate(const FloorFigures& fig, double tapWait) {
        return fig.capacity / (fig.tripSeconds + (fig.automated ? 0.0 : tapWait));
    }
    // Seconds a station waits for a tap while the player goes round the others.
    double TapWait() const {
        int manual = (storageLevel_ < kTopAutomationLevel) + (warehouseLevel_ < kTopAutomationLevel);
        for (const Floor& f : floors_) manual += f.level > 0 && f.creature && f.level < kFloorAutomationLevel;
        return std::max(1, manual) * static_cast<double>(kReactionTicks) / kTicksPerSecond;
    }
    double ElevatorRate(int level) const {
        const double trip = static_cast<double>(unlocked_) * (cat_.storage.walk + 1) + cat_.storage.walk + 1 +
                            (level >= kTopAutomationLevel ? 0.0 : TapWait());
        return ToDouble(cat_.storage.CapacityAt(level)) / trip;
    }
    double CartRate(int level) const {
        const double trip = 4.0 * cat_.warehouse.walk + (level >= kTopAutomationLevel ? 0.0 : TapWait());
        return ToDouble(cat_.warehouse.CapacityAt(level)) / trip;
    }
    double CashRate(double floors, double elevator, double cart) const {
        return (Boosted() ? 2.0 : 1.0) * std::min({floors, elevator, cart});
    }

    void Refresh(Floor& f) const {
        f.now = Figures(f, f.level);
        f.next = Figures(f, f.level + 1);
        f.nextPrice = f.station->PriceAt(f.level);
    }

    Amount ShownRate() const {
        Amount sum = 0;
        for (const Floor& f : floors_) {
            if (f.level > 0 && f.creature) sum += f.station->RewardAt(f.level);
        }
        return sum / 10;
    }

    Amount UnlockPrice() const {
        const Floor& next = floors_[unlocked_];
        const Amount total = next.station->startingPrice;
        const int number = static_cast<int>(unlocked_) + 1;
        if (number <= 2) return total;
        return total - total / static_cast<Amount>(number) * static_cast<Amount>(adCount_);
    }

    void WatchVideo() {
        wall_ += kVideoTicks;
        ++videos_;
    }

    void Unlock() {
        Floor& f = floors_[unlocked_];
        const Amount price = UnlockPrice();
        if (cash_ >= price) cash_ -= price;  // after the last unlock video nothing is left to pay
        f.level = 1;
        unlockedAt_[unlocked_] = static_cast<double>(wall_) / kTicksPerSecond;
        if (std::getenv("PACE_TRACE")) {
            std::fprintf(stderr, "%s floor %zu at %.0f s: storage %d warehouse %d floors", strategy_.name,
                         unlocked_ + 1, unlockedAt_[unlocked_], storageLevel_, warehouseLevel_);
            for (std::size_t i = 0; i < unlocked_; ++i) std::fprintf(stderr, " %d", floors_[i].level);
            std::fprintf(stderr, "\n");
        }
        gems_ += kUnlockGems;
        ++unlocked_;
        adCount_ = 0;
        while (strategy_.unlockVideos && ownedCreatures_ < cat_.creaturePrices.size() &&
               gems_ < cat_.creaturePrices[ownedCreatures_]) {
            WatchVideo();
            gems_ += kFreeGemVideo;
        }
        if (ownedCreatures_ < cat_.creaturePrices.size() && gems_ >= cat_.creaturePrices[ownedCreatures_]) {
            gems_ -= cat_.creaturePrices[ownedCreatures_++];
            f.creature = true;
            f.tapAt = game_;
            Refresh(f);
        }
        if (unlocked_ == 2 && strategy_.jackpotVideos) jackpotStart_ = game_;  // restarted after the tutorial
    }

    void Decide() {
        if (unlocked_ >= floors_.size()) return;
        // Videos first: they cost time only.
        if (strategy_.boostVideos && unlocked_ >= 4 && !Boosted() && ShownRate() > 0) {
            WatchVideo();
            boostEnd_ = wall_ + static_cast<long>(kBoostSeconds) * kTicksPerSecond;
        }
        if (strategy_.jackpotVideos && jackpotStart_ >= 0 && TutorialOver() &&
            game_ >= jackpotStart_ + kJackpotHiddenTicks &&
            (game_ - jackpotStart_ - kJackpotHiddenTicks) % kJackpotCycleTicks < kTicksPerSecond && ShownRate() > 0) {
            cash_ += ShownRate() * 2500;
            WatchVideo();
        }
        while (unlocked_ < floors_.size()) {
            const bool tutorialGate = unlocked_ == 1 && floors_[0].level < kFloorAutomationLevel;
            if (!tutorialGate && cash_ >= UnlockPrice()) {
                Unlock();
                continue;
            }
            if (BuyLevelUp(tutorialGate)) continue;
            if (!tutorialGate && strategy_.unlockVideos && unlocked_ >= 2) {
                WatchVideo();
                if (++adCount_ >= static_cast<int>(unlocked_) + 1) Unlock();
            }
            return;
        }
    }

    // Buys the level-up that brings the next unlock soonest, if one does and cash covers it.
    bool BuyLevelUp(bool tutorialGate) {
        if (tutorialGate) {
            Floor& first = floors_[0];
            const Amount price = first.station->PriceAt(first.level);
            if (cash_ < price) return false;
            cash_ -= price;
            ++first.level;
            Refresh(first);
            return true;
        }
        const double wait = TapWait();
        double floorsRate = 0;
        for (const Floor& f : floors_) {
            if (f.level > 0 && f.creature) floorsRate += FloorRate(f.now, wait);
        }
        const double elevator = ElevatorRate(storageLevel_), cart = CartRate(warehouseLevel_);
        const double rate = CashRate(floorsRate, elevator, cart);
        const double cash = ToDouble(cash_), unlock = ToDouble(UnlockPrice());
        const double without = rate > 0 ? std::max(0.0, unlock - cash) / rate : std::numeric_limits<double>::infinity();

        double best = without;
        int* bestLevel = nullptr;
        Floor* bestFloor = nullptr;
        Amount bestPrice = 0;
        auto consider = [&](int* level, Floor* floor, Amount price, double newRate) {
            if (newRate <= rate || rate <= 0) return;
            const double p = ToDouble(price);
            const double with =
                std::max(0.0, p - cash) / rate + std::max(0.0, unlock - std::max(0.0, cash - p)) / newRate;
            if (with < best * 0.999) {
                best = with;
                bestLevel = level;
                bestFloor = floor;
                bestPrice = price;
            }
        };
        for (Floor& f : floors_) {
            if (f.level > 0 && f.creature) {
                consider(&f.level, &f, f.nextPrice,
                         CashRate(floorsRate - FloorRate(f.now, wait) + FloorRate(f.next, wait), elevator, cart));
            }
        }
        if (floors_[0].level >= kFloorAutomationLevel) {  // the top-cell buttons show from here
            consider(&storageLevel_, nullptr, cat_.storage.PriceAt(storageLevel_),
                     CashRate(floorsRate, ElevatorRate(storageLevel_ + 1), cart));
            consider(&warehouseLevel_, nullptr, cat_.warehouse.PriceAt(warehouseLevel_),
                     CashRate(floorsRate, elevator, CartRate(warehouseLevel_ + 1)));
        }
        if (bestLevel == nullptr || cash_ < bestPrice) return false;
        cash_ -= bestPrice;
        ++*bestLevel;
        if (bestFloor != nullptr) Refresh(*bestFloor);
        return true;
    }

    void TickFloors() {
        for (Floor& f : floors_) {
            if (f.level <= 0 || !f.creature) continue;
            if (!f.working && game_ >= f.tapAt && (f.level >= kFloorAutomationLevel || TakeTap())) {
                const long mining = MiningTicks(*f.station, f.level);
                f.working = true;
                f.carried = f.station->CapacityAt(f.level);
                f.depositAt = game_ + mining + 9;
                f.endAt = game_ + mining + 19;
            }
            if (f.working && game_ == f.depositAt) {
                f.box += f.carried;
                f.carried = 0;
            }
            if (f.working && game_ == f.endAt) {
                if (f.level >= kFloorAutomationLevel) {
                    f.tapAt = game_ + 1;  // the next trip starts a frame later
                } else {
                    f.tapAt = game_ + 2;  // half a second to stop, then it waits for a tap
                }
                f.working = false;
            }
        }
    }

    enum class Lift { Idle, ToFloor, Loading, ToTop, Unloading };

    void TickElevator() {
        if (!ChainRuns()) return;
        const long move = static_cast<long>(cat_.storage.walk) * kTicksPerSecond;
        if (lift_ == Lift::Idle && game_ >= liftTapAt_ && (storageLevel_ >= kTopAutomationLevel || TakeTap())) {
            lift_ = Lift::ToFloor;
            liftTarget_ = 0;
            liftAt_ = game_ + move;
        }
        if (lift_ == Lift::Idle || game_ < liftAt_) return;
        switch (lift_) {
            case Lift::ToFloor:
                lift_ = Lift::Loading;
                liftSeen_ = floors_[liftTarget_].box;
                liftAt_ = game_ + kTicksPerSecond;
                break;
            case Lift::Loading: {
                const Amount capacity = cat_.storage.CapacityAt(storageLevel_);
                Floor& f = floors_[liftTarget_];
                const Amount v = liftLoad_ + liftSeen_;
                if (capacity < v) {
                    f.box -= capacity - liftLoad_;
                    liftLoad_ = capacity;
                    lift_ = Lift::ToTop;
                } else {
                    f.box -= liftSeen_;
                    liftLoad_ = v;
                    lift_ = liftTarget_ + 1 >= unlocked_ ? Lift::ToTop : Lift::ToFloor;
                    ++liftTarget_;
                }
                liftAt_ = game_ + move;
                break;
            }
            case Lift::ToTop:
                lift_ = Lift::Unloading;
                liftAt_ = game_ + kTicksPerSecond;
                break;
            case Lift::Unloading:
                storage_ += liftLoad_;
                liftLoad_ = 0;
                lift_ = Lift::Idle;
                liftTapAt_ = game_;
                break;
            case Lift::Idle: break;
        }
    }

    void TickCart() {
        if (!ChainRuns()) return;
        const long move = static_cast<long>(cat_.warehouse.walk) * kTicksPerSecond;
        if (cartPhase_ == 0 && game_ >= cartTapAt_ && (warehouseLevel_ >= kTopAutomationLevel || TakeTap())) {
            cartPhase_ = 1;
            cartAt_ = game_ + move;
        }
        if (cartPhase_ == 0 || game_ < cartAt_) return;
        if (cartPhase_ == 1) {  // at the storage
            const Amount capacity = cat_.warehouse.CapacityAt(warehouseLevel_);
            cart_ = std::min(storage_, capacity);
            storage_ -= cart_;
        } else if (cartPhase_ == 4) {  // unloaded at the warehouse
            cash_ += Boosted() ? cart_ * 2 : cart_;
            cart_ = 0;
            cartPhase_ = 0;
            cartTapAt_ = game_ + 1;
            return;
        }
        ++cartPhase_;
        cartAt_ = game_ + move;
    }

    // The player taps one station a second; a station waiting for its tap gets it when the
    // player is free.
    bool TakeTap() {
        if (game_ < nextTap_) return false;
        nextTap_ = game_ + kReactionTicks;
        return true;
    }

    void Tick() {
        TickCart();
        TickElevator();
        TickFloors();
        ++game_;
        ++wall_;
    }

    const Catalogue& cat_;
    Strategy strategy_;
    std::vector<Floor> floors_;
    std::vector<double> unlockedAt_;
    std::size_t unlocked_ = 0;
    std::size_t ownedCreatures_ = 0;
    Amount cash_ = 0, storage_ = 0, cart_ = 0;
    int gems_ = 0;
    int storageLevel_ = 1, warehouseLevel_ = 1;
    int adCount_ = 0;
    long videos_ = 0;
    long game_ = 0, wall_ = 0, boostEnd_ = 0, jackpotStart_ = -1;
    Lift lift_ = Lift::Idle;
    std::size_t liftTarget_ = 0;
    Amount liftLoad_ = 0, liftSeen_ = 0;
    long nextTap_ = 0;
    long liftAt_ = 0, liftTapAt_ = 0;
    int cartPhase_ = 0;
    long cartAt_ = 0, cartTapAt_ = 0;
};

std::string Duration(double seconds) {
    if (seconds < 0) return "not reached";
    const long s = static_cast<long>(seconds);
    char text[32];
    if (s >= 86400) {
        std::snprintf(text, sizeof text, "%ldd %02ldh %02ldm", s / 86400, s / 3600 % 24, s / 60 % 60);
    } else {
        std::snprintf(text, sizeof text, "%ldh %02ldm %02lds", s / 3600, s / 60 % 60, s % 60);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::path(DS_PACKAGED_DIR);
    const Strategy strategies[] = {
        {"no videos", false, false, false},
        {"unlock + boost videos", true, true, false},
        {"+ jackpot videos", true, true, true},
    };
    const int milestones[] = {2, 5, 10, 15, 20, 25, 30};
    try {
        std::vector<std::vector<double>> previous;
        for (const char* domain : {"scores-A.sqlite", "scores-B.sqlite"}) {
            const Catalogue cat = Load(dir / "scores.sqlite", dir / domain);
            std::vector<std::vector<double>> times;
            std::vector<long> videos;
            for (const Strategy& s : strategies) {
                Game game(cat, s);
                times.push_back(game.Run());
                videos.push_back(game.Videos());
            }
            // The domains differ in creatures; while gems never run short they pace alike.
            if (times == previous) {
                std::printf("%s: the same times.\n", domain);
                continue;
            }
            previous = times;
            std::printf("%s\n\n| floor |", domain);
            for (const Strategy& s : strategies) std::printf(" %s |", s.name);
            std::printf("\n|---|");
            for (std::size_t i = 0; i < std::size(strategies); ++i) std::printf("---|");
            std::printf("\n");
            for (int floor : milestones) {
                if (static_cast<std::size_t>(floor) > cat.floors.size()) continue;
                std::printf("| %d |", floor);
                for (const auto& t : times) std::printf(" %s |", Duration(t[floor - 1]).c_str());
                std::printf("\n");
            }
            std::printf("| videos watched |");
            for (long v : videos) std::printf(" %ld |", v);
            std::printf("\n\n");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pace_table: %s\n", e.what());
        return 1;
    }
    return 0;
}
