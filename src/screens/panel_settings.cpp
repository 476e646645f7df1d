/*
 * Runs the settings panel: Start wires the widgets, each choice is stored in PlayerSettings, and
 * Refresh then redraws captions, slider and highlights from what is stored. Three pages share the
 * window and ShowPage switches between them. Import and a backup's restore both lead to
 * AskToReplace, which reads the file, describes it beside the running game and keeps its path in
 * pending_. Only ConfirmReplace hands that path on to SaveActions. The outcome of saving and
 * loading is told in the status label.
 */
#include "screens/panel_settings.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/enums.h"
#include "core/number_notation.h"
#include "engine/application.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "screens/local_time_text.h"
#include "screens/panel_parts/settings.h"
#include "screens/save_actions.h"
#include "screens/ui_manager.h"
#include "store/database_manager.h"
#include "store/save_backups.h"
#include "store/save_file.h"
#include "store/save_folder.h"
#include "store/save_summary.h"

namespace {

using P = SettingsParts;

// Pairs each button with the value it stands for. Start wires from this table and Refresh
// highlights from it, so a line added here gets both.
const std::pair<panel_parts::Button, NumberNotation> kNotations[] = {
    {P::BtnSuffixes, NumberNotation::Suffixes},
    {P::BtnScientific, NumberNotation::Scientific},
    {P::BtnEngineering, NumberNotation::Engineering},
};
const std::pair<panel_parts::Button, int> kTextSizes[] = {
    {P::BtnText100, 100}, {P::BtnText125, 125}, {P::BtnText150, 150}};

// The volume goes in steps a slide can hit.
constexpr int kVolumeStep = 5;

const engine::Color kChosen = engine::Color::FromBytes(255, 255, 255, 255);
const engine::Color kNotChosen = engine::Color::FromBytes(130, 130, 140, 255);

void Mark(const engine::Node& root, const panel_parts::Button& button, bool chosen) {
    if (auto* b = button.In(root)) b->tint = chosen ? kChosen : kNotChosen;
}

void Caption(const engine::Node& root, const panel_parts::Button& button, const char* text) {
    if (engine::Node* node = button.NodeIn(root))
        if (auto* label = node->GetComponentInChildren<engine::Label>()) label->text = text;
}

std::filesystem::path SaveFile() { return engine::Application::DataPath() / PanelSettings::SaveFileName; }

// A save file's message names it by its whole path; the panel has room for its name.
std::string Named(std::string message) {
    const std::string path = SaveFile().string();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // A message that begins otherwise is returned unchanged.
    if (message.rfind(path, 0) == 0) message.replace(0, path.size(), PanelSettings::SaveFileName);
    return message;
}

// "4.97M cash, 3 floors, 2027-01-03 11:02": what a player tells two saves apart by.
std::string Described(const SaveSummary& save) {
    return ShowAmount(save.cash) + " cash, " + std::to_string(save.floors) +
           (save.floors == 1 ? " floor, " : " floors, ") + LocalDateTimeText(save.created);
}

// The running game as it would be written now.
SaveContent RunningSave() {
    // Without this call the capture would lack the progress that the running game has not yet
    // handed over.
    if (auto* ui = UIManager::SharedManager()) ui->SaveProgress();
    return save_folder::Capture(DatabaseManager::Document(), engine::Prefs::Store().File());
}

// The nodes that make up the settings page. The title and the close buttons are left out, so
// switching pages does not touch them. The statistics button sits directly in the window and not
// in a group, so its path is wrapped as a Node to fit the array.
const panel_parts::Node kSettingsPage[] = {P::Sound,    P::Numbers, P::Motion,
                                           P::TextSize, P::Save,    {P::BtnStatistics.path}};

}  // namespace

void PanelSettings::Start() {
    const engine::Node& root = GetNode();
    panel_parts::WireClose(*this, {P::BtnCross, P::BtnCrossBack});
    panel_parts::Wire(root, P::BtnSound, [this] { ToggleSound(); });
    if (auto* volume = P::SldVolume.In(root))
        volume->onChange = [this](float value) {
            // The slider gives a fraction of the full volume, rounded here to the nearest step:
            // 0.43 becomes 43 / 5 = 8.6, so 9 steps or 45 percent.
            ChooseVolume(static_cast<int>(std::lround(value * 100 / kVolumeStep)) * kVolumeStep);
        };
    panel_parts::Wire(root, P::BtnMotion, [this] { ToggleReducedMotion(); });
    // The init capture copies the value into the lambda: C++17 does not let a structured binding
    // be captured by name, and the handler outlives the loop.
    for (const auto& [name, notation] : kNotations)
        panel_parts::Wire(root, name, [this, notation = notation] { ChooseNotation(notation); });
    for (const auto& [name, percent] : kTextSizes)
        panel_parts::Wire(root, name, [this, percent = percent] { ChooseTextSize(percent); });
    panel_parts::Wire(root, P::BtnExport, [this] { ExportSave(); });
    panel_parts::Wire(root, P::BtnImport, [this] { ImportSave(); });
    panel_parts::Wire(root, P::BtnBackups, [this] { ShowBackups(); });
    panel_parts::Wire(root, P::BtnBackupsReturn, [this] { ShowSettings(); });
    panel_parts::Wire(root, P::BtnReplace, [this] { ConfirmReplace(); });
    panel_parts::Wire(root, P::BtnKeep, [this] { ShowSettings(); });
    // The rows are wired once, before any backup is listed. Each handler keeps a row number and
    // not a file; RestoreBackup looks the number up in backups_ at the press, so a new listing
    // needs no new wiring.
    for (int n = 0; n < static_cast<int>(SaveBackups::Kept); ++n)
        if (engine::Node* row = root.Find(P::Backup.At(n)))
            panel_parts::Wire(*row, SettingsBackupParts::BtnRestore, [this, n] { RestoreBackup(n); });
    panel_parts::Wire(root, P::BtnStatistics, [] {
        if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(PanelNo(Panel::PanelStatistics));
    });
    if (auto* file = P::LblSaveFile.In(root)) file->text = std::string("Save file: ") + SaveFileName;
    Refresh();
}

// The values are read back from PlayerSettings and not taken from the caller, so the panel shows
// what is stored. A volume of 45 sets slider and fill to 0.45 and the label to 45%.
void PanelSettings::Refresh() {
    const engine::Node& root = GetNode();
    Caption(root, P::BtnSound, PlayerSettings::SoundOn() ? "On" : "Off");
    const int volume = PlayerSettings::SoundVolumePercent();
    if (auto* slider = P::SldVolume.In(root)) slider->SetValue(static_cast<float>(volume) / 100);
    if (auto* fill = P::ImgVolumeFill.In(root)) fill->fillAmount = static_cast<float>(volume) / 100;
    if (auto* label = P::LblVolume.In(root)) label->text = std::to_string(volume) + "%";
    Caption(root, P::BtnMotion, PlayerSettings::ReducedMotion() ? "On" : "Off");
    for (const auto& [name, notation] : kNotations) Mark(root, name, PlayerSettings::Notation() == notation);
    for (const auto& [name, percent] : kTextSizes) Mark(root, name, PlayerSettings::TextSizePercent() == percent);
}

void PanelSettings::ToggleSound() {
    PlayerSettings::SetSoundOn(!PlayerSettings::SoundOn());
    SoundManager::Play(&SoundManager::tapButton);
    Refresh();
}

void PanelSettings::ChooseVolume(int percent) {
    // Slider movements within one step arrive here with the same percent. Without this return each
    // of them would store the value, play the sound and redraw the panel.
    if (percent == PlayerSettings::SoundVolumePercent()) return;
    PlayerSettings::SetSoundVolumePercent(percent);
    SoundManager::Play(&SoundManager::tapButton);  // heard at the new volume
    Refresh();
}

void PanelSettings::ChooseNotation(NumberNotation notation) {
    PlayerSettings::SetNotation(notation);
    // Amounts already on show were written in the old notation, so they have to be written again
    // after the setting changes.
    if (auto* ui = UIManager::SharedManager()) ui->RefreshAmounts();
    Refresh();
}

void PanelSettings::ToggleReducedMotion() {
    PlayerSettings::SetReducedMotion(!PlayerSettings::ReducedMotion());
    Refresh();
}

void PanelSettings::ChooseTextSize(int percent) {
    PlayerSettings::SetTextSizePercent(percent);
    Refresh();
}

void PanelSettings::ExportSave() {
    try {
        // With what the quit save would add, so the file is the save as it stands now.
        if (auto* ui = UIManager::SharedManager()) ui->SaveProgress();
        save_file::Write(save_folder::Capture(DatabaseManager::Document(), engine::Prefs::Store().File()), SaveFile());
        Status(std::string("Saved to ") + SaveFileName);
    } catch (const std::exception& e) {
        Status(std::string("Not saved: ") + Named(e.what()));
    }
}

void PanelSettings::ImportSave() {
    // A browser page has the player pick the file first; the panel may be closed by then.
    const engine::Weak<PanelSettings> self(this);
    SaveActions::BringInThen(SaveFile(), [self] {
        // The handler holds only a weak reference, so a panel that is gone gives null here and the
        // brought file is left alone.
        if (PanelSettings* panel = self.Get()) panel->ImportBroughtFile();
    });
}

void PanelSettings::ImportBroughtFile() {
    try {
        // This read is only a check and its result is dropped; AskToReplace reads the file again
        // to describe it. A SaveFileError ends here, before the question is put.
        save_file::Read(SaveFile());
    } catch (const SaveFileError& e) {
        Status("Not imported: " + Named(e.what()));
        return;
    }
    AskToReplace(SaveFile(), std::string("Replace this game with ") + SaveFileName + "?");
}

void PanelSettings::ShowBackups() {
    const engine::Node& root = GetNode();
    backups_ = SaveBackups(engine::Application::DataPath()).NewestFirst();
    // Row n stands for backups_[n], so the list is cut to the number of rows that Start wires.
    if (backups_.size() > SaveBackups::Kept) backups_.resize(SaveBackups::Kept);
    if (auto* caption = P::LblBackups.In(root))
        caption->text = backups_.empty() ? "No backups yet" : "Backups, newest first";
    for (int n = 0; n < static_cast<int>(SaveBackups::Kept); ++n) {
        engine::Node* row = root.Find(P::Backup.At(n));
        if (!row) continue;
        const bool listed = n < static_cast<int>(backups_.size());
        row->SetActive(listed);
        if (!listed) continue;
        std::string text;
        bool sound = true;
        // Each file has its own try, so one unreadable backup shows its file name with the restore
        // button disabled while the other rows are still described.
        try {
            text = Described(Summarize(save_file::Read(backups_[n])));
        } catch (const std::exception&) {
            text = backups_[n].filename().string() + ": cannot be read";
            sound = false;
        }
        if (auto* label = SettingsBackupParts::LblBackup.In(*row)) label->text = text;
        if (auto* restore = SettingsBackupParts::BtnRestore.In(*row)) restore->SetInteractable(sound);
    }
    ShowPage(Page::Backups);
}

void PanelSettings::RestoreBackup(int row) {
    // The list is empty until ShowBackups has run, and a row past its end has no file behind it.
    if (row < 0 || row >= static_cast<int>(backups_.size())) return;
    const auto& file = backups_[static_cast<std::size_t>(row)];
    // The file is read anew, as it may have changed or vanished since it was listed. The status
    // label belongs to the Save group, so a failure goes back to the settings page before writing
    // to it.
    try {
        AskToReplace(file, "Restore the backup of " + LocalDateTimeText(save_file::Read(file).created) + "?");
    } catch (const std::exception& e) {
        ShowSettings();
        Status("Not restored: " + std::string(e.what()));
    }
}

void PanelSettings::AskToReplace(const std::filesystem::path& file, const std::string& question) {
    const engine::Node& root = GetNode();
    std::string incoming, current;
    // Both descriptions are finished before pending_ or any label changes. If one of them throws,
    // ShowSettings clears pending_, so the file of an earlier question cannot be confirmed
    // afterwards.
    try {
        incoming = "It holds " + Described(Summarize(save_file::Read(file)));
        current = "This game: " + Described(Summarize(RunningSave()));
    } catch (const std::exception& e) {
        ShowSettings();
        Status("Not replaced: " + Named(e.what()));
        return;
    }
    pending_ = file;
    if (auto* label = P::LblQuestion.In(root)) label->text = question;
    if (auto* label = P::LblIncoming.In(root)) label->text = incoming;
    if (auto* label = P::LblCurrent.In(root)) label->text = current;
    if (auto* label = P::LblNoOffline.In(root))
        label->text = "This game goes into the backups. No offline earnings are paid for the time in between.";
    ShowPage(Page::Confirm);
}

void PanelSettings::ConfirmReplace() {
    if (pending_.empty()) return;
    // The path must be moved out before ShowSettings, which clears pending_. The emptied member
    // also makes a second press return above, so one question leads to one request at most.
    const std::filesystem::path file = std::exchange(pending_, {});
    ShowSettings();
    // With no owner installed nothing is replaced, and the status names the command to use
    // instead.
    if (SaveActions::RequestReplace(file))
        Status("Loading " + file.filename().string());
    else
        Status(std::string("Import ") + SaveFileName + " with: dragonshaft import");
}

void PanelSettings::ShowSettings() {
    // Leaving the question drops its file, so a later ConfirmReplace finds nothing to act on.
    pending_.clear();
    ShowPage(Page::Settings);
}

void PanelSettings::ShowPage(Page page) {
    const engine::Node& root = GetNode();
    for (const auto& part : kSettingsPage)
        if (engine::Node* node = part.In(root)) node->SetActive(page == Page::Settings);
    if (engine::Node* node = P::Backups.In(root)) node->SetActive(page == Page::Backups);
    if (engine::Node* node = P::Confirm.In(root)) node->SetActive(page == Page::Confirm);
}

void PanelSettings::Status(const std::string& text) {
    if (auto* label = P::LblSaveStatus.In(GetNode())) label->text = text;
}
