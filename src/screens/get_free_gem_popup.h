#pragma once
// Free gems (panel 154): the tuned gems for a watched video; when no video is ready a short
// notice says so and fades away.
#include "core/tuning.h"
#include "engine/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class GetFreeGemPopup final : public engine::Cloneable<GetFreeGemPopup> {
  public:
    int gemAmount = Tuning::Current().freeGemsPerVideo;

    // Found by name in the panel's copy.
    engine::Button* btnGetFreeGem = nullptr;
    engine::Button* btnCross = nullptr;
    engine::Label* txtFreeGemAmount = nullptr;
    engine::Label* txtVideoNotAv = nullptr;

    void BtnGetFreeGemCallback();
    void ProvideContentForAdView(bool isCompleted);
    void BtnCrossCallBack();
    static void UpdateGemBar();

    void Awake() override;
    void Start() override;

  private:
    // What a video's outcome does; `panel` is null once the panel has closed.
    static void ApplyVideo(bool isCompleted, int gems, GetFreeGemPopup* panel);
    void ShowVideoNotAvailable();
};
