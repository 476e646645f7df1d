/*
 * Declares the record of one screen from a single column list, which supplies both the row type
 * and the fields of the class.
 */
#pragma once
// Screens of the earlier farm design.
#include <cstdint>

#include "store/record.h"

// A column added here reaches the row and the class together. screenid has to stay first, because
// RecordTable takes the first column as the key and leaves it out of inserts.
#define SCREENS_COLUMNS(C)                      \
    C(std::int32_t, screenid, screenid)         \
    C(DbText, name, screen_name)                \
    C(std::int32_t, decorid, back_decorid)      \
    C(std::int32_t, last_fed, last_fed)         \
    C(std::int32_t, last_cleaned, last_cleaned) \
    C(std::int32_t, last_tapped, last_tapped)   \
    C(std::int32_t, last_loved, last_loved)

DS_ROW(screens, DBScreenInfo, SCREENS_COLUMNS, GetDBScreenInfo)

class DBScreenInfo : public Record<DBScreenInfo, screens> {
  public:
    SCREENS_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    using Record::Init;
    static std::shared_ptr<DBScreenInfo> Create(std::int32_t primarykey);
    void Init(std::int32_t primarykey);

    std::int32_t InsertIntoDatabase() const;  // returns the new key
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();
};
