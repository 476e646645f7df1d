#pragma once
// New rows carry "0" in their spare text columns c1 to c9.
#include "store/record_column.h"

template <class Record>
void SetSpareColumnsToZero(Record& record) {
    for (DbText* spare : {&record.c1, &record.c2, &record.c3, &record.c4, &record.c5, &record.c6, &record.c7,
                          &record.c8, &record.c9})
        *spare = "0";
}
