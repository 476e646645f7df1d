#pragma once
// Damage factor of one element against another.
#include <cstdint>
#include <vector>

#include "store/record.h"

#define ELEMENT_FACTOR_COLUMNS(C)           \
    C(std::int32_t, eleid, eleid)           \
    C(std::int32_t, elementid1, elementid1) \
    C(std::int32_t, elementid2, elementid2) \
    C(double, factor, factor)               \
    DS_SPARE_TEXT_C1_C5(C)

DS_ROW(element_factor, DBElementFactor, ELEMENT_FACTOR_COLUMNS, GetDBElementFactor)

class DBElementFactor : public Record<DBElementFactor, element_factor> {
  public:
    ELEMENT_FACTOR_COLUMNS(DS_WRAPPER_FIELD)

    using Record::Create;
    // The row with both elements, the last match winning, read from the domain catalogue file.
    static std::shared_ptr<DBElementFactor> Create(std::int32_t pk1, std::int32_t pk2);

    std::int32_t InsertIntoDatabase() const;  // returns the new key
    void UpdateDatabase() const;
    static void DeleteDatabase(std::int32_t primarykey);
    static void DeleteAllDatabase();

    // Every row, read from the progress file.
    static std::vector<std::shared_ptr<DBElementFactor>> GetAllElementFactorsdatabase();
    // eleid of the last row of that first element with a factor above / below 1.0, else 0.
    static std::int32_t IntstrongElementOfElement(std::int32_t pk);
    static std::int32_t WeakElementOfElement(std::int32_t pk);
};
