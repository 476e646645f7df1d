#pragma once
// Sells the production boost for a rewarded video (panel 4): BoostHour per video, booked
// while it still fits under MaxBoostHour, and shows the time left with the part of the most
// that is booked.
#include <string>

#include "engine/behaviour.h"
#include "engine/component.h"
#include "model/boost_clock.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class PanelAdBoost final : public engine::Cloneable<PanelAdBoost, engine::Behaviour> {
  public:
    static int BoostHour() { return BoostClock::BoostHour(); }
    static int MaxBoostHour() { return BoostClock::MaxBoostHour(); }
    // What the panel offers, "Boost for 4h".
    static std::string OfferText();
    static std::string FullCaption();

    // The boost's end. A stored end more than MaxBoostHour ahead (a device clock set
    // forward, then back) is brought back to that and stored so.
    static int GetBoostedTime();
    static bool CheckIsBoosted();
    static std::string GetTimeInHours(int seconds);
    // Books BoostHour more while it fits under MaxBoostHour; false otherwise.
    static bool CheckAndSetBoostTime();

    // Found by name in the panel's copy.
    engine::Button* BtnBoostNow = nullptr;
    engine::Button* BtnCross = nullptr;
    engine::Button* BtnCrossBack = nullptr;
    engine::Label* LblTimer = nullptr;
    engine::Label* Caption = nullptr;
    engine::Image* ProgressBarBack = nullptr;
    engine::Image* ProgressBarFront = nullptr;

    int LeftTime = 0;
    bool isCountdownOn = false;

    void CheckAndLoadBoostedFunctionalities();
    void UpdateProgressBar();
    void LoadProgressBer();
    void StopTimer();
    // Offers a video only while it could book more, and says so when it cannot.
    void RefreshBoostButton();
    void AdButtonCallBack();
    void ProvideContent(bool isFinished);
    void BtnCrossCallBack();

    void Awake() override;
    void Start() override;

  private:
    std::string offerCaption_, offerButton_;  // the template's words, shown while a video can book more
    // What a video's outcome does; `panel` is null once the panel has closed.
    static void ApplyVideo(bool isFinished, PanelAdBoost* panel);
    engine::Task LoadTimer();
};
