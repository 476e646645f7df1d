#pragma once
// The settings panel, opened from the gear on the playfield: sound, number notation,
// reduced motion and text size, each kept at once and in effect at once; and the save
// moved out of and into the data folder as one file.
#include <string>

#include "core/player_settings.h"
#include "engine/component.h"

class PanelSettings final : public engine::Cloneable<PanelSettings> {
  public:
    // In the data folder; Export writes it and Import reads it.
    static constexpr const char* SaveFileName = "dragonshaft-save.dsave";

    void Start() override;  // wires the buttons and shows the settings
    void Refresh();         // captions and highlighted choices from the settings

    void ToggleSound();
    void ChooseNotation(NumberNotation notation);
    void ToggleReducedMotion();
    void ChooseTextSize(int percent);
    void ExportSave();
    void ImportSave();

  private:
    void ImportBroughtFile();
    void Status(const std::string& text);
};
