-- Player rows of the earlier battle, farm, map and quest design, as a first-time player
-- of that design had them. The idle game never reads or writes them.

-- screenid, name, decoration, last fed, last cleaned, last tapped, last loved.
INSERT INTO screens VALUES
  (1, 'Home Island', 1, 0, 0, 0, 0),
  (2, 'Reef Island', 2, 0, 0, 0, 0);

-- my_battleid, battle, unlocked, claimed, last collect, plays, wins, spare.
INSERT INTO my_battle VALUES
  (1, 1, 1, 0, 0, 0, 0, '0','0','0','0','0','0','0','0','0'),
  (2, 2, 0, 0, 0, 0, 0, '0','0','0','0','0','0','0','0','0');

-- my_farmid, farm, screen, level, tile x, tile y, time stamp, food, keeper, spare.
INSERT INTO my_farm VALUES
  (1, 1, 1, 1, 4, 6, 0, 2, 0, '0','0','0','0','0','0','0','0','0');

-- my_mapid, map, unlocked, claimed, plays, spare.
INSERT INTO my_map VALUES
  (1, 1, 1, 0, 0, '0','0','0','0','0','0','0','0','0'),
  (2, 2, 0, 0, 0, '0','0','0','0','0','0','0','0','0'),
  (3, 3, 0, 0, 0, '0','0','0','0','0','0','0','0','0');

-- my_product_landid, land, creatures, screen, time stamp, tile x, tile y, level, last coin
-- collection, creature limit, spare.
INSERT INTO my_products_land VALUES
  (1, 1, '0', 1, 0, 8, 4, 1, '0', '2', '0','0','0','0');

-- my_quest_id, quest, current step, status, spare.
INSERT INTO my_quest VALUES
  (1, 1, 0, 'open', '0','0','0','0','0','0','0','0','0'),
  (2, 2, 0, 'locked', '0','0','0','0','0','0','0','0','0');
