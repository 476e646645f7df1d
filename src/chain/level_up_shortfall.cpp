/*
 * Replaces the button's text with the missing cash and uses a named timer to put the offer back.
 */
#include "chain/level_up_shortfall.h"

#include <string>

#include "core/clicker_calculation.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/level_up_count.h"

namespace level_up_shortfall {

void Say(engine::Behaviour& owner, engine::Label* label, std::shared_ptr<const IdleItemData> station) {
    if (!label || !station) return;
    const BigNumber cash =
        IdleResources::getInstance().amountOfIdleResource(static_cast<int>(ResourceIndex::cashIndex));
    const level_up::Offer offer = level_up::OfferNow(*station);
    label->text = "Need " + ShowAmount(ClickerCalculation::subtraction(offer.cost, cash)) + " more";
    // Held weakly, because the label's node may be destroyed before the timer fires.
    engine::Weak<engine::Node> shown(&label->GetNode());
    const std::string name = "LevelUpShortfall" + label->GetNode().Path();
    // A second tap restarts the time: after taps at 0 and 1.5 seconds the text stays until 3.5,
    // not 2.
    owner.CancelInvoke(name);
    owner.Invoke(
        [shown, station] {
            engine::Node* node = shown.Get();
            if (!node) return;
            // The offer is worked out afresh, as level or step may have changed meanwhile.
            if (auto* text = node->GetComponent<engine::Label>())
                text->text = level_up::AddsText(level_up::OfferNow(*station));
        },
        kShownSeconds, name);
}

}  // namespace level_up_shortfall
