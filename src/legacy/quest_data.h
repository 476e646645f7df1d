#pragma once
// A quest of the catalogue with the player's progress in it: one status per step, 0 open,
// 1 reached and waiting to be claimed, 2 claimed.
#include <cstdint>
#include <memory>
#include <vector>

class DBQuestInfo;
class DBMyQuest;

class QuestData {
  public:
    static constexpr std::int32_t StatusOpen = 0;
    static constexpr std::int32_t StatusReached = 1;
    static constexpr std::int32_t StatusClaimed = 2;

    std::shared_ptr<DBQuestInfo> questInfo;
    std::shared_ptr<DBMyQuest> myQuest;
    std::int32_t currentIndex = -1;  // the first open step
    std::vector<std::int32_t> questSteps;
    std::vector<std::int32_t> currentStatus;
    std::vector<std::int32_t> questRewards;

    static std::shared_ptr<QuestData> Create();
    bool Init();
    // The player quest with that key and its catalogue quest; none when either is missing.
    // The status text is rewritten to one status per step when it differs. Throws
    // LegacyDataError, before writing anything, when a step, reward or status is no number.
    static std::shared_ptr<QuestData> Create(std::int32_t my_quest_id);

    // Opens steps the player's count has reached; writes the status text if it changed.
    void UpdateQuestStatus();
    // Claims the first reached step; writes the status text if it changed.
    void UpdateQuestStatusFinal();
    // The first reached step, else -1.
    std::int32_t GetCurrentClaimIndex() const;

    // Counts `amount` (when positive) towards every loaded quest of that type, for the
    // battle quest types 103 to 107 only. `productId` is not used.
    static void CheckQuestCompletion(std::int32_t questType, std::int32_t amount, std::int32_t productId);
    // A player row for the catalogue quest: count 0, status "0". Returns its key. Throws
    // LegacyDataError for a quest the catalogue lacks.
    static std::int32_t CreateQuestInDatabase(std::int32_t questId);
    // Rebuilds AppDelegate::allQuestData: every catalogue quest with its player row,
    // created where missing.
    static void ReloadQuestData();

  private:
    void WriteStatusIfChanged();
};
