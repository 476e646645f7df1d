/*
 * Turns a catalogue quest and the player's row into parallel lists of targets, statuses and
 * rewards, one entry per step. A battle event enters through CheckQuestCompletion, which raises
 * the count of the loaded quests of that type and lets UpdateQuestStatus mark the steps reached;
 * UpdateQuestStatusFinal then claims them one by one. The row's status text is the stored form of
 * the status list and is brought in line after each change. Events count only towards quests
 * already in the hub's list, so ReloadQuestData has to run first.
 */
#include "legacy/quest_data.h"

#include <algorithm>
#include <string>

#include "core/app_delegate.h"
#include "core/legacy_enums.h"
#include "core/log.h"
#include "engine/log.h"
#include "legacy/legacy_data_error.h"
#include "legacy/legacy_numbers.h"
#include "store/my_quest.h"
#include "store/quest_info.h"

namespace {

// Stands in when the first step has no reward written; a later step without one repeats the reward
// of the step before it.
constexpr std::int32_t kRewardWithoutText = 10;

// Writes the form that Create parses: statuses 2, 1, 0 become "2;1;0", and an empty list becomes
// an empty text.
std::string StatusText(const std::vector<std::int32_t>& statuses) {
    std::string text;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (i > 0) text += ';';
        text += std::to_string(statuses[i]);
    }
    return text;
}

std::int32_t FirstIndexOf(const std::vector<std::int32_t>& statuses, std::int32_t status) {
    const auto it = std::find(statuses.begin(), statuses.end(), status);
    return it == statuses.end() ? -1 : static_cast<std::int32_t>(it - statuses.begin());
}

// This is a range check, so it relies on the enum keeping the battle types together between these
// two values.
bool IsBattleQuestType(std::int32_t type) {
    return type >= static_cast<std::int32_t>(QuestType::BrawlModeKillBot) &&
           type <= static_cast<std::int32_t>(QuestType::SniperLevelComplete);
}

}  // namespace

std::shared_ptr<QuestData> QuestData::Create() { return std::make_shared<QuestData>(); }

bool QuestData::Init() { return true; }

std::shared_ptr<QuestData> QuestData::Create(std::int32_t my_quest_id) {
    // The flag chooses the key: true looks the row up by the player's my_quest_id, while
    // ReloadQuestData passes false to look it up by the catalogue quest_id.
    auto myQuest = DBMyQuest::Create(my_quest_id, true);
    if (myQuest->my_quest_id == 0) return nullptr;
    auto questInfo = DBQuestInfo::GetQuestInfo(myQuest->quest_id);
    if (questInfo->quest_id == 0) return nullptr;

    const std::string quest = "quest_info row " + std::to_string(questInfo->quest_id);
    const std::string player = "my_quest row " + std::to_string(myQuest->my_quest_id);
    const auto steps = legacy::ParseNumberList(questInfo->quest_step.value_or(""), ";", quest + ": quest_step");
    const auto rewards = legacy::ParseNumberList(questInfo->quest_reward.value_or(""), ";", quest + ": quest_reward");
    const auto statuses = legacy::ParseNumberList(myQuest->quest_status.value_or(""), ";", player + ": quest_status");
    for (std::int32_t status : statuses)
        if (status < StatusOpen || status > StatusClaimed)
            throw LegacyDataError(player + ": quest_status '" + myQuest->quest_status.value_or("") + "' holds " +
                                  std::to_string(status) + ", which is no quest status");

    auto data = Create();
    data->questInfo = std::move(questInfo);
    data->myQuest = std::move(myQuest);
    // The step list sets the length, and surplus statuses or rewards are dropped. Steps "5;10;20"
    // with statuses "2" and rewards "50;60" give statuses 2, 0, 0, rewards 50, 60, 60 and
    // currentIndex 1.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        data->questSteps.push_back(steps[i]);
        const std::int32_t status = i < statuses.size() ? statuses[i] : StatusOpen;
        data->currentStatus.push_back(status);
        if (data->currentIndex == -1 && status == StatusOpen) data->currentIndex = static_cast<std::int32_t>(i);
        const std::int32_t lastReward = data->questRewards.empty() ? kRewardWithoutText : data->questRewards.back();
        data->questRewards.push_back(i < rewards.size() ? rewards[i] : lastReward);
    }
    // A new row holds just "0", so this is where a quest of three steps gets its "0;0;0".
    data->WriteStatusIfChanged();
    return data;
}

void QuestData::WriteStatusIfChanged() {
    const std::string text = StatusText(currentStatus);
    if (myQuest->quest_status == text) return;
    myQuest->quest_status = text;
    myQuest->UpdateDatabase();
}

// Tests open steps only, so a reached or claimed step is never moved back. With steps 5, 10, 20
// all open and a count of 12, the statuses become 1, 1, 0 and currentIndex 2.
void QuestData::UpdateQuestStatus() {
    currentIndex = -1;
    for (std::size_t i = 0; i < questSteps.size(); ++i) {
        if (currentStatus[i] != StatusOpen) continue;
        if (myQuest->quest_current_step >= questSteps[i])
            currentStatus[i] = StatusReached;
        else if (currentIndex == -1)
            currentIndex = static_cast<std::int32_t>(i);
    }
    WriteStatusIfChanged();
}

// One call claims one step: statuses 1, 1, 0 become 2, 1, 0, and a second call is needed for the
// next. When no step is reached the statuses stay as they are.
void QuestData::UpdateQuestStatusFinal() {
    const std::int32_t reached = FirstIndexOf(currentStatus, StatusReached);
    if (reached >= 0) currentStatus[static_cast<std::size_t>(reached)] = StatusClaimed;
    currentIndex = FirstIndexOf(currentStatus, StatusOpen);
    WriteStatusIfChanged();
}

std::int32_t QuestData::GetCurrentClaimIndex() const { return FirstIndexOf(currentStatus, StatusReached); }

void QuestData::CheckQuestCompletion(std::int32_t questType, std::int32_t amount, std::int32_t /*productId*/) {
    if (!IsBattleQuestType(questType)) return;
    // The switch only logs; the counting below is the same for each battle type.
    switch (static_cast<QuestType>(questType)) {
        case QuestType::BrawlModeKillBot: engine::Debug::Log("brawl mode kill bot"); break;
        case QuestType::Score: engine::Debug::Log("brawl mode score"); break;
        case QuestType::BrawlLevelComplete: engine::Debug::Log("brawl mode level done"); break;
        default: break;
    }
    // A count never goes back, and a step the player has reached stays reached.
    if (amount <= 0) return;
    for (const auto& quest : AppDelegate::sharedManager().allQuestData) {
        if (quest->questInfo->quest_type != questType) continue;
        quest->myQuest->quest_current_step = legacy::SaturatingAdd(quest->myQuest->quest_current_step, amount);
        Log::L("Before :" + std::to_string(quest->myQuest->quest_current_step));
        // The count is saved here because UpdateQuestStatus writes the row only when a step
        // changes its status.
        quest->myQuest->UpdateDatabase();
        quest->UpdateQuestStatus();
    }
}

std::int32_t QuestData::CreateQuestInDatabase(std::int32_t questId) {
    const auto questInfo = DBQuestInfo::GetQuestInfo(questId);
    if (questInfo->quest_id == 0) throw LegacyDataError("quest_info has no quest " + std::to_string(questId));
    auto row = DBMyQuest::Create();
    row->SetDefaultValue();
    row->quest_id = questInfo->quest_id;
    row->quest_current_step = 0;
    row->quest_status = std::string("0");
    row->InsertIntoDatabase();
    // The key is read after the insert, which is what gives the row its my_quest_id.
    return row->my_quest_id;
}

void QuestData::ReloadQuestData() {
    // Built aside, so a failing quest leaves the list as it was.
    std::vector<std::shared_ptr<QuestData>> quests;
    for (const auto& info : DBQuestInfo::GetAllQuestInfo()) {
        std::int32_t key = DBMyQuest::Create(info->quest_id, false)->my_quest_id;
        // Key 0 means the player has no row for this quest yet. Rows created here are not undone
        // when a later quest throws; the next reload finds them by quest_id.
        if (key == 0) key = CreateQuestInDatabase(info->quest_id);
        if (auto quest = Create(key)) quests.push_back(std::move(quest));
    }
    AppDelegate::sharedManager().allQuestData = std::move(quests);
}
