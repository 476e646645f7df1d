#pragma once
// The settings panel, opened from the gear on the playfield: sound and its volume, number notation,
// reduced motion and text size, each kept at once and in effect at once; and the save
// moved out of and into the data folder as one file, or a backup restored. A file replaces
// the game only once the player has seen what it holds beside what the game holds now.
#include <filesystem>
#include <string>
#include <vector>

#include "core/player_settings.h"
#include "engine/component.h"

class PanelSettings final : public engine::Cloneable<PanelSettings> {
  public:
    // In the data folder; Export writes it and Import reads it.
    static constexpr const char* SaveFileName = "dragonshaft-save.dsave";

    void Start() override;  // wires the buttons and shows the settings
    void Refresh();         // captions and highlighted choices from the settings

    void ToggleSound();
    void ChooseVolume(int percent);
    void ChooseNotation(NumberNotation notation);
    void ToggleReducedMotion();
    void ChooseTextSize(int percent);
    void ExportSave();
    void ImportSave();            // asks first
    void ShowBackups();           // the list of backups, newest first
    void RestoreBackup(int row);  // asks first
    void ConfirmReplace();
    void ShowSettings();  // back from the backups or the question

  private:
    enum class Page { Settings, Backups, Confirm };
    void ShowPage(Page page);
    void ImportBroughtFile();
    // Shows what `file` holds beside the running game and waits for the answer.
    void AskToReplace(const std::filesystem::path& file, const std::string& question);
    void Status(const std::string& text);

    std::filesystem::path pending_;               // what the question offers to put in place
    std::vector<std::filesystem::path> backups_;  // as listed, newest first
};
