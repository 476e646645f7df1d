-- Catalogue rows of the earlier battle, farm, map and quest design. The idle game reads
-- none of them; they ship in every file because the legacy services read some through
-- the catalogue file and some through the progress file, and both must agree.

-- map_id, name, category (battle type: 1 campaign, 1094 tower), probability, reward,
-- revive time, reward product, spare. The campaign is maps 1, 2 and 4 in map_id order.
INSERT INTO map_info VALUES
  (1, 'Ashen Foothills', 1, '60,30,10', '1,500;3,2', '3600', '2801', '0','0','0','0','0','0','0','0','0'),
  (2, 'Sunken Reef', 1, '50,35,15', '1,900;3,3', '5400', '2809', '0','0','0','0','0','0','0','0','0'),
  (3, 'Tower of Oblivion', 1094, '40,40,20', '1,2000;3,5', '7200', '2817', '0','0','0','0','0','0','0','0','0'),
  (4, 'Glass Dunes', 1, '45,35,20', '1,1500;3,4', '6000', '2812', '0','0','0','0','0','0','0','0','0');

-- battle_id, map, name, location, fighters (creature-level), cooling time, auto reward,
-- reward, reward product, loot, background number, spare. A map's battles in id order.
INSERT INTO battle_info VALUES
  (1, 1, 'Cinder Pass', 'foothills_1', '2801-1,2802-1', '300', '1,50', '1,150;3,1', '0', '1,30', '1', '0','0','0','0','0','0','0','0'),
  (2, 1, 'Smoking Ridge', 'foothills_2', '2803-2,2804-2,2805-1', '600', '1,80', '1,250;3,1', '2809', '1,50', '1', '0','0','0','0','0','0','0','0'),
  (3, 1, 'Ember Crown', 'foothills_3', '2806-3,2807-3', '750', '1,100', '1,300;3,1', '0', '1,60', '1', '0','0','0','0','0','0','0','0'),
  (4, 2, 'Kelp Maze', 'reef_1', '2809-3,2810-3', '900', '1,120', '1,400;3,2', '0', '1,80', '2', '0','0','0','0','0','0','0','0'),
  (5, 2, 'Coral Gate', 'reef_2', '2811-4,2812-4,2813-3', '1200', '1,160', '1,550;3,2', '2813', '1,100', '2', '0','0','0','0','0','0','0','0'),
  (6, 3, 'First Landing', 'tower_1', '2817-5,2818-5,2819-5', '1800', '1,300', '1,1000;3,3', '2817', '1,200', '3', '0','0','0','0','0','0','0','0'),
  (7, 4, 'Shifting Sands', 'dunes_1', '2814-5,2815-5', '1500', '1,200', '1,700;3,2', '0', '1,120', '4', '0','0','0','0','0','0','0','0'),
  (8, 4, 'Mirage Well', 'dunes_2', '2816-6,2820-6', '1800', '1,240', '1,850;3,3', '2820', '1,150', '4', '0','0','0','0','0','0','0','0');

-- Strength of one element against another: above 1 strong, below 1 weak.
-- eleid, element, against element, factor, spare.
INSERT INTO element_factor VALUES
  (1, 1, 3, 1.25, '0','0','0','0','0'),
  (2, 1, 2, 0.8, '0','0','0','0','0'),
  (3, 2, 1, 1.25, '0','0','0','0','0'),
  (4, 2, 4, 0.8, '0','0','0','0','0'),
  (5, 3, 4, 1.25, '0','0','0','0','0'),
  (6, 3, 1, 0.8, '0','0','0','0','0'),
  (7, 4, 2, 1.25, '0','0','0','0','0'),
  (8, 4, 3, 0.8, '0','0','0','0','0'),
  (9, 5, 6, 1.5, '0','0','0','0','0'),
  (10, 6, 5, 1.5, '0','0','0','0','0');

-- farm_id, name, type, level, tile x, tile y, buy price, buy time, collect amount,
-- experience, sell price, factor (time_food_price_experience in percent), update info, spare.
INSERT INTO farm_info VALUES
  (1, 'Berry Patch', 1, 1, 2, 2, '1,100', '60', '2,10', 5, '1,30', '100_100_100_100', '2,20;1,200', '0','0','0','0','0','0','0','0','0'),
  (2, 'Mushroom Bed', 1, 3, 2, 2, '1,300', '180', '2,35', 12, '1,90', '90_110_100_120', '2,40;1,500', '0','0','0','0','0','0','0','0','0'),
  (3, 'Fish Pond', 2, 5, 3, 3, '1,800', '600', '2,120', 30, '1,250', '80_125_95_150', '2,90;1,1200', '0','0','0','0','0','0','0','0','0'),
  (4, 'Crystal Orchard', 2, 8, 3, 3, '1,2000', '1800', '2,400', 60, '1,600', '75_150_90_200', '2,200;1,3000', '0','0','0','0','0','0','0','0','0');

-- products_landid, element (-1: every element), name, build time, level, buy coins, buy
-- bucks, sell coins, sell bucks, tile x, tile y, creature limit, experience, capacity,
-- update, spare.
INSERT INTO products_land VALUES
  (1, 1, 'Lava Nest', 300, 1, 500, 0, 150, 0, 3, 3, 2, 10, 2, 1, '0','0','0','0','0','0','0'),
  (2, 2, 'Tide Pool', 300, 2, 600, 0, 180, 0, 3, 3, 2, 10, 2, 1, '0','0','0','0','0','0','0'),
  (3, 3, 'Root Hollow', 600, 3, 900, 0, 270, 0, 3, 3, 3, 15, 3, 1, '0','0','0','0','0','0','0'),
  (4, -1, 'Rainbow Sanctuary', 3600, 8, 0, 25, 0, 8, 4, 4, 4, 40, 4, 2, '0','0','0','0','0','0','0');

-- quest_id, name, description, end description, type, steps (counts joined by ";"),
-- product, level, order, rewards (one per step; the last repeats), disable, spare.
INSERT INTO quest_info VALUES
  (1, 'First Hatch', 'Open your first chest.', 'The chest is open.', 102, '1', '0', 1, 1, '200', 0, '0','0','0','0','0','0','0','0','0'),
  (2, 'Lend a Paw', 'Watch videos for the hatchery.', 'Thanks for the help!', 108, '1;3;5', '0', 1, 2, '2;4;6', 0, '0','0','0','0','0','0','0','0','0'),
  (3, 'Reef Raider', 'Win battles at the Sunken Reef.', 'The reef is yours.', 106, '1;3;5', '2809', 2, 1, '300;600;1200', 0, '0','0','0','0','0','0','0','0','0'),
  (4, 'Bot Hunter', 'Defeat bots in brawl mode.', 'No bot is left standing.', 103, '5;10;25;50', '0', 2, 2, '100;250', 0, '0','0','0','0','0','0','0','0','0');
