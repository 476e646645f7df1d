#pragma once
// The hundredfold reward (panel 9): after a watched video it counts the tuned multiple of
// the income into the reward once a second for waitTime + 1 seconds, then offers to collect it. Its
// close button only hides the content; the counting goes on and the screen manager shows
// the same panel again.
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/tuning.h"
#include "engine/behaviour.h"
#include "engine/component.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

class Panel100X final : public engine::Cloneable<Panel100X, engine::Behaviour> {
  public:
    bool IsWatched() const { return isWatched; }
    void SetIsWatched(bool watched);
    bool IsCollectReady() const { return collectReady; }
    void SetIsCollectReady(bool ready);
    const BigNumber& Value() const { return value; }
    // Writes "+" and the abbreviation into txtValue.
    void SetValue(BigNumber amount);

    float waitTime = static_cast<float>(Tuning::Current().hundredfold.seconds);

    // Found by name in the panel's copy; each may be absent. objHolder is the panel's
    // first child, the one the screen manager shows again.
    engine::Node* objHolder = nullptr;
    engine::Node* objWatched = nullptr;
    engine::Node* objUNWatched = nullptr;
    engine::Button* btnWatch = nullptr;
    engine::Button* btnCollect = nullptr;
    engine::Button* btnCross = nullptr;
    engine::Label* txtValue = nullptr;
    engine::Label* txtTimer = nullptr;

    void OnClickAd();
    void ProvideContent(bool isFinished);
    void OnclickCollect();
    void OnClickCross();

    void Awake() override;

  private:
    engine::Task GenerateMoney();

    bool isWatched = false;
    bool collectReady = false;
    BigNumber value = ZeroAmount();
};
