/*
 * Checks the records built on the store's tables: catalogue creatures, fighters with their skills
 * and teams, owned creatures, and the player's level. The set-up packages rows for two files:
 * scores-A.sqlite holds the catalogue, scores.sqlite the resources, skills and player. Tests add
 * or delete rows in the files directly and then read them through the record classes. The
 * catalogue is read on first use and not when the store opens, so such changes have to come before
 * the first lookup.
 */
#include <gtest/gtest.h>

#include "core/app_delegate.h"
#include "engine/singletons.h"
#include "model/resources_data.h"
#include "store/database_manager.h"
#include "store/fighter_evolve.h"
#include "store/fighter_info.h"
#include "store/fighter_update.h"
#include "store/my_fighter.h"
#include "store/my_product.h"
#include "store/product_info.h"
#include "store/skills.h"
#include "store/users.h"
#include "store_fixture.h"

namespace {

class CreatureTablesTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        Package(
            "INSERT INTO resources (resid, amount) VALUES (2, 5);"
            "INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES (1, 0, 1, 1);"
            "INSERT INTO levels (levelid, experience, bonous_Coins, bonous_bucks) VALUES (9, 100, 50, 4);",
            // Creatures out of level order, one above the loaded levels; fighter rows with
            // two matches for the same tier and rarity.
            "INSERT INTO product_info (productid, product_name, level, elementid, rarity, star, buy_price, "
            "sell_price)"
            " VALUES (2808, 'start', 5, 1, 1, 1, '1,500', '3,0'),"
            "        (2810, 'first', 1, 2, 2, 2, '3,15', NULL),"
            "        (2812, 'late', 46, 1, 2, 2, '1,0;3,15', '1,9'),"
            "        (2814, 'hidden', 47, 1, 1, 1, '3,1', '3,1');"
            "INSERT INTO fighter_info (productid, fighter_name, skills) VALUES (2808, 'Ember', '8001,8002,8003'),"
            "        (2810, 'Moss', '8004');"
            "INSERT INTO fighter_update (fighter_update_id, tier, rarity, power) VALUES (1, 0, 1, 10), (2, 0, 1, "
            "20);"
            "INSERT INTO fighter_evolve (fighter_evolve_id, tier, rarity, power) VALUES (1, 0, 1, 10), (2, 0, 1, "
            "20);");
        OpenStore();
    }
};

TEST_F(CreatureTablesTest, CatalogueLoadsUpToLevel46InLevelOrderWithBucksPrices) {
    const auto& all = DBProductInfo::GetAllProductInfo();
    // Levels 1, 5 and 46 are loaded in that order, although the rows were inserted as 5, 1, 46;
    // level 47 is left out.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->productid, 2810);
    EXPECT_EQ(all[1]->productid, 2808);
    EXPECT_EQ(all[2]->productid, 2812);
    EXPECT_EQ(all[0]->buy_price, "3,15");
    EXPECT_FALSE(all[0]->sell_price.has_value());
    // An entry of kind 1 becomes 3,20 whatever its amount: 1,500 and 1,0 give the same price.
    // Entries of kind 3 stay, except that 3,0 vanishes and leaves an empty text. An empty price is
    // not the same as a missing one: the NULL above stays without a value.
    EXPECT_EQ(all[1]->buy_price, "3,20");
    EXPECT_EQ(all[1]->sell_price, "");
    EXPECT_EQ(all[2]->buy_price, "3,20;3,15");
    EXPECT_EQ(all[2]->sell_price, "3,20");

    EXPECT_EQ(DBProductInfo::GetProductInfo(2812).get(), all[2].get());
    EXPECT_EQ(DBProductInfo::GetProductInfo(2814).get(), all[1].get());  // not loaded: the start creature
    // The arguments are element and highest level, and 0 leaves either open. Element 1 matches
    // 2808 and 2812; level 4 leaves just 2810, as 2808 needs level 5.
    EXPECT_EQ(DBProductInfo::GetElementaLALLProducts(0, 0).size(), 3u);
    EXPECT_EQ(DBProductInfo::GetElementaLALLProducts(1, 0).size(), 2u);
    EXPECT_EQ(DBProductInfo::GetElementaLALLProducts(0, 4).size(), 1u);
    EXPECT_EQ(DBProductInfo::GetStarAllProducts(2, 46).size(), 2u);
    EXPECT_EQ(DBProductInfo::GetElementalWithStarALLProducts(1, 2, 46).size(), 1u);
    EXPECT_EQ(DBProductInfo::GetRarityAllProducts(1).size(), 1u);
    // Create does not look the creature up: the id exists in the catalogue, yet the record comes
    // back blank.
    EXPECT_EQ(DBProductInfo::Create(2808)->productid, 0);
}

TEST_F(CreatureTablesTest, CatalogueWithoutTheStartCreatureAnswersAnEmptyRecord) {
    Exec(DataFile("scores-A.sqlite"),
         "DELETE FROM product_info WHERE productid = 2808;"
         "DELETE FROM fighter_info WHERE productid = 2808;");
    // Even the fallback creature is gone here. The answer is a blank record and not null, so
    // callers can read its fields.
    EXPECT_EQ(DBProductInfo::GetProductInfo(1)->productid, 0);
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(1)->productid, 0);
}

TEST_F(CreatureTablesTest, FighterRowsByTierAndRarity) {
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(2810)->fighter_name, "Moss");
    EXPECT_EQ(DBFighterInfo::GetFighterInfo(9999)->fighter_name, "Ember");
    EXPECT_EQ(DBFighterInfo::Create(2810)->fighter_name, "Moss");
    // The skills table has none of these ids in this test. Each listed id still yields a record, a
    // blank one with skillid 0, so the result keeps the length of the list.
    EXPECT_EQ(DBSkillInfo::SkillsForProducts(2808).size(), 3u);
    EXPECT_EQ(DBSkillInfo::SkillsForProducts(2808)[0]->skillid, 0);

    // The two tables hold the same rows but are searched differently: this lookup takes the first
    // match and answers null without one, while the evolve lookup takes the last match and answers
    // a blank record.
    EXPECT_EQ(DBFighterUpdate::Create(0, 1)->power, 10);  // the first match
    EXPECT_EQ(DBFighterUpdate::Create(0, 5), nullptr);
    EXPECT_EQ(DBFighterUpdate::Create(2)->power, 20);
    EXPECT_EQ(DBFighterEvolve::Create(0, 1)->power, 20);  // the last match
    const auto none = DBFighterEvolve::Create(3, 3);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->fighter_evolve_id, 0);
    EXPECT_EQ(none->power, 0);
}

TEST_F(CreatureTablesTest, TeamTextEdits) {
    struct Case {
        const char* before;
        bool add;  // AddFighterInTeam(type, order), else RemoveFighterFromTeam(type)
        int type;
        int order;
        const char* after;
    };
    // Entries read type, flag, order and are joined by semicolons. Adding replaces the bare 0 or
    // the entry of the same type in place. Removing leaves an entry with 0 and -1, even for a type
    // that was not listed. Broken entries such as 1,1 and x,1,2 are dropped on the way.
    for (const Case& c :
         {Case{"0", true, 1, 0, "1,1,0"}, Case{"1,1,0", false, 3, 0, "1,1,0;3,0,-1"},
          Case{"1,1,0;2,0,-1", true, 2, 4, "1,1,0;2,1,4"}, Case{"1,1;x,1,2;1,1,0", false, 1, 0, "1,0,-1"}}) {
        SCOPED_TRACE(c.before);
        auto fighter = DBMyFighter::Create();
        fighter->my_productid = 77;
        fighter->team_info = c.before;
        fighter->InsertIntoDatabase();
        if (c.add)
            fighter->AddFighterInTeam(c.type, c.order);
        else
            fighter->RemoveFighterFromTeam(c.type);
        EXPECT_EQ(fighter->team_info, c.after);
        // Read back by the fighter's own key without an update call in between, so the edit itself
        // has to store the text.
        EXPECT_EQ(DBMyFighter::Create(fighter->my_fighterid, true)->team_info, c.after);
    }
    auto fighter = DBMyFighter::Create();
    fighter->team_info = "1,1,0;2,0,-1";
    EXPECT_EQ(fighter->GetFighterOrder(1), 0);
    // Order -1 stands both for a fighter taken out of the team and for a type without an entry.
    EXPECT_EQ(fighter->GetFighterOrder(2), -1);
    EXPECT_EQ(fighter->GetFighterOrder(3), -1);
    // By owned creature the last row read wins.
    EXPECT_EQ(DBMyFighter::Create(77, false)->team_info, "1,0,-1");
}

TEST_F(CreatureTablesTest, ElementalValueIsTheFactorOfOneCreaturesElementAgainstTheOther) {
    // Fire (1) against water (2) is weak, water against fire strong; 2814 lies above the
    // loaded levels and is still a fire creature.
    Exec(DataFile("scores-A.sqlite"),
         "INSERT INTO element_factor (eleid, elementid1, elementid2, factor) VALUES (1, 1, 2, 0.8), (2, 2, 1, 1.25)");
    auto fighter = [](int productid) {
        DBMyFighter f;
        f.productid = productid;
        return f;
    };
    const struct {
        int own, opponent;
        double value;
    } cases[] = {
        {2808, 2810, 0.8}, {2810, 2808, 1.25}, {2814, 2810, 0.8}, {2808, 2812, 1.0},  // no factor for fire against fire
        {2808, 9999, 1.0},                                                            // a creature the catalogue lacks
        {9999, 2810, 1.0},
    };
    // The factor depends on direction, and a pair without a row counts as 1. An unknown creature
    // must not fall back to the start creature here: 9999 against 2810 would then be fire against
    // water and give 0.8.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " against " + std::to_string(c.opponent));
        EXPECT_DOUBLE_EQ(fighter(c.own).GetElementalValue(fighter(c.opponent)), c.value);
    }
}

TEST_F(CreatureTablesTest, SkillsOfAFighterByItsLevelAndItsList) {
    Exec(DataFile("scores.sqlite"),
         "INSERT INTO skills (skillid, skill_name, unlock_level) VALUES (8001, 'Spit', 1), (8002, 'Lash', 6),"
         " (8003, 'Burst', 11)");
    DBMyFighter fighter;
    // Entries are a skill id and its level joined by a dash. The level plays no part in unlocking:
    // 8003 is listed with 0 and still unlocks once the fighter reaches 11. Entries without a dash
    // or without a skill row are left out.
    fighter.skills = "8003-0,8001-1,8002-2,7777-0,bad,8004-x";
    auto unlocked = [&](int level) {
        fighter.fighter_level = level;
        std::vector<int> ids;
        for (const auto& skill : DBSkillInfo::UnlockedSkillsOfFighter(fighter)) ids.push_back(skill->skillid);
        return ids;
    };
    EXPECT_EQ(unlocked(0), std::vector<int>{});
    EXPECT_EQ(unlocked(6), (std::vector<int>{8001, 8002}));
    EXPECT_EQ(unlocked(11), (std::vector<int>{8003, 8001, 8002})) << "in list order; 7777 is no skill";
    EXPECT_EQ(DBSkillInfo::UnlockedSkillsOfFighter(fighter)[0]->skill_name, "Burst");

    // 0 is the answer for a skill listed at level 0, for an unreadable level and for a skill not
    // in the list, so callers cannot tell these apart.
    const struct { int skillId, level; } levels[] = {{8001, 1}, {8002, 2}, {8003, 0}, {7777, 0}, {8004, 0}, {9999, 0}};
    for (const auto& c : levels) EXPECT_EQ(DBSkillInfo::SkillLevelOfProduct(fighter, c.skillId), c.level) << c.skillId;
}

TEST_F(CreatureTablesTest, OpponentFightersAreDeletedAlone) {
    for (int ownership : {1, 2, 2}) {
        auto fighter = DBMyFighter::Create();
        fighter->ownership = ownership;
        fighter->InsertIntoDatabase();
    }
    DBMyFighter::DeleteOpponentDatabase();
    // Select reads the whole table, so one row left proves that both opponents went and the own
    // fighter stayed.
    const auto left = DBMyFighter::Select(DatabaseManager::Document());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->ownership, 1);
}

TEST_F(CreatureTablesTest, UpgradePriceLadder) {
    struct Case {
        int level;
        const char* price;
    };
    // Both prices stand in one text, each as kind and amount. Level 0 costs nothing, and levels
    // outside 0 to 99 on either side get the same top price.
    for (const Case& c : {Case{-1, "2,134000;1,186000"}, Case{0, "2,0;1,0"}, Case{1, "2,20;1,5"}, Case{6, "2,45;1,7"},
                          Case{11, "2,122;1,10"}, Case{30, "2,1632;1,15"}, Case{50, "2,7296;1,20"},
                          Case{93, "2,104000;1,20"}, Case{99, "2,134000;1,20"}, Case{100, "2,134000;1,186000"}}) {
        auto creature = DBMyProduct::Create();
        creature->my_level = c.level;
        EXPECT_EQ(creature->getUpdatePrice(), c.price) << c.level;
    }
}

TEST_F(CreatureTablesTest, OwnedCreatureKeepsItsKeyAndIsFoundByCatalogueId) {
    auto creature = DBMyProduct::Create();
    creature->SetDefaultValue();
    EXPECT_EQ(creature->slot_info, "0");
    creature->productid = 2810;
    creature->my_level = 1;
    creature->InsertIntoDatabase();
    // Inserting gives the record its own key, which the update below needs to find the row; the
    // catalogue id is a separate field.
    ASSERT_GT(creature->my_productid, 0);
    creature->my_level = 2;
    creature->UpdateDatabase();
    EXPECT_EQ(DBMyProduct::CreateByProductId(2810)->my_level, 2);
    EXPECT_EQ(DBMyProduct::Create(creature->my_productid)->slot_info, "0");
    EXPECT_EQ(DBMyProduct::CreateByProductId(2812)->my_productid, 0);
}

TEST_F(CreatureTablesTest, UpdateLevelGrantsTheTopRowBonusAndFoodsAtLevelThree) {
    struct Case {
        int experience;
        int level;
        int coins;
        int bucks;
        const char* foods;
    };
    // The bonus belongs to the top level row and depends on experience, not on the level passed
    // in: 100 reaches that row and adds 50 coins and 4 bucks, 99 adds nothing, not even the 1 and
    // 1 of the lower row. Level 3 adds 110 foods to the 5 in stock.
    for (const Case& c : {Case{99, 2, 1800, 24, "5"}, Case{100, 3, 1850, 28, "115"}}) {
        SCOPED_TRACE(c.experience);
        // Both cases share one file, so the first case's player and foods have to be cleared
        // before the store is opened again.
        Exec(DataFile("scores.sqlite"), "DELETE FROM users; UPDATE resources SET amount = 5");
        engine::Singletons::ForgetAll();  // a new process
        OpenStore();
        // The wallet opens only once the player record is loaded; a new record has 1800
        // coins and 24 bucks.
        AppDelegate::sharedManager().LoadUserInfo(false);
        const auto user = AppDelegate::sharedManager().userInfo;
        user->experience = c.experience;
        user->UpdateLevel(c.level, true);
        // Reads the player anew by key, which shows that UpdateLevel has stored the bonus and not
        // just changed the record in memory.
        const auto stored = DBUserInfo::Create(user->uid);
        EXPECT_EQ(stored->level, c.level);
        EXPECT_EQ(stored->coins, c.coins);
        EXPECT_EQ(stored->bucks, c.bucks);
        EXPECT_EQ(Query(DataFile("scores.sqlite"), "SELECT amount FROM resources WHERE resid = 2"), c.foods);
    }
}

}  // namespace
