/*
 * Builds the node trees of the side-activity panels in code and registers each builder under its
 * panel number and template name. A builder fills the panel node it is given with a window, texts,
 * pictures and buttons, then adds the component that runs the screen. The two sides meet only
 * through part names: the builder names a node from a shared parts table, and the component looks
 * it up there again, so a part left out here is simply not found. Tuned values reach the panels
 * through the offers of instant cash and the hours in the boost caption.
 */
#include "scene/templates/side_activity_panels.h"

#include <string>

#include "board/pg_board_parts.h"
#include "core/enums.h"
#include "core/tuning.h"
#include "effects/rotate_ray.h"
#include "engine/node.h"
#include "kit/node_kit.h"
#include "scene/pg_board_template.h"
#include "scene/templates/panel_templates.h"
#include "screens/get_free_gem_popup.h"
#include "screens/iap_score_bar.h"
#include "screens/instant_cash_item.h"
#include "screens/instant_cash_item_data.h"
#include "screens/panel_100x.h"
#include "screens/panel_ad_boost.h"
#include "screens/panel_instant_cash.h"
#include "screens/panel_jackpot.h"
#include "screens/panel_parts/ad_boost.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/panel_parts/hundredfold.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/panel_parts/jackpot.h"
#include "screens/panel_parts/score_bar.h"
#include "screens/panel_template_registry.h"

using namespace node_kit;

namespace {

// Returns the node it has just switched off, so the call can wrap the expression that creates the
// node.
engine::Node& Hidden(engine::Node& node) {
    node.SetActive(false);
    return node;
}

// Shared by instant cash and free gems. IapScoreBar sits on the bar itself because it searches for
// its text from its own node; the "0" stands only until its Start writes the wallet's gems.
void ScoreBar(engine::Node& parent, const panel_parts::Node& name, engine::Vec2 position) {
    using B = ScoreBarParts;
    engine::Node& bar = Box(parent, name.Name(), position, {600, 60});
    Picture(Box(bar, B::GemIcon.Name(), {-90, 0}, {50, 50}), "gem");
    Text(bar, B::textBucks.Name(), "0", {30, 0}, {180, 50}, 32);
    bar.AddComponent<IapScoreBar>();
}

// How a row tells the time its reward is worth: "3 MIN", "3 HOURS".
std::string DurationLabel(int seconds) {
    // Whole hours go first, since a multiple of 3600 is also one of 60: 7200 gives "2 HOURS", 5400
    // falls through to "90 MIN" and 45 to "45 SEC". Zero passes the first test and reads "0
    // HOURS".
    if (seconds % 3600 == 0) return std::to_string(seconds / 3600) + (seconds == 3600 ? " HOUR" : " HOURS");
    if (seconds % 60 == 0) return std::to_string(seconds / 60) + " MIN";
    return std::to_string(seconds) + " SEC";
}

// Turns one tuned offer into the data a row is filled from. The reward amount is not set here; the
// offer carries only the income time it is worth.
InstantCashItemData Offer(const Tuning::InstantCashOffer& tuned) {
    InstantCashItemData offer;
    // Every offer has this same name; InstantCashItem tells them apart by adding the cost type and
    // the position.
    offer.name = "Cash";
    offer.coinImage = "cash_stack";
    // An empty picture is the sign for "no currency": the row then hides the icon beside its
    // price.
    offer.imgBuyCurrency = tuned.price == costType::Paid ? "gem" : "";
    offer.timeValueMINUTES = tuned.incomeSeconds;
    offer.staticTimeValueMINUTES = DurationLabel(tuned.incomeSeconds);
    offer.cooldDownTime = tuned.cooldownSeconds;
    offer.myCosttype = tuned.price;
    offer.cost = tuned.gems;
    return offer;
}

// The pattern for the offer rows. It is hidden so that the pattern itself does not show up as an
// offer, and its texts are blank or "0" until InstantCashItem::init fills them.
void BuildOfferRow(engine::Node& parent) {
    using R = InstantCashOfferParts;
    engine::Node& row = Hidden(Box(parent, InstantCashParts::RowTemplate.Name(), {0, 0}, {820, 170}));
    Picture(row, "offer_row");
    Picture(Box(row, R::imgCoinimage.Name(), {-330, 0}, {120, 120}), "cash_stack");
    // Places count from the row's middle: these two texts end at x -30, the timer runs from -25 to
    // 195 and the button starts at 200. Widening one of them means moving its neighbour.
    Text(row, R::txtTimeVal.Name(), "", {-150, 35}, {240, 50}, 32);
    Text(row, R::txtRewardVal.Name(), "0", {-150, -30}, {240, 60}, 40);
    // Between the reward and the buy button, clear of both.
    Text(row, R::txtTimer.Name(), "", {85, 0}, {220, 50}, 30);
    engine::Node& buy = Button(row, R::btnBuyBtn.Name(), {300, 0}, {200, 110}).GetNode();
    Picture(Box(buy, R::imgBuyCurrency.Name(), {-60, 0}, {50, 50}), "gem");
    Text(buy, R::txtCost.Name(), "", {20, 0}, {140, 60}, 34);
    row.AddComponent<InstantCashItem>();
}

}  // namespace

void RegisterSideActivityPanels(PanelTemplateRegistry& panels) {
    using namespace side_activity_panels;
    const auto name = [](std::string_view templateName) { return std::string(templateName); };
    panels.Register(PanelNo(Panel::PanelAdBoost), name(AdBoostParts::Template), BuildAdBoost);
    panels.Register(PanelNo(Panel::PanelPgBoard), name(PgBoardParts::Template), pg_board_template::Build);
    panels.Register(PanelNo(Panel::PanelJackpot), name(JackpotParts::Template), BuildJackpot);
    panels.Register(PanelNo(Panel::Panel100x), name(HundredfoldParts::Template), Build100X);
    panels.Register(PanelNo(Panel::PanelInstantCash), name(InstantCashParts::Template), BuildInstantCash);
    panels.Register(PanelNo(Panel::PanelGetFreeGemPopup), name(FreeGemsParts::Template), BuildGetFreeGem);
}

namespace side_activity_panels {

// Reads the current tuning afresh on each call and keeps its order. The order matters, because a
// row's cooldown is stored under a key that includes its position.
std::vector<InstantCashItemData> InstantCashOffers() {
    std::vector<InstantCashItemData> offers;
    for (const Tuning::InstantCashOffer& tuned : Tuning::Current().instantCash) offers.push_back(Offer(tuned));
    return offers;
}

void BuildAdBoost(engine::Node& panel) {
    using P = AdBoostParts;
    engine::Node& window = panel_templates::Window(panel, {860, 760}, P::Window, P::BtnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Double Income", 300, 70, 48);
    // The hours come from BoostClock, so the promise follows the boost's real length, but the
    // sentence is put together once, when the template is built.
    Text(window, P::Caption.Name(),
         "Watch a video to double your income for " + std::to_string(BoostClock::HoursPerVideo()) + " hours", {0, 190},
         {760, 100}, 32);
    engine::Node& back = Box(window, P::ProgressBarBack.Name(), {0, 40}, {640, 50});
    Picture(back, "bar_back", engine::Color::FromBytes(40, 40, 40));
    // The fill covers the whole back and is revealed from one side by fillAmount, which starts at
    // 0 so that the bar opens empty.
    auto& front = Picture(Fill(back, P::ProgressBarFront.Name()), "bar_fill", engine::Color::FromBytes(250, 190, 40));
    front.fillMethod = engine::FillMethod::Horizontal;
    front.fillAmount = 0;
    Text(window, P::LblTimer.Name(), PanelAdBoost::OfferText(), {0, -50}, {640, 70}, 44);
    Button(window, P::BtnBoostNow.Name(), {0, -230}, {420, 130}, "Watch video");
    panel.AddComponent<PanelAdBoost>();
}

void BuildJackpot(engine::Node& panel) {
    using P = JackpotParts;
    engine::Node& window = panel_templates::Window(panel, {860, 760}, P::Window, P::BtnBack, nullptr);
    panel_templates::Title(window, P::Title, "Jackpot!", 300, 80, 56);
    // Rays turning behind the chest, in the gap between the title and the amount.
    engine::Node& ray = Box(window, P::Ray.Name(), {0, 140}, {200, 200});
    Picture(ray, "ray");
    ray.AddComponent<RotateRay>();
    // Added after the rays at the same spot, so it covers their middle. At 150 by 125 it leaves 25
    // units of the 200-wide rays visible on the left and right.
    Picture(Box(window, P::Chest.Name(), {0, 140}, {150, 125}), "jackpot_chest");
    Text(window, P::LblAmount.Name(), "0", {0, -20}, {700, 90}, 64);
    Button(window, P::BtnAdWatch.Name(), {0, -170}, {420, 130}, "Claim with video");
    Button(window, P::BtnMissOut.Name(), {0, -300}, {300, 80}, "Miss out");
    panel.AddComponent<PanelJackpot>();
}

void Build100X(engine::Node& panel) {
    // The screen manager shows the panel again through its first child.
    using P = HundredfoldParts;
    // The window and all else hang under this one holder; a sibling added before it would take the
    // place of first child.
    engine::Node& holder = Fill(panel, P::objHolder.Name());
    engine::Node& window = panel_templates::Window(holder, {860, 820}, P::Window, P::btnCross, nullptr);
    panel_templates::Title(window, P::Title, "100x Income", 330, 80, 52);
    // The offer and the counting box below fill the same area, so just one of them may be active
    // at a time. The template starts with the offer.
    engine::Node& offer = Box(window, P::objUNWatched.Name(), {0, 0}, {800, 500});
    Text(offer, P::Caption.Name(), "Watch a video and collect 100 times your income every second for 30 seconds",
         {0, 120}, {760, 160}, 32);
    Button(offer, P::btnWatch.Name(), {0, -120}, {420, 130}, "Watch video");
    engine::Node& counting = Hidden(Box(window, P::objWatched.Name(), {0, 0}, {800, 500}));
    Text(counting, P::txtValue.Name(), "+0", {0, 100}, {700, 100}, 64);
    // This start value and the "30 seconds" in the caption are separate literals and have to
    // change together.
    Text(counting, P::txtTimer.Name(), "30", {0, -20}, {300, 70}, 44);
    // Collect belongs to the window and not to the counting box, so it needs its own hiding and
    // can be shown apart from the count.
    Hidden(Button(window, P::btnCollect.Name(), {0, -300}, {380, 120}, "Collect").GetNode());
    panel.AddComponent<Panel100X>();
}

void BuildInstantCash(engine::Node& panel) {
    using P = InstantCashParts;
    engine::Node& window = panel_templates::Window(panel, {900, 1200}, P::Window, P::btnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Instant Cash", 530, 80, 52);
    ScoreBar(window, P::IapScoreBar, {0, 440});
    // Reaches from y 390 down to -510, which leaves 20 units below the gem bar, whose lower edge
    // is at 410.
    engine::Node& container = Box(window, P::container.Name(), {0, -60}, {840, 900});
    BuildOfferRow(container);
    auto& cash = panel.AddComponent<PanelInstantCash>();
    // The list is taken when the template is built, so the panel works with the tuning of that
    // moment.
    cash.instantCashItemDatas = InstantCashOffers();
}

void BuildGetFreeGem(engine::Node& panel) {
    using P = FreeGemsParts;
    engine::Node& window = panel_templates::Window(panel, {800, 700}, P::Window, P::btnCross, &P::BtnCrossBack);
    panel_templates::Title(window, P::Title, "Free Gems", 270, 80, 52);
    ScoreBar(window, P::IapScoreBar, {0, 180});
    Picture(Box(window, P::Gem.Name(), {-60, 40}, {120, 120}), "gem");
    Text(window, P::txtFreeGemAmount.Name(), "8", {80, 40}, {160, 90}, 60);
    Button(window, P::btnGetFreeGem.Name(), {0, -140}, {420, 130}, "Watch video");
    // Stays hidden until the popup finds no video ready and fades it through.
    Hidden(Text(window, P::txtVideoNotAv.Name(), "No video available right now", {0, -260}, {700, 60}, 32).GetNode());
    panel.AddComponent<GetFreeGemPopup>();
}

}  // namespace side_activity_panels
