-- Tables of the catalogue and progress files. Every file the game ships holds all of them;
-- the game itself never creates a table. The first column of each table is its key.

CREATE TABLE idle_game_info (
  idle_game_id INTEGER PRIMARY KEY AUTOINCREMENT,
  idle_game_name TEXT,
  idle_game_order INTEGER,
  idle_game_disable INTEGER,
  unlock_price TEXT,
  unlock_price_exp TEXT,
  starting_resources TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_item (
  idle_item_id INTEGER PRIMARY KEY AUTOINCREMENT,
  idle_game_id INTEGER,
  item_type INTEGER,
  item_name TEXT,
  starting_price TEXT,
  starting_price_exp TEXT,
  item_disable INTEGER,
  item_order INTEGER,
  barrier_index INTEGER,
  productid INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_item_level_up (
  level_up_id INTEGER PRIMARY KEY AUTOINCREMENT,
  idle_item_id INTEGER,
  idle_item_level INTEGER,
  level_up_price TEXT,
  level_up_price_exp TEXT,
  total_reward TEXT,
  total_reward_exp TEXT,
  miner_count INTEGER,
  walking_speed INTEGER,
  mining_speed TEXT,
  mining_speed_exp TEXT,
  worker_capacity TEXT,
  worker_capacity_exp TEXT,
  level_up_disable INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_manager (
  manager_id INTEGER PRIMARY KEY AUTOINCREMENT,
  manager_name TEXT,
  idle_item_id INTEGER,
  level_id INTEGER,
  manager_order INTEGER,
  manager_disable INTEGER,
  buy_price TEXT,
  buy_price_exp TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_my_game (
  idle_my_game_id INTEGER PRIMARY KEY AUTOINCREMENT,
  idle_game_id INTEGER,
  game_enable INTEGER,
  time_stamp INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_my_item (
  idle_my_item_id INTEGER PRIMARY KEY AUTOINCREMENT,
  idle_item_id INTEGER,
  item_my_level INTEGER,
  time_stamp INTEGER,
  my_manager_id INTEGER,
  box_cash TEXT,
  box_cash_exp TEXT,
  my_product_id INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_my_manager (
  my_manager_id INTEGER PRIMARY KEY AUTOINCREMENT,
  manager_id INTEGER,
  manager_level INTEGER,
  disable INTEGER,
  time_stamp INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE idle_resources (
  resid INTEGER PRIMARY KEY AUTOINCREMENT,
  idle_game_id INTEGER,
  res_name TEXT,
  display_name TEXT,
  amount TEXT,
  amount_exp TEXT,
  capacity TEXT,
  bucks_value TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE users (
  uid INTEGER PRIMARY KEY AUTOINCREMENT,
  UDID TEXT,
  coins INTEGER,
  bucks INTEGER,
  experience INTEGER,
  active_screenid INTEGER,
  level INTEGER,
  last_visited INTEGER
);

CREATE TABLE levels (
  levelid INTEGER PRIMARY KEY AUTOINCREMENT,
  experience INTEGER,
  bonous_Coins INTEGER,
  bonous_bucks INTEGER,
  c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 INTEGER
);

CREATE TABLE resources (
  resid INTEGER PRIMARY KEY AUTOINCREMENT,
  res_name TEXT,
  display_name TEXT,
  amount INTEGER,
  capacity INTEGER,
  bucks_value INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT
);

CREATE TABLE product_info (
  productid INTEGER PRIMARY KEY AUTOINCREMENT,
  catergoryid INTEGER,
  product_name TEXT,
  level INTEGER,
  elementid INTEGER,
  rarity INTEGER,
  star INTEGER,
  tier INTEGER,
  pieces INTEGER,
  buy_price TEXT,
  sell_price TEXT,
  levelup_price TEXT,
  sound INTEGER,
  description TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_product (
  my_productid INTEGER PRIMARY KEY AUTOINCREMENT,
  productid INTEGER,
  screenid INTEGER,
  my_name TEXT,
  time_stamp INTEGER,
  my_level INTEGER,
  my_tier INTEGER,
  my_pieces INTEGER,
  cost TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE fighter_info (
  productid INTEGER PRIMARY KEY AUTOINCREMENT,
  fighter_name TEXT,
  power INTEGER,
  attack INTEGER,
  defence INTEGER,
  health INTEGER,
  speed INTEGER,
  skills TEXT,
  skill_damage INTEGER,
  hit INTEGER,
  dodge INTEGER,
  crit INTEGER,
  crit_damage INTEGER,
  armor_break INTEGER,
  control_immune INTEGER,
  reduce_damage INTEGER,
  holy_damage INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE fighter_update (
  fighter_update_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tier INTEGER,
  rarity INTEGER,
  power INTEGER,
  attack INTEGER,
  defence INTEGER,
  health INTEGER,
  speed INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE fighter_evolve (
  fighter_evolve_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tier INTEGER,
  rarity INTEGER,
  evolve_price TEXT,
  level_capacity INTEGER,
  power INTEGER,
  attack INTEGER,
  defence INTEGER,
  health INTEGER,
  speed INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_fighter (
  my_fighterid INTEGER PRIMARY KEY AUTOINCREMENT,
  my_productid INTEGER,
  productid INTEGER,
  battleid INTEGER,
  fighter_name TEXT,
  fighter_level INTEGER,
  power INTEGER,
  attack INTEGER,
  defence INTEGER,
  health INTEGER,
  speed INTEGER,
  skills TEXT,
  energy INTEGER,
  ownership INTEGER,
  team_info TEXT,
  winloose_count INTEGER,
  equipment TEXT,
  locked INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE skills (
  skillid INTEGER PRIMARY KEY AUTOINCREMENT,
  skill_name TEXT,
  type INTEGER,
  unlock_level INTEGER,
  prices TEXT,
  attacks TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE screens (
  screenid INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT,
  decorid INTEGER,
  last_fed INTEGER,
  last_cleaned INTEGER,
  last_tapped INTEGER,
  last_loved INTEGER
);

CREATE TABLE battle_info (
  battle_id INTEGER PRIMARY KEY AUTOINCREMENT,
  map_id INTEGER,
  battle_name TEXT,
  battle_location TEXT,
  fighter_info TEXT,
  colling_time TEXT,
  auto_reward_value TEXT,
  reward_value TEXT,
  reward_product TEXT,
  loot_value TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE element_factor (
  eleid INTEGER PRIMARY KEY AUTOINCREMENT,
  elementid1 INTEGER,
  elementid2 INTEGER,
  factor REAL,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT
);

CREATE TABLE farm_info (
  farm_id INTEGER PRIMARY KEY AUTOINCREMENT,
  farm_name TEXT,
  farm_type INTEGER,
  level_id INTEGER,
  tilex INTEGER,
  tiley INTEGER,
  buy_price TEXT,
  buy_time TEXT,
  collect_amount TEXT,
  experience INTEGER,
  sell_price TEXT,
  farm_factor TEXT,
  update_info TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE map_info (
  map_id INTEGER PRIMARY KEY AUTOINCREMENT,
  map_name TEXT,
  category INTEGER,
  probability TEXT,
  reward_value TEXT,
  time_revive TEXT,
  reward_product TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_battle (
  my_battleid INTEGER PRIMARY KEY AUTOINCREMENT,
  battleid INTEGER,
  is_unlock INTEGER,
  is_claim INTEGER,
  last_time_collect INTEGER,
  number_of_play INTEGER,
  number_of_win INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_farm (
  my_farmid INTEGER PRIMARY KEY AUTOINCREMENT,
  farm_id INTEGER,
  screenid INTEGER,
  my_level INTEGER,
  tilex INTEGER,
  tiley INTEGER,
  time_stamp INTEGER,
  food_id INTEGER,
  my_humanId INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_map (
  my_mapid INTEGER PRIMARY KEY AUTOINCREMENT,
  map_id INTEGER,
  is_unlock INTEGER,
  is_claim INTEGER,
  number_of_play INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE my_products_land (
  my_product_landid INTEGER PRIMARY KEY AUTOINCREMENT,
  product_landid INTEGER,
  my_productid TEXT,
  screenid INTEGER,
  timestamp INTEGER,
  tilex INTEGER,
  tiley INTEGER,
  land_level INTEGER,
  last_time_coin_collection TEXT,
  c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT
);

CREATE TABLE my_quest (
  my_quest_id INTEGER PRIMARY KEY AUTOINCREMENT,
  quest_id INTEGER,
  quest_current_step INTEGER,
  quest_status TEXT,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE products_land (
  products_landid INTEGER PRIMARY KEY AUTOINCREMENT,
  elementid INTEGER,
  land_name TEXT,
  build_time INTEGER,
  level_id INTEGER,
  buy_coins INTEGER,
  buy_bucks INTEGER,
  sell_coins INTEGER,
  sell_bucks INTEGER,
  tilex INTEGER,
  tiley INTEGER,
  product_limit INTEGER,
  experience INTEGER,
  c1 INTEGER,
  c2 INTEGER,
  c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);

CREATE TABLE quest_info (
  quest_id INTEGER PRIMARY KEY AUTOINCREMENT,
  quest_name TEXT,
  quest_description TEXT,
  quest_end_decription TEXT,
  quest_type INTEGER,
  quest_step TEXT,
  quest_product TEXT,
  quest_level INTEGER,
  quest_order INTEGER,
  quest_reward TEXT,
  disable INTEGER,
  c1 TEXT, c2 TEXT, c3 TEXT, c4 TEXT, c5 TEXT, c6 TEXT, c7 TEXT, c8 TEXT, c9 TEXT
);
