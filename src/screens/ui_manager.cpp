#include "screens/ui_manager.h"

#include <algorithm>

#include "chain/content_item.h"
#include "chain/idle_game_elevator_manager.h"
#include "chain/scroll_view_manager.h"
#include "chain/top_cell_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/constants.h"
#include "core/enums.h"
#include "core/play_statistics.h"
#include "core/screen_hooks.h"
#include "engine/application.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "engine/world.h"
#include "kit/panel_parts.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_off_line_earning.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_start.h"
#include "store/catalogue_version.h"
#include "store/database_manager.h"
#include "store/save_backups.h"

namespace {
// The panels this game opens: the upgrade panel up to the hundredfold reward, instant cash,
// free gems, the settings, the statistics, the quit and the reset confirmations.
bool IsOpenedPanel(int id) {
    return (id >= PanelNo(Panel::PanelLevelUp) && id <= PanelNo(Panel::Panel100x)) ||
           id == PanelNo(Panel::PanelInstantCash) || id == PanelNo(Panel::PanelGetFreeGemPopup) ||
           id == PanelNo(Panel::PanelSettings) || id == PanelNo(Panel::PanelStatistics) ||
           id == PanelNo(Panel::PanelQuit) || id == PanelNo(Panel::PanelReset);
}

// Line breaks between words, so that a long message fits the alert's window.
std::string Wrapped(const std::string& text, std::size_t width) {
    // Fills each line greedily; the + 1 is the space before the word. With width 10, "save file
    // not found" has 9 characters after "file", and 9 + 1 + 3 is over 10, so it becomes "save
    // file" and "not found". A word longer than the width is kept whole on its own line.
    std::string out;
    std::size_t line = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t to = text.find(' ', from);
        if (to == std::string::npos) to = text.size();
        const std::size_t word = to - from;
        if (line > 0 && line + 1 + word > width) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out.append(text, from, word);
        line += word;
        from = to + 1;
    }
    return out;
}

constexpr std::size_t kAlertLineWidth = 44;
constexpr float kAlertFontSize = 28;

}  // namespace

void UIManager::Awake() {
    if (!instance) instance = this;
}

void UIManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIManager::Start() {
    AppDelegate::sharedManager().LoadUserInfo(CanReplaceDBFile());
    PlayStatistics::NoteStart(AppDelegate::GetTime());
    // Play time is counted from here; left at 0, the first count would include all the clock time
    // before this start.
    playedUntil_ = GetWorld()->Clock().Time();
    if (auto* floors = ScrollViewManager::SharedManager()) floors->Init();
    if (auto* top = TopCellManager::SharedManager()) top->Init();
    UpdateResourceText();
    // Reads the old stamp, so it has to run before UpdateSpentTime writes a new one. That
    // coroutine waits 15 seconds before its first stamp.
    CallOfflineEarning();
    StartCoroutine(UpdateSpentTime(), "UpdateSpentTime");
    StartCoroutine(BackUpEveryHour(), "BackUpEveryHour");
}

engine::Task UIManager::UpdateSpentTime() {
    for (;;) {
        co_await Constants::fifteenSec;
        AppDelegate::SetSpentTime();
        CountPlayTime();
    }
}

engine::Task UIManager::BackUpEveryHour() {
    for (;;) {
        co_await engine::WaitSeconds{BackupInterval};
        BackUp();
    }
}

// Adds only the stretch since the last call, so extra calls do not count twice: counts at 100, 107
// and 115 seconds add 7 and then 8.
void UIManager::CountPlayTime() {
    const double now = GetWorld()->Clock().Time();
    PlayStatistics::AddTimePlayed(now - playedUntil_);
    playedUntil_ = now;
    PlayStatistics::Flush();
}

void UIManager::BackUp() {
    const auto& db = DatabaseManager::Instance;
    // The backup is taken from the open document, so nothing is written before it is opened or
    // after GameSave has closed it.
    if (!db || !db->databaseDocument || !db->databaseDocument->IsOpen()) return;
    SaveBackups(engine::Application::DataPath()).TryWrite(*db->databaseDocument, engine::Prefs::Store().File());
}

bool UIManager::CanReplaceDBFile() { return CatalogueVersion::CanReplaceDBFile(engine::Application::Version()); }

void UIManager::UpdateResourceText() {
    if (auto* bar = PanelHomeResources::SharedManager()) bar->UpdateResourceBar();
}

void UIManager::RefreshAmounts() {
    UpdateResourceText();
    if (auto* floors = ScrollViewManager::SharedManager())
        for (ContentItem* floor : floors->myContents) floor->ShowAmounts();
    if (auto* top = TopCellManager::SharedManager()) top->ShowAmounts();
    if (auto* elevator = IdleGameElevatorManager::SharedManager()) elevator->ShowAmount();
    if (auto* menu = PanelStart::SharedManager()) {
        menu->UpdateLevelUpStorageButton();
        menu->UpdateLevelUpWarehouseButton();
    }
}

void UIManager::ShowNotice(const std::string& text) {
    // A line for each sentence.
    std::string lines = text;
    for (std::size_t at = lines.find(". "); at != std::string::npos; at = lines.find(". ", at + 2))
        lines[at + 1] = '\n';
    OpenInTurn(PanelNo(Panel::PanelAlert), [lines](engine::Node& alert) {
        if (auto* label = AlertParts::LblText.In(alert)) label->text = lines;
    });
}

bool UIManager::Showing() const {
    if (UiCanvas)
        for (const auto& panel : UiCanvas->Children())
            if (panel_parts::Showing(*panel)) return true;
    engine::World* world = GetWorld();
    if (!world) return false;
    const auto& roots = world->Root().Children();
    return std::any_of(roots.begin(), roots.end(),
                       [](const auto& node) { return panel_parts::CoversTheScreen(*node); });
}

bool UIManager::Busy() const { return !waiting_.empty() || Showing(); }

void UIManager::OpenInTurn(int PanelId, std::function<void(engine::Node&)> fill) {
    const bool first = waiting_.empty();
    waiting_.push_back({PanelId, std::move(fill)});
    if (first) StartCoroutine(OpenTheWaiting(), "OpenTheWaiting");
}

engine::Task UIManager::OpenTheWaiting() {
    while (!waiting_.empty()) {
        // Looks now first: nothing showing, the panel opens in the same frame.
        while (Showing()) co_await engine::WaitSeconds{ScreenHooks::TurnPoll};
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        LoadStorePanel(next.panel);
        engine::Node* panel = Slot(next.panel);
        if (panel && next.fill) next.fill(*panel);
    }
}

engine::Node* UIManager::Slot(int PanelId) const {
    auto it = slots.find(PanelId);
    return it == slots.end() ? nullptr : it->second.Get();
}

void UIManager::LoadStorePanel(int PanelId) {
    if (!IsOpenedPanel(PanelId) || !UiCanvas) return;
    // This panel is kept at one copy: while one lives, its first child is shown again instead of a
    // second copy being made.
    if (PanelId == PanelNo(Panel::Panel100x)) {
        if (engine::Node* open = Slot(PanelId)) {
            if (!open->Children().empty()) open->Children().front()->SetActive(true);
            return;
        }
    }
    auto templ = panelTemplates.find(PanelId);
    if (templ == panelTemplates.end() || !templ->second) return;
    engine::Node& panel = GetWorld()->Instantiate(*templ->second, UiCanvas);
    panel.SetActive(true);
    // The newest copy takes over the slot. An older one that is still open stays on screen but can
    // no longer be reached by number.
    slots[PanelId] = engine::Weak<engine::Node>(&panel);
}

void UIManager::ShowAlert(const std::string& text) {
    constexpr int alert = PanelNo(Panel::PanelAlert);
    if (!Slot(alert)) LoadStorePanel(alert);
    engine::Node* panel = Slot(alert);
    if (auto* label = panel ? AlertParts::LblText.In(*panel) : nullptr) {
        label->text = Wrapped(text, kAlertLineWidth);
        label->fontSize = kAlertFontSize;
    }
}

void UIManager::CallOfflineEarning() {
    // A clock set back before the stamp pays nothing, and the stamp starts over from now
    // so that time is not paid later either.
    if (engine::Prefs::GetInt(Constants::tagOfflineEarning, 0) > AppDelegate::GetTime()) AppDelegate::SetSpentTime();
    auto& hub = AppDelegate::sharedManager();
    if (hub.tutorialIndex <= hub.tutorialEndIndex ||
        ClickerCalculation::isNumberZero(PanelOffLineEarning::SetOfflineEarning()))
        return;
    // Only this opening pays: the time away is what the chain did not deliver.
    OpenInTurn(PanelNo(Panel::PanelOfflineEarning), [](engine::Node& panel) {
        if (auto* offline = panel.GetComponent<PanelOffLineEarning>()) offline->onReturn = true;
    });
}

void UIManager::OnApplicationQuit() { GameSave(); }

void UIManager::SaveProgress() {
    if (auto* floors = ScrollViewManager::SharedManager()) floors->SaveAllData();
    if (auto* top = TopCellManager::SharedManager()) top->SaveData();
}

void UIManager::GameSave() {
    StopCoroutine("UpdateSpentTime");
    StopCoroutine("BackUpEveryHour");
    // What is on its way is kept: the elevator's load in the storage, the creatures' in
    // their boxes (a kill still loses it).
    if (auto* elevator = IdleGameElevatorManager::SharedManager()) elevator->PourLoadIntoStorage();
    if (auto* floors = ScrollViewManager::SharedManager()) floors->PutCarriedLoadsInBoxes();
    // The time played up to now is produced: a restart pays only the time away.
    AppDelegate::SetSpentTime();
    SaveProgress();
    CountPlayTime();
    // The preference file takes what the journal kept while the progress file can drop it.
    if (auto* preferences = engine::Prefs::Installed()) preferences->Flush();
    // After the last writes, so the backup is the save as it is left.
    BackUp();
    if (auto& db = DatabaseManager::Instance) {
        if (db->databaseBinary) db->databaseBinary->Close();
        if (db->databaseDocument) db->databaseDocument->Close();
    }
}
