#pragma once
// The player record; the game uses the first row in table order.
#include <cstdint>

#include "store/record.h"

#define USERS_COLUMNS(C)                              \
    C(std::int32_t, uid, uid)                         \
    C(DbText, UDID, UDID)                             \
    C(std::int32_t, coins, coins)                     \
    C(std::int32_t, bucks, bucks)                     \
    C(std::int32_t, experience, experience)           \
    C(std::int32_t, active_screenid, active_screenid) \
    C(std::int32_t, level, level)                     \
    C(std::int32_t, last_visited, last_visited)

DS_ROW(users, DBUserInfo, USERS_COLUMNS, GetDBUserInfo)

class DBUserInfo : public Record<DBUserInfo, users> {
  public:
    USERS_COLUMNS(DS_WRAPPER_FIELD)

    // No part of the game fills it.
    static inline RecordList<DBUserInfo> allUserInfo;

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBUserInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    std::int32_t InsertIntoDatabase() const;           // returns the new uid
    void UpdateDatabase(bool isScorebarUpdate) const;  // the flag has no effect
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Sets the level, grants the top level row's bonus when the experience reaches it, and
    // 110 foods on reaching level 3; then writes the record. Defined with the wallets, as
    // it pays into them.
    void UpdateLevel(std::int32_t resultLevel, bool isScoreBarUpdate);
    void UpdateLevel(bool /*isScoreBarUpdate*/) {}
    void ShowDBUserInfo() const {}
};
