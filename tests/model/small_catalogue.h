/*
 * Supplies SQL insert text that fills the tables of a small test game. One constant holds the idle
 * game's progress rows and both wallets, and one function builds the creature rows around a
 * caller's name prefix. Neither runs anything: a caller executes the text on a database whose
 * tables already exist, since no table is created here. Tests count on the exact balances, prices
 * and row counts, so a changed number here moves expected results elsewhere.
 */
#pragma once
// A small game: the two top-cell stations and four floors of game 1, one station of
// another game, both wallets, one manager and five creatures per domain (one above the
// loaded level).
#include <string>

namespace modeltest {

// Idle amounts are text pairs of number and power of ten: Floor 3 at '5', '3' costs 5000, while
// Floor 2 at '500', '0' costs 500. Floor 3001 also has a level 2 row filled with 999, so a 999 in
// a result means the wrong level was read. Item 9001 belongs to game 2 and must stay out of any
// list for game 1. The wallet tests start from 1000 cash, 0 coins, 5 foods and 50 gems.
inline const std::string kProgressRows = R"sql(
INSERT INTO idle_game_info (idle_game_id, idle_game_name, idle_game_order, idle_game_disable,
  unlock_price, unlock_price_exp, starting_resources) VALUES (1, 'Shaft', 1, 0, '0', '0', '0');
INSERT INTO idle_item (idle_item_id, idle_game_id, item_type, item_name, starting_price,
  starting_price_exp, item_disable, item_order, barrier_index, productid) VALUES
  (1001, 1, 101, 'Warehouse', '0', '0', 0, 0, 0, 0),
  (2001, 1, 102, 'Storage', '0', '0', 0, 0, 0, 0),
  (3001, 1, 103, 'Floor 1', '10', '0', 0, 1, 0, 0),
  (3002, 1, 103, 'Floor 2', '500', '0', 0, 2, 0, 0),
  (3003, 1, 103, 'Floor 3', '5', '3', 0, 3, 0, 0),
  (3004, 1, 103, 'Floor 4', '9', '3', 0, 4, 0, 0),
  (9001, 2, 103, 'Other game', '1', '0', 0, 1, 0, 0);
INSERT INTO idle_item_level_up (idle_item_id, idle_item_level, level_up_price, level_up_price_exp,
  total_reward, total_reward_exp, miner_count, walking_speed, mining_speed, mining_speed_exp,
  worker_capacity, worker_capacity_exp, level_up_disable) VALUES
  (1001, 1, '200', '0', '1000', '0', 1, 4, '10', '0', '300', '0', 0),
  (2001, 1, '150', '0', '1000', '0', 1, 3, '10', '0', '250', '0', 0),
  (3001, 1, '100', '0', '20', '0', 1, 2, '5', '0', '40', '0', 0),
  (3001, 2, '999', '0', '999', '0', 1, 2, '999', '0', '999', '0', 0),
  (3002, 1, '100', '0', '30', '0', 1, 2, '7', '0', '60', '0', 0),
  (3003, 1, '5', '3', '7', '3', 1, 2, '2', '3', '4', '3', 0),
  (3004, 1, '9', '3', '11', '3', 1, 2, '3', '3', '5', '3', 0),
  (9001, 1, '1', '0', '1', '0', 1, 2, '1', '0', '1', '0', 0);
INSERT INTO idle_resources (resid, idle_game_id, res_name, display_name, amount, amount_exp,
  capacity, bucks_value) VALUES
  (1001, 1, 'cash', 'Cash', '1000', '0', '0', '0'),
  (1002, 1, 'super', 'Super cash', '0', '0', '0', '0');
INSERT INTO resources (resid, res_name, display_name, amount, capacity, bucks_value) VALUES
  (1, 'coins', 'Coins', 0, 0, 0),
  (2, 'foods', 'Foods', 5, 0, 0),
  (3, 'bucks', 'Gems', 50, 0, 250);
INSERT INTO idle_manager (manager_id, manager_name, idle_item_id, level_id, manager_order,
  manager_disable, buy_price, buy_price_exp) VALUES (1, 'Foreman', 3001, 1, 1, 0, '500', '0');
)sql";

// Creatures 2808 (the start creature), 2810, 2812 at level 1, 2820 at level 3 and 2899 at
// level 47, which is never loaded. Domain B names its creatures differently.
inline std::string CatalogueRows(const std::string& prefix) {
    // The raw string is cut at each creature name to let the prefix in, so prefix "B" gives 'B
    // Ember'. It is pasted as it stands into a quoted SQL literal and must hold no single quote.
    // Only product_info carries it; the fighter names are the same for every prefix. Prices are
    // "resid,amount" texts, so '3,15' is 15 gems and '1,500' is 500 coins.
    return R"sql(
INSERT INTO product_info (productid, catergoryid, product_name, level, elementid, rarity, star, tier,
  pieces, buy_price, sell_price, levelup_price, sound, description) VALUES
  (2808, 1, ')sql" +
           prefix + R"sql( Ember', 1, 1, 1, 1, 0, 0, '3,15', '1,5', '0', 0, ''),
  (2810, 1, ')sql" +
           prefix + R"sql( Frost', 1, 2, 2, 1, 0, 0, '1,500', '1,5', '0', 0, ''),
  (2812, 1, ')sql" +
           prefix + R"sql( Moss', 1, 3, 1, 2, 0, 0, '3,30', '1,5', '0', 0, ''),
  (2820, 1, ')sql" +
           prefix + R"sql( Storm', 3, 1, 3, 3, 0, 0, '3,40', '1,5', '0', 0, ''),
  (2899, 1, ')sql" +
           prefix + R"sql( Titan', 47, 1, 5, 5, 0, 0, '3,99', '1,5', '0', 0, '');
INSERT INTO fighter_info (productid, fighter_name, power, attack, defence, health, speed, skills) VALUES
  (2808, 'Ember', 10, 11, 12, 13, 14, '101,102,103'),
  (2810, 'Frost', 20, 21, 22, 23, 24, '201,202,203'),
  (2812, 'Moss', 30, 31, 32, 33, 34, '0'),
  (2820, 'Storm', 40, 41, 42, 43, 44, '401,402,403'),
  (2899, 'Titan', 50, 51, 52, 53, 54, '501,502,503');
INSERT INTO fighter_update (tier, rarity, power, attack, defence, health, speed) VALUES
  (0, 1, 1, 1, 1, 1, 1), (0, 2, 2, 2, 2, 2, 2);
INSERT INTO fighter_evolve (tier, rarity, evolve_price, level_capacity, power, attack, defence, health, speed)
  VALUES (0, 1, '1,10', 10, 1, 1, 1, 1, 1);
INSERT INTO idle_manager (manager_id, manager_name, idle_item_id, level_id, manager_order,
  manager_disable, buy_price, buy_price_exp) VALUES (1, 'Foreman', 3001, 1, 1, 0, '500', '0');
)sql";
}

}  // namespace modeltest
