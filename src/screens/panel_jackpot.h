#pragma once
// The jackpot (panel 7): the tuned seconds of the unboosted income for a watched video.
// Missing out, or any close, sends the jackpot button away until its next turn.
#include <string>
#include <vector>

#include "core/big_number.h"
#include "engine/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class PanelJackpot final : public engine::Cloneable<PanelJackpot> {
  public:
    // Found by name in the panel's copy.
    engine::Button* BtnMissOut = nullptr;
    engine::Button* BtnAdWatch = nullptr;
    engine::Button* BtnBack = nullptr;
    engine::Label* LblAmount = nullptr;

    BigNumber jackpotAmount = ZeroAmount();

    void LoadData();
    static BigNumber GetIDleCashAmount();
    void BtnAdWatchCallBack();
    void provideContentForViewAdd(bool isFinished);
    void RemoveFromParent();

    void Awake() override;
    void Start() override;

  private:
    // What a video's outcome does; `panel` is null once the panel has closed.
    static void ApplyVideo(bool isFinished, const BigNumber& amount, PanelJackpot* panel);
};
