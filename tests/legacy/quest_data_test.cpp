/*
 * Checks how a quest's steps, rewards and per-step statuses are read, moved on and stored. A
 * status is 0 for an open step, 1 for one reached and 2 for one claimed. Create brings the stored
 * text to one status per step, UpdateQuestStatus marks the steps the count has reached, and
 * UpdateQuestStatusFinal claims one of them. ReloadQuestData gives the catalogue quests their
 * player rows and fills the shared list, which CheckQuestCompletion needs before it can count
 * anything.
 */
#include "legacy/quest_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "engine/log.h"
#include "legacy/legacy_data_error.h"
#include "legacy_fixture.h"
#include "store/my_quest.h"
#include "store/quest_info.h"

namespace {

using Statuses = std::vector<std::int32_t>;

class QuestDataTest : public legacytest::LegacyTest {
  protected:
    void SetUp() override {
        LegacyTest::SetUp();
        PackageAndOpen();
    }
    // A player row for a catalogue quest, written behind the store's back; its key.
    int PlayerQuest(int questId, int count, const std::string& status) const {
        // The status goes into the SQL as it is, so callers pass a literal with its own quotes,
        // such as "'0'", or a bare NULL.
        Exec("INSERT INTO my_quest (quest_id, quest_current_step, quest_status) VALUES (" + std::to_string(questId) +
             ", " + std::to_string(count) + ", " + status + ")");
        // The row just added is taken to be the one with the highest key.
        return std::stoi(Query("SELECT max(my_quest_id) FROM my_quest"));
    }
    std::string StoredStatus(int key) const {
        return Query("SELECT quest_status FROM my_quest WHERE my_quest_id = " + std::to_string(key));
    }
    static std::vector<int> LoadedQuestIds() {
        std::vector<int> ids;
        for (const auto& quest : AppDelegate::sharedManager().allQuestData) ids.push_back(quest->questInfo->quest_id);
        return ids;
    }
};

// Quest 1 has the steps 2, 5 and 9. Each case loads the stored row, counts it up
// (UpdateQuestStatus) and claims once (UpdateQuestStatusFinal).
TEST_F(QuestDataTest, StatusWalk) {
    // In "two steps reached" a count of 5 covers the steps 2 and 5 but not 9, giving 1;1;0.
    // currentIndex is the first status 0, here 2, and the claim index the first status 1, here 0;
    // each is -1 when there is none. The claim then gives 2;1;0. Short texts are filled up with 0
    // and long ones cut to the three steps.
    const struct {
        const char* name;
        const char* stored;  // SQL literal
        int count;
        Statuses loaded;
        int loadedIndex;
        Statuses counted;
        int countedIndex, claimIndex;
        Statuses claimed;
        int claimedIndex;
    } cases[] = {
        {"new quest", "'0'", 0, {0, 0, 0}, 0, {0, 0, 0}, 0, -1, {0, 0, 0}, 0},
        {"two steps reached", "'0'", 5, {0, 0, 0}, 0, {1, 1, 0}, 2, 0, {2, 1, 0}, 2},
        {"last step reached", "'2;1;0'", 9, {2, 1, 0}, 2, {2, 1, 1}, -1, 1, {2, 2, 1}, -1},
        {"all claimed", "'2;2;2'", 9, {2, 2, 2}, -1, {2, 2, 2}, -1, -1, {2, 2, 2}, -1},
        {"longer status text", "'1;0;0;2'", 0, {1, 0, 0}, 1, {1, 0, 0}, 1, 0, {2, 0, 0}, 1},
        {"no status text", "NULL", 2, {0, 0, 0}, 0, {1, 0, 0}, 1, 0, {2, 0, 0}, 1},
        {"claimed ahead of an open step", "'0;2'", 9, {0, 2, 0}, 0, {1, 2, 1}, -1, 0, {2, 2, 1}, -1},
    };
    // Joins statuses the way the column stores them, for example 2;1;0.
    auto text = [](const Statuses& s) {
        std::string t;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (i > 0) t += ';';
            t += std::to_string(s[i]);
        }
        return t;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int key = PlayerQuest(1, c.count, c.stored);
        const auto quest = QuestData::Create(key);
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(quest->questSteps, (Statuses{2, 5, 9}));
        EXPECT_EQ(quest->currentStatus, c.loaded);
        EXPECT_EQ(quest->currentIndex, c.loadedIndex);
        EXPECT_EQ(StoredStatus(key), text(c.loaded)) << "one status per step, written at load";

        quest->UpdateQuestStatus();
        EXPECT_EQ(quest->currentStatus, c.counted);
        EXPECT_EQ(quest->currentIndex, c.countedIndex);
        EXPECT_EQ(quest->GetCurrentClaimIndex(), c.claimIndex);
        EXPECT_EQ(StoredStatus(key), text(c.counted));

        // One call claims one step: 2;1;1 becomes 2;2;1, and the last step waits for another call.
        quest->UpdateQuestStatusFinal();
        EXPECT_EQ(quest->currentStatus, c.claimed);
        EXPECT_EQ(quest->currentIndex, c.claimedIndex);
        EXPECT_EQ(StoredStatus(key), text(c.claimed));
        EXPECT_EQ(QuestData::Create(key)->currentStatus, c.claimed) << "read back from the file";
    }
}

TEST_F(QuestDataTest, EveryStepHasARewardTheLastOneRepeating) {
    // Three steps share the reward text '10;20', so the third step takes the 20 again.
    EXPECT_EQ(QuestData::Create(PlayerQuest(1, 0, "'0'"))->questRewards, (Statuses{10, 20, 20}));
    EXPECT_EQ(QuestData::Create(PlayerQuest(2, 0, "'0'"))->questRewards, (Statuses{10})) << "no reward text";
    EXPECT_EQ(QuestData::Create(PlayerQuest(3, 0, "'0'"))->questRewards, (Statuses{50}));
    EXPECT_EQ(QuestData::Create(PlayerQuest(99, 0, "'0'")), nullptr) << "not in the catalogue";
    EXPECT_EQ(QuestData::Create(77), nullptr);
}

TEST_F(QuestDataTest, ATextThatIsNoNumberListIsAnErrorAndLeavesTheRow) {
    // Quest 5 has a bad step text. Quest 6 has good steps and a bad reward, so its loading fails
    // later.
    ExecCatalogue(
        "INSERT INTO quest_info (quest_id, quest_type, quest_step, quest_reward) VALUES "
        "(5, 103, '2;x', '1'), (6, 103, '2;4', '5;ten')");
    const struct {
        // The fragment must appear in the error text, which has to show the offending value and,
        // for catalogue errors, the row and column too.
        int questId;
        const char* stored;
        const char* fragment;
    } cases[] = {
        {5, "'0'", "quest_info row 5: quest_step '2;x'"},
        {6, "'0'", "quest_info row 6: quest_reward '5;ten'"},
        {1, "'open'", "quest_status 'open'"},
        {1, "'1;7'", "holds 7, which is no quest status"},
        {1, "'1;-1'", "holds -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        const int key = PlayerQuest(c.questId, 0, c.stored);
        // A successful load rewrites the status, so '0' would become 0;0 for the two steps of
        // quest 6. The text kept here shows that a failed load wrote nothing.
        const std::string before = StoredStatus(key);
        try {
            QuestData::Create(key);
            ADD_FAILURE() << "no error";
        } catch (const LegacyDataError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
        EXPECT_EQ(StoredStatus(key), before);
    }
}

TEST_F(QuestDataTest, ReloadGivesEveryCatalogueQuestOnePlayerRow) {
    // This row exists before the reload, which has to keep it and add rows only for the other
    // three quests.
    const int kept = PlayerQuest(1, 5, "'1;1;0'");
    QuestData::ReloadQuestData();
    // Quests 3 and 2 are both level 1 with orders 1 and 2, then come quest 1 at level 2 and quest
    // 4 at level 3.
    EXPECT_EQ(LoadedQuestIds(), (std::vector<int>{3, 2, 1, 4})) << "by level, then order";
    EXPECT_EQ(Count("my_quest"), 4);
    EXPECT_EQ(AppDelegate::sharedManager().allQuestData[2]->myQuest->my_quest_id, kept);
    EXPECT_EQ(Query("SELECT quest_current_step || ' ' || quest_status || ' ' || c1 FROM my_quest WHERE quest_id = 4"),
              "0 0 0");

    // A second reload finds a row for each quest and must add none.
    QuestData::ReloadQuestData();
    EXPECT_EQ(LoadedQuestIds(), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(Count("my_quest"), 4);
    EXPECT_THROW(QuestData::CreateQuestInDatabase(99), LegacyDataError);
    EXPECT_EQ(Count("my_quest"), 4);
}

TEST_F(QuestDataTest, BattleCountsReachTheLoadedQuestsOfTheirType) {
    QuestData::ReloadQuestData();
    // The indexes below are positions in this list, not quest ids: quest 1 is at 2 and quest 4 at
    // 3.
    const auto& quests = AppDelegate::sharedManager().allQuestData;  // quest ids 3, 2, 1, 4
    auto count = [&](int i) { return quests[i]->myQuest->quest_current_step; };
    engine::LogCapture log;

    // Both quests of type 103 get the 3: quest 1 passes its step 2 but not 5, and quest 4 reaches
    // its single step 3.
    QuestData::CheckQuestCompletion(103, 3, 2801);
    EXPECT_EQ(count(2), 3);
    EXPECT_EQ(quests[2]->currentStatus, (Statuses{1, 0, 0}));
    EXPECT_EQ(count(3), 3);
    EXPECT_EQ(quests[3]->currentStatus, (Statuses{1}));
    EXPECT_EQ(count(0), 0) << "another type";
    EXPECT_TRUE(log.Contains("brawl mode kill bot"));
    EXPECT_EQ(Query("SELECT quest_current_step || ' ' || quest_status FROM my_quest WHERE quest_id = 1"), "3 1;0;0");

    QuestData::CheckQuestCompletion(104, 4, 0);
    EXPECT_EQ(quests[0]->currentStatus, (Statuses{1}));
    EXPECT_TRUE(log.Contains("brawl mode score"));
    // No catalogue quest has type 106, yet the call is still logged.
    QuestData::CheckQuestCompletion(106, 1, 0);
    EXPECT_TRUE(log.Contains("brawl mode level done"));

    // Quest 2 is of type 108 and needs only 1, so its count staying 0 shows the type is skipped.
    QuestData::CheckQuestCompletion(108, 5, 0);  // not a battle quest type: ignored
    QuestData::CheckQuestCompletion(102, 5, 0);
    EXPECT_EQ(count(1), 0);
    QuestData::CheckQuestCompletion(103, -2, 0);  // a count never goes back
    EXPECT_EQ(count(2), 3);
    // Quest 1 already stands at 3, so adding the largest int would overflow. The count stops at
    // the maximum, which reaches all three steps at once.
    QuestData::CheckQuestCompletion(103, std::numeric_limits<std::int32_t>::max(), 0);
    EXPECT_EQ(count(2), std::numeric_limits<std::int32_t>::max()) << "held, not wrapped";
    EXPECT_EQ(quests[2]->currentStatus, (Statuses{1, 1, 1}));
}

}  // namespace
