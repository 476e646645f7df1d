-- What a new player starts with. The game never inserts wallet rows, so every resource
-- the wallets know ships here. The player record, the idle game row and the stations'
-- progress rows are created by the game at the first start.

-- Big-number wallet: cash pays for the first floor (1000) and leaves a little over.
-- resid, game, name, display name, amount, amount exp, capacity, bucks value, spare.
INSERT INTO idle_resources VALUES
  (1001, 1, 'cash', 'Cash', '1500', '0', '0', '0', '0','0','0','0','0','0','0','0','0'),
  (1002, 1, 'super_cash', 'Super Cash', '0', '0', '0', '0', '0','0','0','0','0','0','0','0','0'),
  (1003, 1, 'idle_cash', 'Idle Cash', '0', '0', '0', '0', '0','0','0','0','0','0','0','0','0');

-- Integer wallet: gems enough for the first two creatures; bucks value is in hundredths
-- of a gem. resid, name, display name, amount, capacity, bucks value, challenge time
-- info, challenge time stamp, spare.
INSERT INTO resources VALUES
  (1, 'coins', 'Coins', 0, 999999, 1, '0', '0', '0', '0', '0'),
  (2, 'foods', 'Food', 0, 99999, 50, '0', '0', '0', '0', '0'),
  (3, 'bucks', 'Gems', 40, 99999, 100, '0', '0', '0', '0', '0'),
  (4, 'evo_materials', 'Evolution Stones', 0, 9999, 250, '0', '0', '0', '0', '0');

-- Player levels: experience needed, and the coins and gems granted on reaching each.
-- levelid, experience, bonus coins, bonus bucks, spare.
INSERT INTO levels VALUES
  (1, 0, 0, 0, 0, 0, 0, 0, 0),
  (2, 100, 200, 2, 0, 0, 0, 0, 0),
  (3, 250, 300, 2, 0, 0, 0, 0, 0),
  (4, 450, 400, 3, 0, 0, 0, 0, 0),
  (5, 700, 500, 3, 0, 0, 0, 0, 0),
  (6, 1000, 650, 4, 0, 0, 0, 0, 0),
  (7, 1400, 800, 4, 0, 0, 0, 0, 0),
  (8, 1900, 1000, 5, 0, 0, 0, 0, 0),
  (9, 2500, 1200, 5, 0, 0, 0, 0, 0),
  (10, 3200, 1500, 6, 0, 0, 0, 0, 0),
  (11, 4000, 1800, 6, 0, 0, 0, 0, 0),
  (12, 5000, 2100, 7, 0, 0, 0, 0, 0),
  (13, 6200, 2500, 7, 0, 0, 0, 0, 0),
  (14, 7600, 2900, 8, 0, 0, 0, 0, 0),
  (15, 9200, 3400, 8, 0, 0, 0, 0, 0),
  (16, 11000, 3900, 9, 0, 0, 0, 0, 0),
  (17, 13000, 4500, 9, 0, 0, 0, 0, 0),
  (18, 15300, 5100, 10, 0, 0, 0, 0, 0),
  (19, 17900, 5800, 10, 0, 0, 0, 0, 0),
  (20, 20800, 6500, 12, 0, 0, 0, 0, 0),
  (21, 24000, 7300, 12, 0, 0, 0, 0, 0),
  (22, 27500, 8200, 13, 0, 0, 0, 0, 0),
  (23, 31400, 9100, 13, 0, 0, 0, 0, 0),
  (24, 35700, 10100, 14, 0, 0, 0, 0, 0),
  (25, 40400, 11200, 15, 0, 0, 0, 0, 0);
