#pragma once
// Pays what the floors earned while the game was closed (panel 3), for at most
// MaxOfflineSeconds, and offers to pay it once more for a rewarded video. Opened during
// play (the menu's shortcut) it pays nothing: the chain already paid those seconds as it
// delivered, so it shows what the last return paid.
#include <string>
#include <vector>

#include "core/big_number.h"
#include "engine/component.h"
#include "engine/ui.h"

class PanelOffLineEarning final : public engine::Cloneable<PanelOffLineEarning> {
  public:
    static int MaxOfflineSeconds();

    // Found in the copy by name.
    engine::Label* LblTime = nullptr;
    engine::Label* LblCoinAmount = nullptr;
    engine::Label* LblNote = nullptr;
    engine::Label* LblCap = nullptr;
    engine::Button* Btn2X = nullptr;
    engine::Button* BtnCollect = nullptr;
    engine::Button* BtnCross = nullptr;

    // Set by the screen manager when the game starts again after time away; otherwise the
    // panel only tells what the last return paid.
    bool onReturn = false;
    BigNumber arrOffineEarning = ZeroAmount();
    int spentTime = 0;

    // The amount for the time since the stamp, without side effects; zero when never
    // stamped, when no floor works, or when the clock stands before the stamp.
    static BigNumber SetOfflineEarning();
    static std::string GetTimeInHours(int seconds);
    // Seconds since the stamp within 0 and MaxOfflineSeconds; 0 when never stamped.
    static int SecondsAway();

    void Btn2XCallBack();
    void ProvideContentForAdView(bool success);
    void BtnCollectCallBack();
    void BtnCrossCallBack();

    void Awake() override;
    void Start() override;

  private:
    void PayTheTimeAway();
    void ShowTheLastReturn();
};
