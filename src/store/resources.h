#pragma once
// The player's integer resources (coins, foods, gems, evolution materials). The rows ship
// in the progress file.
#include <cstdint>
#include <string>

#include "store/record.h"

#define RESOURCES_COLUMNS(C)                  \
    C(std::int32_t, resid, resid)             \
    C(DbText, res_name, res_name)             \
    C(DbText, display_name, display_name)     \
    C(std::int32_t, amount, amount)           \
    C(std::int32_t, capacity, capacity)       \
    C(std::int32_t, bucks_value, bucks_value) \
    C(DbText, c1, challenge_time_info)        \
    C(DbText, c2, challenge_time_stamp)       \
    C(DbText, c3, c3)                         \
    C(DbText, c4, c4)                         \
    C(DbText, c5, c5)

DS_ROW(resources, DBResourceInfo, RESOURCES_COLUMNS, GetDBResourceInfo)

class DBResourceInfo : public Record<DBResourceInfo, resources> {
  public:
    RESOURCES_COLUMNS(DS_WRAPPER_FIELD)

    // Filled by the wallet.
    static inline RecordList<DBResourceInfo> allResourceInfo;

    using Record::Create;
    // An empty record: the table is not read (callers only come here for an id the wallet
    // did not find among all rows).
    static std::shared_ptr<DBResourceInfo> Create(std::int32_t primaryKey);

    std::int32_t InsertIntoDatabase() const;  // returns the new resid
    void InsertIntoDataBaseByPK() const;      // the new key is dropped
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);

    // The eleven fields in column order joined by ","; an absent text is empty.
    std::string CsvOfMyValues() const;
};
