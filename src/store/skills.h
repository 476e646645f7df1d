#pragma once
// Skills of the earlier battle design; the idle game never writes them.
#include <cstdint>
#include <vector>

#include "store/record.h"

#define SKILLS_COLUMNS(C)                       \
    C(std::int32_t, skillid, skillid)           \
    C(DbText, skill_name, skill_name)           \
    C(std::int32_t, type, type)                 \
    C(std::int32_t, unlock_level, unlock_level) \
    C(DbText, prices, prices)                   \
    C(DbText, attacks, attacks)                 \
    C(DbText, c1, orientation)                  \
    C(DbText, c2, movePercentage)               \
    C(DbText, c3, c3)                           \
    C(DbText, c4, c4)                           \
    C(DbText, c5, c5)                           \
    C(DbText, c6, c6)                           \
    C(DbText, c7, c7)                           \
    C(DbText, c8, c8)                           \
    C(DbText, c9, c9)

DS_ROW(skills, DBSkillInfo, SKILLS_COLUMNS, GetDBSkillInfo)

class DBMyFighter;

class DBSkillInfo : public Record<DBSkillInfo, skills> {
  public:
    SKILLS_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    // An empty record (skill id 0); nothing is read.
    static std::shared_ptr<DBSkillInfo> Create(std::int32_t pk);
    // One Create(id) record per skill id of the creature's fighter_info.skills.
    static std::vector<std::shared_ptr<DBSkillInfo>> SkillsForProducts(std::int32_t _productId);

    // The skills of the fighter's list that its level has reached (unlock_level at most
    // fighter_level), read from the progress file, in list order; an id the table lacks is
    // left out.
    static std::vector<std::shared_ptr<DBSkillInfo>> UnlockedSkillsOfFighter(const DBMyFighter& fighter);
    // The level the fighter's list gives that skill (the number after "-"); 0 when the list
    // does not hold it.
    static std::int32_t SkillLevelOfProduct(const DBMyFighter& fighter, std::int32_t skillId);

    static void InsertSkillsInDatabase(const skills& row);  // the new key is dropped
    static void UpdateSkillsInDatabaseByPK(const skills& row);
    static void DeleteSkillFromDatabase(std::int32_t pk);
};
