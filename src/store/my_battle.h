#pragma once
// The player's battles of the earlier battle design.
#include <cstdint>

#include "store/record.h"

#define MY_BATTLE_COLUMNS(C)                              \
    C(std::int32_t, my_battleid, my_battleid)             \
    C(std::int32_t, battleid, battleid)                   \
    C(std::int32_t, is_unlock, is_unlock)                 \
    C(std::int32_t, is_claim, is_claim)                   \
    C(std::int32_t, last_time_collect, last_time_collect) \
    C(std::int32_t, number_of_play, number_of_play)       \
    C(std::int32_t, number_of_win, number_of_win)         \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(my_battle, DBMyBattle, MY_BATTLE_COLUMNS, GetDBMyBattle)

class DBMyBattle : public Record<DBMyBattle, my_battle> {
  public:
    MY_BATTLE_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    // By my_battleid (flag true) or battleid (flag false), the last row read winning.
    static std::shared_ptr<DBMyBattle> Create(std::int32_t pk, bool isMyBattleId);
    // A new row: integers 0, texts "0".
    void SetDefaultValue();

    void InsertIntoDatabase();  // stores the new key in my_battleid
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // True while no battle has been claimed.
    static bool IsFirstTime();
};
