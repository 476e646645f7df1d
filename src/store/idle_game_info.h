#pragma once
// Catalogue of idle games.
#include <cstdint>

#include "store/record.h"

#define IDLE_GAME_INFO_COLUMNS(C)                         \
    C(std::int32_t, idle_game_id, idle_game_id)           \
    C(DbText, idle_game_name, idle_game_name)             \
    C(std::int32_t, idle_game_order, idle_game_order)     \
    C(std::int32_t, idle_game_disable, idle_game_disable) \
    C(DbText, unlock_price, unlock_price)                 \
    C(DbText, unlock_price_exp, unlock_price_exp)         \
    C(DbText, starting_resources, starting_resources)     \
    DS_SPARE_TEXT_C1_C9(C)

DS_ROW(idle_game_info, DBIdleGameInfo, IDLE_GAME_INFO_COLUMNS, GetIdleGameInfo)

class DBIdleGameInfo : public Record<DBIdleGameInfo, idle_game_info> {
  public:
    IDLE_GAME_INFO_COLUMNS(DS_WRAPPER_FIELD)

    static inline RecordList<DBIdleGameInfo> allIdleGameInfo;

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBIdleGameInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    void InsertIntoDatabase() const;  // the new key is dropped
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Ordered by idle_game_id, read from the progress file.
    static RecordList<DBIdleGameInfo>& GetAllIdleGameInfo();
    // A fresh record read by key when the game is in the list, else an empty record.
    static std::shared_ptr<DBIdleGameInfo> GetIdleGameInfo(std::int32_t _gameId);
};
