/*
 * Opens the progress image of a save as a database of its own and runs one query for each figure;
 * the preference bytes are not looked at.
 */
#include "store/save_summary.h"

#include "core/enums.h"
#include "store/connection.h"
#include "store/statement.h"

SaveSummary Summarize(const SaveContent& save) {
    SaveSummary summary;
    summary.created = save.created;
    const Connection progress("the save's summary", save.progress);
    Statement cash(progress, "SELECT amount, amount_exp FROM idle_resources WHERE resid = ?", "idle_resources",
                   "summary");
    cash.Bind(1, static_cast<std::int32_t>(ResourceIndex::cashIndex));
    // Without a cash row the default zero amount stays; a NULL column reads as "0".
    if (cash.Step()) summary.cash = {cash.ColumnText(0).value_or("0"), cash.ColumnText(1).value_or("0")};
    Statement floors(progress,
                     "SELECT COUNT(*) FROM idle_my_item m JOIN idle_item i ON i.idle_item_id = m.idle_item_id "
                     "WHERE i.item_type = ? AND m.item_my_level >= ?",
                     "idle_my_item", "summary");
    // An owned item missing from idle_item drops out of the join and is not counted.
    floors.Bind(1, static_cast<std::int32_t>(type::typeCell));
    floors.Bind(2, static_cast<std::int32_t>(ContentState::unlocked));
    if (floors.Step()) summary.floors = floors.ColumnInt(0);
    return summary;
}
