-- Player rows of the earlier battle, farm, map and quest design, as a player of that design
-- had them early on: the first battle won, three farms and two lands placed, two quests
-- under way. The idle game never reads or writes them. Farms and lands of screen 0 are the
-- ones the services load.

-- screenid, name, decoration, last fed, last cleaned, last tapped, last loved.
INSERT INTO screens VALUES
  (1, 'Home Island', 1, 0, 0, 0, 0),
  (2, 'Reef Island', 2, 0, 0, 0, 0);

-- my_battleid, battle, unlocked, claimed, last collect, plays, wins, spare. Battles of the
-- maps not yet visited get their rows when the map is first loaded.
INSERT INTO my_battle VALUES
  (1, 1, 1, 1, 0, 2, 1, '0','0','0','0','0','0','0','0','0'),
  (2, 2, 1, 0, 0, 1, 0, '0','0','0','0','0','0','0','0','0'),
  (3, 3, 0, 0, 0, 0, 0, '0','0','0','0','0','0','0','0','0');

-- my_farmid, farm, screen, level, tile x, tile y, time stamp, food, keeper, spare.
INSERT INTO my_farm VALUES
  (1, 2, 0, 1, 4, 6, 0, 0, 0, '0','0','0','0','0','0','0','0','0'),
  (2, 1, 0, 2, 7, 6, 0, 0, 0, '0','0','0','0','0','0','0','0','0'),
  (3, 3, 0, 1, 4, 9, 0, 0, 0, '0','0','0','0','0','0','0','0','0');

-- my_mapid, map, unlocked, claimed, plays, spare.
INSERT INTO my_map VALUES
  (1, 1, 1, 0, 3, '0','0','0','0','0','0','0','0','0'),
  (2, 2, 0, 0, 0, '0','0','0','0','0','0','0','0','0');

-- my_product_landid, land, creatures (owned creature ids; "0" for none), screen, time
-- stamp, tile x, tile y, level, last coin collection, creature limit, spare.
INSERT INTO my_products_land VALUES
  (1, 1, '0', 0, 0, 8, 4, 1, '0', '0', '0','0','0','0'),
  (2, 4, '0', 0, 0, 11, 4, 1, '0', '4', '0','0','0','0');

-- my_quest_id, quest, current count, status (one per step: 0 open, 1 reached, 2 claimed).
INSERT INTO my_quest VALUES
  (1, 1, 1, '2', '0','0','0','0','0','0','0','0','0'),
  (2, 3, 2, '1;0;0', '0','0','0','0','0','0','0','0','0');
