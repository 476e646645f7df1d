#pragma once
// New rows carry "0" in their spare text columns c1 to c9.
#include <initializer_list>
#include <string>

#include "store/record_column.h"

inline void SetTextsToZero(std::initializer_list<DbText*> texts) {
    static const std::string zero = "0";
    for (DbText* text : texts) *text = zero;
}

template <class Record>
void SetSpareColumnsToZero(Record& record) {
    SetTextsToZero(
        {&record.c1, &record.c2, &record.c3, &record.c4, &record.c5, &record.c6, &record.c7, &record.c8, &record.c9});
}
