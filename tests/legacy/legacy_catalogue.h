#pragma once
// A small legacy catalogue. Campaign maps 1, 2 and 4 (map 2 has no battles) and tower map
// 3; battle ids out of map order so that map order, not id order, drives the walk. Farms
// with plain, scaled, short and broken factors; quests of a battle type and of others;
// a land of one element and one of every element.
#include <string>

namespace legacytest {

inline const std::string kCatalogueRows = R"sql(
INSERT INTO map_info (map_id, map_name, category) VALUES
  (1, 'Foothills', 1), (2, 'Empty Reef', 1), (3, 'Tower', 1094), (4, 'Dunes', 1);
INSERT INTO battle_info (battle_id, map_id, battle_name) VALUES
  (11, 1, 'Pass'), (12, 1, 'Ridge'), (31, 3, 'Landing'), (41, 4, 'Sands'), (42, 4, 'Well'), (43, 4, 'Crown');
INSERT INTO farm_info (farm_id, farm_name, farm_type, buy_price, collect_amount, experience, farm_factor) VALUES
  (1, 'Berry', 1, '1,100', '2,10', 5, '100_100_100_100'),
  (2, 'Mushroom', 1, '1,300', '2,35', 12, '90_110_150_120'),
  (3, 'Pond', 2, '1,800', '2,120', 30, '1'),
  (4, 'Orchard', 2, '1,abc', '2,4,5', 60, '100_x_100_100');
INSERT INTO quest_info (quest_id, quest_name, quest_type, quest_step, quest_level, quest_order, quest_reward) VALUES
  (1, 'Bot Hunter', 103, '2;5;9', 2, 1, '10;20'),
  (2, 'Watcher', 108, '1', 1, 2, ''),
  (3, 'Scorer', 104, '4', 1, 1, '50'),
  (4, 'Second Hunt', 103, '3', 3, 1, '70');
INSERT INTO products_land (products_landid, elementid, land_name, level_id, product_limit) VALUES
  (1, 1, 'Lava Nest', 2, 2), (2, -1, 'Sanctuary', 1, 4), (3, 2, 'Tide Pool', 3, 2);
)sql";

}  // namespace legacytest
