/*
 * Finds the damage factor for a pair of elements, and the rows where an element's factor lies
 * above or below 1.0. The pair lookup queries the domain catalogue file, while the two searches
 * read every row of the progress file again on each call.
 */
#include "store/element_factor.h"

DS_ROW_DEFINE(element_factor, DBElementFactor, ELEMENT_FACTOR_COLUMNS, GetDBElementFactor)

std::shared_ptr<DBElementFactor> DBElementFactor::Create(std::int32_t pk1, std::int32_t pk2) {
    RecordQuery query = RecordQuery::Where("elementid1", pk1);
    query.where.push_back({"elementid2", RecordFilter::Op::Equal, pk2});
    auto record = Create();
    // Each matching row overwrites the same record, so the last one stays; without a match the
    // record is returned as Create() made it, not as a null pointer.
    for (const auto& row : RecordTable<element_factor>::Select(DatabaseManager::Binary(), query))
        element_factor::GetDBElementFactor(row, *record);
    return record;
}

std::int32_t DBElementFactor::InsertIntoDatabase() const { return InsertRow(); }
void DBElementFactor::UpdateDatabase() const { UpdateRow(); }
void DBElementFactor::DeleteDatabase(std::int32_t primarykey) { DeleteRow(primarykey); }
void DBElementFactor::DeleteAllDatabase() { DeleteAllRows(); }

std::vector<std::shared_ptr<DBElementFactor>> DBElementFactor::GetAllElementFactorsdatabase() {
    return Select(DatabaseManager::Document());
}

std::int32_t DBElementFactor::IntstrongElementOfElement(std::int32_t pk) {
    // The comparison is strict, so a row with factor 1.0 matches neither search: 1.5 is found
    // here, 0.5 in WeakElementOfElement.
    const auto found =
        FindLast(GetAllElementFactorsdatabase(), [&](const auto& r) { return r.elementid1 == pk && r.factor > 1.0; });
    return found ? found->eleid : 0;
}

std::int32_t DBElementFactor::WeakElementOfElement(std::int32_t pk) {
    const auto found =
        FindLast(GetAllElementFactorsdatabase(), [&](const auto& r) { return r.elementid1 == pk && r.factor < 1.0; });
    return found ? found->eleid : 0;
}
