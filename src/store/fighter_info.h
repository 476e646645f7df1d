#pragma once
// Fighter figures and skill ids of each creature, read from the domain catalogue file.
#include <cstdint>

#include "store/record.h"

#define FIGHTER_INFO_COLUMNS(C)                     \
    C(std::int32_t, productid, productid)           \
    C(DbText, fighter_name, fighter_name)           \
    C(std::int32_t, power, power)                   \
    C(std::int32_t, attack, attack)                 \
    C(std::int32_t, defence, defence)               \
    C(std::int32_t, health, health)                 \
    C(std::int32_t, speed, speed)                   \
    C(DbText, skills, skills)                       \
    C(std::int32_t, skill_damage, skill_damage)     \
    C(std::int32_t, hit, hit)                       \
    C(std::int32_t, dodge, dodge)                   \
    C(std::int32_t, crit, crit)                     \
    C(std::int32_t, crit_damage, crit_damage)       \
    C(std::int32_t, armor_break, armor_break)       \
    C(std::int32_t, control_immune, control_immune) \
    C(std::int32_t, reduce_damage, reduce_damage)   \
    C(std::int32_t, holy_damage, holy_damage)       \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(fighter_info, DBFighterInfo, FIGHTER_INFO_COLUMNS, GetDBFighterInfo)

class DBFighterInfo : public Record<DBFighterInfo, fighter_info> {
  public:
    FIGHTER_INFO_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBFighterInfo> allFighterInfo;

    using Record::Create;
    using Record::Init;
    // Reads the row from the domain catalogue file.
    static std::shared_ptr<DBFighterInfo> Create(std::int32_t _primaryKey);
    void Init(std::int32_t _primaryKey);

    // Ordered by productid, read from the domain catalogue file.
    static RecordList<DBFighterInfo>& GetAllFighterInfo();
    // The cached record; for an id not in the catalogue the start creature's record, and an
    // empty record when the start creature is missing too.
    static std::shared_ptr<DBFighterInfo> GetFighterInfo(std::int32_t _productId);
};
