#pragma once
// A campaign map with the player's progress on it, and the walk over every map's battles
// in order that finds the battle the player is at. A battle is unlocked and claimed once
// won; the first battle of every map is open from the start.
#include <cstdint>
#include <memory>
#include <vector>

class DBMapInfo;
class DBMyMap;
class DBBattleInfo;
class DBMyBattle;

class MapData {
  public:
    std::int32_t mapId = 0;
    std::int32_t battleId = 0;
    std::shared_ptr<DBMapInfo> mapInfo;
    std::shared_ptr<DBMyMap> myMap;
    std::shared_ptr<DBBattleInfo> battleInfo;  // the selected battle, none when there is none
    std::shared_ptr<DBMyBattle> myBattle;
    std::vector<std::shared_ptr<DBBattleInfo>> allBattleInfo;
    std::vector<std::shared_ptr<DBMyBattle>> allMyBattle;  // one player row per battle, same order

    // One loaded map per map id; a later MapData of the same map shares its player rows.
    // Forgotten with the process's other single instances (engine::Singletons).
    static std::vector<std::shared_ptr<MapData>> allMapData;
    static std::shared_ptr<MapData> currentMapData;
    static std::int32_t lastCompleteBattleNumber;

    // The map with its player rows, created where missing; none for a map the catalogue lacks.
    static std::shared_ptr<MapData> Create(std::int32_t mapId);
    // The same with the battle of that id selected (none selected when the map lacks it).
    static std::shared_ptr<MapData> Create(std::int32_t mapId, std::int32_t battleId);

    // The first campaign map with battles that is unlocked and unclaimed, else 0.
    static std::int32_t GetCurrentMapId();
    // The first battle of this map that is unlocked and unclaimed, else -1.
    std::int32_t GetRunningBattleIndex() const;

    // The map at the first unlocked, unclaimed battle of the walk, with that battle selected;
    // cached unless `updateData`. Sets lastCompleteBattleNumber to the battle before it (-1
    // when there is none). None when every battle is claimed.
    static std::shared_ptr<MapData> GetCurrentMapData(bool updateData);
    static std::int32_t GetLastCompleteBattleNumber();
    // The battle before the first unlocked, unclaimed one that has a battle before it, with
    // its map; none when no such battle is open.
    static std::shared_ptr<MapData> getLastCompleteMapData();
    // Marks the first `totalBattleNumber` battles of the walk won, opens the next one when it
    // is on the same map, claims every map passed, then refreshes the current map.
    static void SetCompleteMapDataToBattle(std::int32_t totalBattleNumber, bool isScorebarUpdate);

    // Empties the loaded maps and the current map, as a new process starts.
    static void ForgetLoadedMaps();

    bool IsBattleOpen(std::size_t index) const;

  private:
    // One battle of the walk: the loaded map and the battle's position on it.
    struct BattleStop {
        std::shared_ptr<MapData> map;
        std::size_t index = 0;
    };
    // The battles of the campaign maps in map_id order, each map's in catalogue order.
    static std::vector<BattleStop> WalkCampaign();
    static std::shared_ptr<MapData> Load(std::int32_t mapId);
    void SelectBattle(std::int32_t id);
};
