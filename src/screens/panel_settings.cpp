#include "screens/panel_settings.h"

#include <utility>

#include "core/enums.h"
#include "engine/application.h"
#include "engine/lifetime.h"
#include "engine/node.h"
#include "engine/prefs.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "screens/panel_parts/settings.h"
#include "screens/save_actions.h"
#include "screens/ui_manager.h"
#include "store/database_manager.h"
#include "store/save_file.h"
#include "store/save_folder.h"

namespace {

using P = SettingsParts;

const std::pair<panel_parts::Button, NumberNotation> kNotations[] = {
    {P::BtnSuffixes, NumberNotation::Suffixes},
    {P::BtnScientific, NumberNotation::Scientific},
    {P::BtnEngineering, NumberNotation::Engineering},
};
const std::pair<panel_parts::Button, int> kTextSizes[] = {
    {P::BtnText100, 100}, {P::BtnText125, 125}, {P::BtnText150, 150}};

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
    if (message.rfind(path, 0) == 0) message.replace(0, path.size(), PanelSettings::SaveFileName);
    return message;
}

}  // namespace

void PanelSettings::Start() {
    const engine::Node& root = GetNode();
    panel_parts::WireClose(*this, {P::BtnCross, P::BtnCrossBack});
    panel_parts::Wire(root, P::BtnSound, [this] { ToggleSound(); });
    panel_parts::Wire(root, P::BtnMotion, [this] { ToggleReducedMotion(); });
    for (const auto& [name, notation] : kNotations)
        panel_parts::Wire(root, name, [this, notation = notation] { ChooseNotation(notation); });
    for (const auto& [name, percent] : kTextSizes)
        panel_parts::Wire(root, name, [this, percent = percent] { ChooseTextSize(percent); });
    panel_parts::Wire(root, P::BtnExport, [this] { ExportSave(); });
    panel_parts::Wire(root, P::BtnImport, [this] { ImportSave(); });
    panel_parts::Wire(root, P::BtnStatistics, [] {
        if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(PanelNo(Panel::PanelStatistics));
    });
    if (auto* file = P::LblSaveFile.In(root)) file->text = std::string("Save file: ") + SaveFileName;
    Refresh();
}

void PanelSettings::Refresh() {
    const engine::Node& root = GetNode();
    Caption(root, P::BtnSound, PlayerSettings::SoundOn() ? "On" : "Off");
    Caption(root, P::BtnMotion, PlayerSettings::ReducedMotion() ? "On" : "Off");
    for (const auto& [name, notation] : kNotations) Mark(root, name, PlayerSettings::Notation() == notation);
    for (const auto& [name, percent] : kTextSizes) Mark(root, name, PlayerSettings::TextSizePercent() == percent);
}

void PanelSettings::ToggleSound() {
    PlayerSettings::SetSoundOn(!PlayerSettings::SoundOn());
    SoundManager::Play(&SoundManager::tapButton);
    Refresh();
}

void PanelSettings::ChooseNotation(NumberNotation notation) {
    PlayerSettings::SetNotation(notation);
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
        if (PanelSettings* panel = self.Get()) panel->ImportBroughtFile();
    });
}

void PanelSettings::ImportBroughtFile() {
    try {
        save_file::Read(SaveFile());
    } catch (const SaveFileError& e) {
        Status("Not imported: " + Named(e.what()));
        return;
    }
    if (SaveActions::RequestReplace(SaveFile()))
        Status(std::string("Loading ") + SaveFileName);
    else
        Status(std::string("Import ") + SaveFileName + " with: dragonshaft import");
}

void PanelSettings::Status(const std::string& text) {
    if (auto* label = P::LblSaveStatus.In(GetNode())) label->text = text;
}
