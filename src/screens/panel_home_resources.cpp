/*
 * Drives the home screen's resource bar and side buttons. UpdateResourceBar refreshes the amounts,
 * stores the shown income in arrIdleCash and has the visibility of the side buttons worked out
 * from it and the unlocked floors; a one-second repeat keeps the hundredfold cooldown current. The
 * jackpot button follows its own cycle, in which HideWizard and ShowWizard schedule each other.
 * Start must record that button's place before the first hide moves it.
 */
#include "screens/panel_home_resources.h"

#include "chain/boost_manager.h"
#include "chain/scroll_view_manager.h"
#include "core/app_delegate.h"
#include "core/clicker_calculation.h"
#include "core/constants.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/time_stamper.h"
#include "core/tuning.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "kit/sound_manager.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "model/resources_data.h"
#include "model/reward_cooldown.h"
#include "model/shaft_reset.h"
#include "screens/ui_manager.h"

namespace {

using CC = ClickerCalculation;

// The jackpot button rests this far to the right while it is away.
constexpr float kWizardAwayShift = 125;
constexpr double kWizardReturnTime = 0.5;

// Names its button and sound by member pointer, so one constant table can be written without a
// panel or sound manager at hand.
struct SideButton {
    engine::Button* PanelHomeResources::*button;
    const std::string SoundManager::*sound;  // null: silent
    Panel panel;
};

// What each side button plays and opens.
const SideButton kSideButtons[] = {
    {&PanelHomeResources::AdBoost, &SoundManager::boost, Panel::PanelAdBoost},
    {&PanelHomeResources::BtnPgBoard, &SoundManager::freeReward, Panel::PanelPgBoard},
    {&PanelHomeResources::BtnWizard, &SoundManager::tapButton, Panel::PanelJackpot},
    {&PanelHomeResources::btn100x, &SoundManager::tapButton, Panel::Panel100x},
    {&PanelHomeResources::btnInstantCash, nullptr, Panel::PanelInstantCash},
    {&PanelHomeResources::BtnSettings, &SoundManager::tapButton, Panel::PanelSettings},
    {&PanelHomeResources::btnReset, &SoundManager::tapButton, Panel::PanelReset},
};

template <class T>
void FindIfUnset(const engine::Node& root, T*& part, const char* name) {
    // A part assigned beforehand wins over the search by name; a missing node or component leaves
    // it null.
    if (part) return;
    if (engine::Node* node = root.Child(name)) part = node->GetComponent<T>();
}

void Show(engine::Component* part, bool on) {
    if (part) part->GetNode().SetActive(on);
}

}  // namespace

void PanelHomeResources::Awake() {
    // Comes first because the caption saved below is read through btn100x, which this call finds.
    FindParts();
    // Kept to come back to once the hundredfold reward's cooldown is over.
    if (engine::Node* text = btn100x ? btn100x->GetNode().Child("Text") : nullptr)
        if (auto* caption = text->GetComponent<engine::Label>()) hundredfoldCaption_ = caption->text;
    // The first panel to wake holds the shared pointer; a later one does not replace it while it
    // is set.
    if (!instance) instance = this;
}

void PanelHomeResources::OnDestroy() {
    // A panel that is not the registered one leaves the pointer to the one that is.
    if (instance == this) instance = nullptr;
}

void PanelHomeResources::FindParts() {
    const engine::Node& root = GetNode();
    FindIfUnset(root, txtCash, "Cash");
    FindIfUnset(root, txtBucks, "Gems");
    FindIfUnset(root, txtIdleCash, "IdleCash");
    FindIfUnset(root, txtIdleCashBoosted, "IdleCashBoosted");
    FindIfUnset(root, txtIdleCashDoubleTimer, "BoostTimer");
    FindIfUnset(root, AdBoost, "AdBoost");
    FindIfUnset(root, BtnPgBoard, "BtnPgBoard");
    FindIfUnset(root, BtnWizard, "BtnWizard");
    FindIfUnset(root, btn100x, "Btn100x");
    FindIfUnset(root, btnInstantCash, "BtnInstantCash");
    FindIfUnset(root, BtnSettings, "BtnSettings");
    FindIfUnset(root, btnReset, "BtnReset");
}

void PanelHomeResources::Start() {
    UpdateResourceBar();
    InvokeRepeating([this] { ShowHundredfoldCooldown(); }, 1, 1, "ShowHundredfoldCooldown");
    WireButtons();
    // Recorded before HideWizard shifts the button; taken afterwards, the shifted place would
    // become its resting place.
    if (BtnWizard) WizardPosition = BtnWizard->GetNode().transform.localPosition;
    HideWizard();
}

void PanelHomeResources::WireButtons() {
    for (const SideButton& side : kSideButtons) {
        engine::Button* button = this->*side.button;
        if (!button) continue;
        // Sound and panel number are copied into the listener, so it does not depend on this
        // panel.
        button->AddListener([sound = side.sound, id = static_cast<int>(side.panel)] {
            if (sound) SoundManager::Play(sound);
            if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(id);
        });
    }
}

void PanelHomeResources::UpdateResourceBar() {
    const bool boosted = BoostManager::CheckIsBoosted();
    if (txtCash)
        txtCash->text =
            ShowAmount(IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex)));
    if (txtBucks)
        txtBucks->text = AppDelegate::GetStringFromValue(
            ResourcesData::sharedManager().AmountOfResources(static_cast<int>(ResourceIndex::bucksIndex)));
    // Stored before CHeckAllButtonActivation, which hides the income-dependent buttons while this
    // is zero.
    arrIdleCash = income::Shown();
    if (txtIdleCash) txtIdleCash->text = ShowAmount(arrIdleCash) + "/s";
    Show(txtIdleCashBoosted, boosted);
    Show(txtIdleCashDoubleTimer, boosted);
    CHeckAllButtonActivation();
}

void PanelHomeResources::CHeckAllButtonActivation() {
    auto* floors = ScrollViewManager::SharedManager();
    // Without a scroll view the count is 0, so a button with a threshold of 1 or more stays
    // hidden.
    const int unlocked = floors ? static_cast<int>(floors->myActiveContents.size()) : 0;
    const bool income = !CC::isNumberZero(arrIdleCash);
    const Tuning::SideActivities& from = Tuning::Current().sideActivities;
    Show(BtnPgBoard, unlocked >= from.boardFloors);
    Show(btn100x, unlocked >= from.hundredfoldFloors && income);
    Show(AdBoost, unlocked >= from.boostFloors && income);
    Show(btnInstantCash, income);
    Show(btnReset, shaft_reset::Offered());
    ShowHundredfoldCooldown();
}

void PanelHomeResources::ShowHundredfoldCooldown() {
    if (!btn100x) return;
    // Shown but not interactable while it cools down, with the time it still waits.
    const int left = reward_cooldown::HundredfoldSecondsLeft();
    // With 90 seconds left the button is disabled and shows the remaining time; at 0 it gets its
    // saved caption back.
    btn100x->SetInteractable(left == 0);
    engine::Node* text = btn100x->GetNode().Child("Text");
    if (auto* caption = text ? text->GetComponent<engine::Label>() : nullptr)
        caption->text = left == 0 ? hundredfoldCaption_ : TimeStamper::GetTimeInHours(left);
}

void PanelHomeResources::UpdateTimer(const std::string& time) {
    if (txtIdleCashDoubleTimer) txtIdleCashDoubleTimer->text = time;
}

void PanelHomeResources::Switch100x(bool on) { Show(btn100x, on); }
void PanelHomeResources::SwitchBoost4H(bool on) { Show(AdBoost, on); }

void PanelHomeResources::HideWizard() {
    if (BtnWizard) {
        engine::Node& wizard = BtnWizard->GetNode();
        wizard.SetActive(false);
        // A slide still running would go on moving the button after it has been put aside.
        engine::tween::KillAll(wizard);
        // A resting x of 300 gives 425 here, the point from which the next slide starts.
        wizard.transform.localPosition = {WizardPosition.x + kWizardAwayShift, WizardPosition.y, WizardPosition.z};
    }
    // Scheduled outside the check, so the cycle runs on even without a button.
    Invoke([this] { ShowWizard(); }, Constants::jackpotAppearDelay.seconds, "ShowWizard");
}

void PanelHomeResources::ShowWizard() {
    const AppDelegate& hub = AppDelegate::sharedManager();
    // The button stays away during the tutorial, but the cycle goes on, so a new game
    // gets its jackpot in its first run once the tutorial is over.
    const bool tutorialOver = hub.tutorialIndex > hub.tutorialEndIndex;
    // With the tutorial over but no income yet, this round passes with the button still hidden.
    if (tutorialOver && BtnWizard && !CC::isNumberZero(arrIdleCash)) {
        engine::Node& wizard = BtnWizard->GetNode();
        wizard.SetActive(true);
        // Slides from the shifted place back to the recorded one in half a second.
        engine::tween::MoveLocal(wizard, WizardPosition, kWizardReturnTime);
    }
    Invoke([this] { HideWizard(); }, Constants::jackpotDisappearDelay.seconds, "HideWizard");
}
