#pragma once
// The player's idle games.
#include <cstdint>

#include "store/record.h"

#define IDLE_MY_GAME_COLUMNS(C)                       \
    C(std::int32_t, idle_my_game_id, idle_my_game_id) \
    C(std::int32_t, idle_game_id, idle_game_id)       \
    C(std::int32_t, game_enable, game_enable)         \
    C(std::int32_t, time_stamp, time_stamp)           \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_my_game, DBIdleMyGame, IDLE_MY_GAME_COLUMNS, GetIdleMyGame)

class DBIdleMyGame : public Record<DBIdleMyGame, idle_my_game> {
  public:
    IDLE_MY_GAME_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBIdleMyGame> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    // The new key is dropped: the record keeps key 0, so UpdataDatabase changes no row
    // until the record is read again.
    void InsertIntoDatabase() const;
    void UpdataDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();
};
