/*
 * Builds the list of tables, with column names and SQL types, from the row structs themselves.
 * Describe turns one struct's column descriptions into a StoreTable, and AllStoreTables collects
 * the results once. A row struct reaches the list only through its own Describe entry, so a new
 * table needs an include and an entry here.
 */
#include "store/store_tables.h"

#include "store/battle_info.h"
#include "store/element_factor.h"
#include "store/farm_info.h"
#include "store/fighter_evolve.h"
#include "store/fighter_info.h"
#include "store/fighter_update.h"
#include "store/idle_game_info.h"
#include "store/idle_item.h"
#include "store/idle_item_level_up.h"
#include "store/idle_manager.h"
#include "store/idle_my_game.h"
#include "store/idle_my_item.h"
#include "store/idle_my_manager.h"
#include "store/idle_resources.h"
#include "store/levels.h"
#include "store/map_info.h"
#include "store/my_battle.h"
#include "store/my_farm.h"
#include "store/my_fighter.h"
#include "store/my_map.h"
#include "store/my_product.h"
#include "store/my_products_land.h"
#include "store/my_quest.h"
#include "store/product_info.h"
#include "store/products_land.h"
#include "store/quest_info.h"
#include "store/resources.h"
#include "store/screens.h"
#include "store/skills.h"
#include "store/users.h"

namespace {
// Fills columns and types in step, so the same index in both describes one column. Row has to
// offer TableName and Columns().
template <class Row>
StoreTable Describe() {
    // The index of the variant from Parts() picks the name: index 1 gives "TEXT". Reordering the
    // variant means reordering this array, and a further alternative needs a further name.
    static constexpr std::string_view sqlTypes[] = {"INTEGER", "TEXT", "REAL"};  // variant order
    StoreTable table{Row::TableName, {}, {}};
    for (const auto& column : Row::Columns()) {
        table.columns.push_back(column.Name());
        table.types.push_back(sqlTypes[column.Parts().index()]);
    }
    return table;
}
}  // namespace

const std::vector<StoreTable>& AllStoreTables() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<StoreTable> tables{
        Describe<idle_game_info>(),  Describe<idle_item>(),      Describe<idle_item_level_up>(),
        Describe<idle_manager>(),    Describe<idle_my_game>(),   Describe<idle_my_item>(),
        Describe<idle_my_manager>(), Describe<idle_resources>(), Describe<users>(),
        Describe<levels>(),          Describe<resources>(),      Describe<product_info>(),
        Describe<my_product>(),      Describe<fighter_info>(),   Describe<fighter_update>(),
        Describe<fighter_evolve>(),  Describe<my_fighter>(),     Describe<skills>(),
        Describe<screens>(),         Describe<battle_info>(),    Describe<element_factor>(),
        Describe<farm_info>(),       Describe<map_info>(),       Describe<my_battle>(),
        Describe<my_farm>(),         Describe<my_map>(),         Describe<my_products_land>(),
        Describe<my_quest>(),        Describe<products_land>(),  Describe<quest_info>(),
    };
    return tables;
}
