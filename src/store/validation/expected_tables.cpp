/*
 * Holds the expected layout of a packaged database file as plain data: table names paired with the
 * ordered column names of each. The list is built once and then shared read-only, so a caller
 * walks it and compares an opened file against it, splitting the column text at single spaces to
 * get separate names. No database is opened here. Queries elsewhere, such as those in the legacy
 * checks, name the same tables and columns, so a schema change has to be carried into both places.
 */
#include "store/validation/expected_tables.h"

// Returns a reference to one shared list, which stays valid until the static is destroyed at
// program exit, so callers need no copy. The views inside point at string literals, whose storage
// lasts for the whole run; text built at run time would need an owner that lives as long.
const std::vector<ExpectedTable>& ExpectedTables() {
    // Built on the first call, and only once even when threads race for it. Neighbouring literals
    // join into one string, so a piece that continues on the next line must end in a space:
    // without the one after unlock_price, the first entry would hold the single name
    // unlock_priceunlock_price_exp. The tails differ and can't be copied between entries: levels
    // stops at c5, my_products_land runs from c2 to c6, and users and screens have none. For
    // example, levels describes nine columns, from levelid to c5.
    static const std::vector<ExpectedTable> tables = {
        {"idle_game_info",
         "idle_game_id idle_game_name idle_game_order idle_game_disable unlock_price "
         "unlock_price_exp starting_resources c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_item",
         "idle_item_id idle_game_id item_type item_name starting_price starting_price_exp "
         "item_disable item_order barrier_index productid c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_item_level_up",
         "level_up_id idle_item_id idle_item_level level_up_price level_up_price_exp total_reward "
         "total_reward_exp miner_count walking_speed mining_speed mining_speed_exp worker_capacity "
         "worker_capacity_exp level_up_disable c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_manager",
         "manager_id manager_name idle_item_id level_id manager_order manager_disable buy_price "
         "buy_price_exp c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_my_game", "idle_my_game_id idle_game_id game_enable time_stamp c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_my_item",
         "idle_my_item_id idle_item_id item_my_level time_stamp my_manager_id box_cash "
         "box_cash_exp my_product_id c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_my_manager", "my_manager_id manager_id manager_level disable time_stamp c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"idle_resources",
         "resid idle_game_id res_name display_name amount amount_exp capacity bucks_value c1 c2 c3 "
         "c4 c5 c6 c7 c8 c9"},
        {"users", "uid UDID coins bucks experience active_screenid level last_visited"},
        {"levels", "levelid experience bonous_Coins bonous_bucks c1 c2 c3 c4 c5"},
        {"resources", "resid res_name display_name amount capacity bucks_value c1 c2 c3 c4 c5"},
        {"product_info",
         "productid catergoryid product_name level elementid rarity star tier pieces buy_price "
         "sell_price levelup_price sound description c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"my_product",
         "my_productid productid screenid my_name time_stamp my_level my_tier my_pieces cost c1 c2 "
         "c3 c4 c5 c6 c7 c8 c9"},
        {"fighter_info",
         "productid fighter_name power attack defence health speed skills skill_damage hit dodge "
         "crit crit_damage armor_break control_immune reduce_damage holy_damage c1 c2 c3 c4 c5 c6 "
         "c7 c8 c9"},
        {"fighter_update",
         "fighter_update_id tier rarity power attack defence health speed c1 c2 c3 c4 c5 c6 c7 c8 "
         "c9"},
        {"fighter_evolve",
         "fighter_evolve_id tier rarity evolve_price level_capacity power attack defence health "
         "speed c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"my_fighter",
         "my_fighterid my_productid productid battleid fighter_name fighter_level power attack "
         "defence health speed skills energy ownership team_info winloose_count equipment locked "
         "c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"skills", "skillid skill_name type unlock_level prices attacks c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"screens", "screenid name decorid last_fed last_cleaned last_tapped last_loved"},
        {"battle_info",
         "battle_id map_id battle_name battle_location fighter_info colling_time auto_reward_value "
         "reward_value reward_product loot_value c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"element_factor", "eleid elementid1 elementid2 factor c1 c2 c3 c4 c5"},
        {"farm_info",
         "farm_id farm_name farm_type level_id tilex tiley buy_price buy_time collect_amount "
         "experience sell_price farm_factor update_info c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"map_info",
         "map_id map_name category probability reward_value time_revive reward_product c1 c2 c3 c4 "
         "c5 c6 c7 c8 c9"},
        {"my_battle",
         "my_battleid battleid is_unlock is_claim last_time_collect number_of_play number_of_win "
         "c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"my_farm",
         "my_farmid farm_id screenid my_level tilex tiley time_stamp food_id my_humanId c1 c2 c3 "
         "c4 c5 c6 c7 c8 c9"},
        {"my_map", "my_mapid map_id is_unlock is_claim number_of_play c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"my_products_land",
         "my_product_landid product_landid my_productid screenid timestamp tilex tiley land_level "
         "last_time_coin_collection c2 c3 c4 c5 c6"},
        {"my_quest", "my_quest_id quest_id quest_current_step quest_status c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"products_land",
         "products_landid elementid land_name build_time level_id buy_coins buy_bucks sell_coins "
         "sell_bucks tilex tiley product_limit experience c1 c2 c3 c4 c5 c6 c7 c8 c9"},
        {"quest_info",
         "quest_id quest_name quest_description quest_end_decription quest_type quest_step "
         "quest_product quest_level quest_order quest_reward disable c1 c2 c3 c4 c5 c6 c7 c8 c9"},
    };
    // Later calls come straight here and hand out the same object.
    return tables;
}
