#pragma once
// The battle data kept beside each owned creature.
#include <cstdint>
#include <string>
#include <vector>

#include "store/record.h"

#define MY_FIGHTER_COLUMNS(C)                       \
    C(std::int32_t, my_fighterid, my_fighterid)     \
    C(std::int32_t, my_productid, my_productid)     \
    C(std::int32_t, productid, productid)           \
    C(std::int32_t, battleid, battleid)             \
    C(DbText, fighter_name, fighter_name)           \
    C(std::int32_t, fighter_level, fighter_level)   \
    C(std::int32_t, power, power)                   \
    C(std::int32_t, attack, attack)                 \
    C(std::int32_t, defence, defence)               \
    C(std::int32_t, health, health)                 \
    C(std::int32_t, speed, speed)                   \
    C(DbText, skills, skills)                       \
    C(std::int32_t, energy, energy)                 \
    C(std::int32_t, ownership, ownership)           \
    C(DbText, team_info, team_info)                 \
    C(std::int32_t, winloose_count, winloose_count) \
    C(DbText, equipment, equipment)                 \
    C(std::int32_t, locked, locked)                 \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(my_fighter, DBMyFighter, MY_FIGHTER_COLUMNS, GetDBMyFighter)

class DBMyFighter : public Record<DBMyFighter, my_fighter> {
  public:
    MY_FIGHTER_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    // The row(s) whose my_fighterid (flag true) or my_productid (flag false) equals the key,
    // the last one read winning.
    static std::shared_ptr<DBMyFighter> Create(std::int32_t _primarykey, bool _isMyFighterId);
    // The row(s) of that catalogue creature, the last one read winning.
    static std::shared_ptr<DBMyFighter> CreateByFighterId(std::int32_t productID);

    // Stores the new key in my_fighterid.
    void InsertIntoDatabase();
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primaryKey);
    static void DeleteAllDatabase();
    // Deletes every opponent fighter (ownership 2).
    static void DeleteOpponentDatabase();

    // team_info is "battleType,inLineUp,position" entries joined by ";"; an entry without
    // three fields is dropped whenever the text is rewritten.
    void AddFighterInTeam(std::int32_t _battleType, std::int32_t _fighterOrder);
    void RemoveFighterFromTeam(std::int32_t _battleType);
    // The position of the first line-up entry of that battle type, else -1.
    std::int32_t GetFighterOrder(std::int32_t _battleType) const;

    // One entry of the skills text: a skill id and the level the fighter has in it.
    struct SkillEntry {
        std::int32_t skillId = 0;
        std::int32_t level = 0;
    };
    // The entries of the skills text ("id-level" joined by ","), in text order; an entry
    // that is not two whole numbers is left out.
    std::vector<SkillEntry> SkillEntries() const;

    // The damage factor of this fighter's element against the opponent's (element_factor);
    // 1 when either creature or the pair of elements is missing from the catalogue.
    double GetElementalValue(const DBMyFighter& opponent) const;

    void ShowDBMyFighter() const;

  private:
    void SetTeamEntry(std::int32_t battleType, std::int32_t inLineUp, std::int32_t order);
};
