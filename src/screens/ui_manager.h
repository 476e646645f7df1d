#pragma once
// The playfield's screen manager: runs the start-up of the playfield, opens every panel by
// number, stamps the time every 15 seconds and saves when the app quits.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/behaviour.h"
#include "engine/lifetime.h"
#include "engine/math.h"

class UIManager final : public engine::Behaviour {
  public:
    static UIManager* SharedManager() { return instance; }

    engine::Node* UiCanvas = nullptr;                   // panels are created under it
    std::map<int, const engine::Node*> panelTemplates;  // by panel number
    engine::Vec2 coinCashEndPos{};                      // the cash counter

    void LoadStorePanel(int PanelId);
    // The alert panel with `text` in place of its usual message; an open one takes it.
    void ShowAlert(const std::string& text);
    // The copy opened last for that panel number, if it still lives.
    engine::Node* Slot(int PanelId) const;

    void UpdateResourceText();
    // Every amount on the playfield written again, in the player's number notation.
    void RefreshAmounts();
    // A message for the player in the alert panel, lines apart at each sentence; in its turn.
    void ShowNotice(const std::string& text);
    // Opens a panel the game shows by itself (the offline summary, a notice) once nothing is
    // showing, one at a time in the order asked; `fill` writes into the copy as it opens. A
    // panel the player opens, from the playfield or from inside another, opens at once, above.
    void OpenInTurn(int PanelId, std::function<void(engine::Node&)> fill = {});
    // A panel or an overlay shows, or one waits its turn.
    bool Busy() const;
    bool CanReplaceDBFile();
    void CallOfflineEarning();
    void GameSave();
    // The amounts the quit save writes (floor boxes, storage, cart), without quitting.
    void SaveProgress();
    // Adds the game time since the last count to the time played, and writes the statistics.
    void CountPlayTime();
    // A backup of the save into the data folder's backups, as at quit.
    void BackUp();
    static constexpr double BackupInterval = 3600;  // seconds of play between backups

    // A world that ends frees its objects without OnDestroy.
    ~UIManager() override { OnDestroy(); }
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    engine::Task UpdateSpentTime();
    engine::Task BackUpEveryHour();
    engine::Task OpenTheWaiting();
    bool Showing() const;
    struct Waiting {
        int panel;
        std::function<void(engine::Node&)> fill;
    };
    std::deque<Waiting> waiting_;
    double playedUntil_ = 0;
    std::map<int, engine::Weak<engine::Node>> slots;
    static inline UIManager* instance = nullptr;
};
