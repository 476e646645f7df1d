/*
 * Gives the player gems for a watched video. A tap either shows the "not available" notice or
 * starts a video, whose outcome ends in ApplyVideo whether or not the popup is still open. There
 * the gems are stored first, and only then come the flying coins, the refreshed resource bar and
 * the closing of the panel.
 */
#include "screens/get_free_gem_popup.h"

#include <string>

#include "chain/claim_animation.h"
#include "core/enums.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "kit/canvas_point.h"
#include "kit/panel_parts.h"
#include "kit/sound_manager.h"
#include "model/actions/reward_actions.h"
#include "screens/panel_home_resources.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/ui_manager.h"
#include "services/ad_viewer.h"
#include "services/video_ads_manager.h"
#include "store/transaction.h"

namespace {
// Seconds for the notice to fade, then for its opacity to return while it is hidden.
constexpr double kNoticeFade = 1.5;
constexpr double kNoticeReset = 0.1;
constexpr int kFlyingCoins = 10;
}  // namespace

void GetFreeGemPopup::Awake() {
    const engine::Node& root = GetNode();
    btnGetFreeGem = FreeGemsParts::btnGetFreeGem.In(root);
    btnCross = FreeGemsParts::btnCross.In(root);
    txtFreeGemAmount = FreeGemsParts::txtFreeGemAmount.In(root);
    txtVideoNotAv = FreeGemsParts::txtVideoNotAv.In(root);
}

void GetFreeGemPopup::Start() {
    UpdateGemBar();
    if (btnGetFreeGem) btnGetFreeGem->AddListener([this] { BtnGetFreeGemCallback(); });
    if (btnCross) btnCross->AddListener([this] { BtnCrossCallBack(); });
    panel_parts::WireBackdrop(GetNode(), FreeGemsParts::BtnCrossBack, FreeGemsParts::btnCross);
    if (txtFreeGemAmount) txtFreeGemAmount->text = std::to_string(gemAmount);
}

void GetFreeGemPopup::UpdateGemBar() {
    if (auto* ui = UIManager::SharedManager()) ui->UpdateResourceText();
}

void GetFreeGemPopup::BtnGetFreeGemCallback() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    if (!ads || !ads->IsVideoAdsAvailable()) {
        ShowVideoNotAvailable();
        return;
    }
    // The panel can be closed before the video reports back, so the callback holds a weak
    // reference and its own copy of the amount. The reward is then still given, just without the
    // animation.
    engine::Weak<GetFreeGemPopup> self(this);
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self, gems = gemAmount](bool isCompleted) {
            if (GetFreeGemPopup* panel = self.Get())
                panel->ProvideContentForAdView(isCompleted);
            else
                ApplyVideo(isCompleted, gems, nullptr);
        },
        "PanelGetFreeGem", std::to_string(gemAmount) + " gems");
}

void GetFreeGemPopup::ShowVideoNotAvailable() {
    if (!txtVideoNotAv) return;
    engine::Node& notice = txtVideoNotAv->GetNode();
    // Stops the fade of an earlier tap, which could otherwise hide the notice while the new one is
    // running.
    engine::tween::KillAll(notice);
    notice.SetActive(true);
    // Fades to half, not to nothing, and then switches the node off. The second fade brings the
    // opacity back to 1, so the next notice starts fully visible.
    engine::tween::Fade(notice, 0.5f, kNoticeFade).OnComplete([&notice] {
        notice.SetActive(false);
        engine::tween::Fade(notice, 1, kNoticeReset);
    });
}

void GetFreeGemPopup::ProvideContentForAdView(bool isCompleted) { ApplyVideo(isCompleted, gemAmount, this); }

// Static, so that it also works with no panel left. An unfinished video or a reward that could not
// be stored changes nothing and leaves the panel open for another try.
void GetFreeGemPopup::ApplyVideo(bool isCompleted, int gems, GetFreeGemPopup* panel) {
    if (!isCompleted) return;
    if (!actions::GiveFreeGems(gems).Done()) return;
    auto* claim = ClaimAnimation::Instance();
    auto* bar = PanelHomeResources::SharedManager();
    // The coins need both a start and an end point; if either is missing they are skipped, as the
    // gems are already stored.
    if (panel && claim && bar && panel->btnGetFreeGem && bar->txtBucks)
        claim->FlyCoin(kFlyingCoins, canvas_point::In(panel->btnGetFreeGem->GetNode(), nullptr),
                       canvas_point::In(bar->txtBucks->GetNode(), nullptr), nullptr);
    UpdateGemBar();
    // Comes last because the coins' start point is read from the panel's button.
    if (panel) panel_parts::Close(*panel);
}

void GetFreeGemPopup::BtnCrossCallBack() {
    SoundManager::Play(&SoundManager::tapButton);
    panel_parts::Close(*this);
}
