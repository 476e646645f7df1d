/*
 * Writes the warehouse's present figures into rows copied from a template. Start wires the
 * closers, takes the first warehouse in the list and passes it to ShowTitle and BuildRows.
 * BuildRows reads the level, the income flow and the level-up offer once before it makes any row,
 * then lays out one copy per entry. Nothing here refreshes the figures afterwards, so they show
 * the state at opening.
 */
#include "screens/panel_level_up.h"

#include <cstdio>
#include <string>

#include "core/enums.h"
#include "core/number_notation.h"
#include "core/tuning.h"
#include "engine/node.h"
#include "engine/world.h"
#include "kit/panel_parts.h"
#include "model/approx_amount.h"
#include "model/idle_item_data.h"
#include "model/income.h"
#include "model/level_up_count.h"
#include "model/trip_times.h"
#include "screens/img_worker_properties.h"
#include "screens/panel_parts/level_up.h"
#include "store/idle_my_item.h"

namespace {

// Rounds to one decimal, so 12.34 reads "12.3 s". The size given to snprintf cuts an overlong
// number short instead of writing past the buffer.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", seconds);
    return text;
}

std::string PerSecond(const BigNumber& amount) { return ShowAmount(amount) + "/s"; }

}  // namespace

void PanelLevelUp::Start() {
    for (const auto& closer : {LevelUpParts::BtnCross, LevelUpParts::BtnCrossBack})
        panel_parts::Wire(GetNode(), closer, [this] { panel_parts::Close(*this); });
    const auto warehouses = IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeWarehouse));
    // A game without a warehouse shows an empty panel.
    if (warehouses.empty() || !warehouses.front()->myItem) return;
    // Both calls read myItem without testing it, so they must stay behind the check above.
    ShowTitle(*warehouses.front());
    BuildRows(*warehouses.front());
}

void PanelLevelUp::ShowTitle(const IdleItemData& warehouse) {
    if (auto* title = LevelUpParts::LblPanelName.In(GetNode()))
        title->text = "Warehouse Level " + std::to_string(warehouse.myItem->item_my_level);
}

void PanelLevelUp::BuildRows(const IdleItemData& warehouse) {
    const engine::Node& root = GetNode();
    engine::Node* holder = LevelUpParts::Properties.In(root);
    const engine::Node* rowTemplate = LevelUpParts::RowTemplate.In(root);
    if (!holder || !rowTemplate) return;
    // The loop below takes the first child until none is left, so it ends only because Destroy
    // removes the child from the holder at once. It also clears whatever the holder contains,
    // which is why the row template has to live outside it.
    engine::World& world = *GetWorld();
    while (!holder->Children().empty()) world.Destroy(*holder->Children().front());

    const int level = warehouse.myItem->item_my_level;
    const income::Flow flow = income::Now();
    const level_up::Offer offer = level_up::OfferNow(warehouse);
    // Kept in a named string because Row::title is a bare pointer: the text behind step.c_str()
    // must live until the last row is filled.
    const std::string step = std::string("Level-up ") + level_up::StepName(level_up::CurrentStep());
    const Tuning::Milestones& milestones = Tuning::Current().levelMilestones;
    struct Row {
        const char* title;
        std::string value, increment;
    };
    // Each entry is a title, a value and a smaller extra text, which may be empty. At level 4 the
    // first row shows the cart's capacity for level 4 and, after "next", the one for level 5.
    const Row rows[] = {
        {"Cart load", ShowAmount(warehouse.GetWorkerCapacityForLevel(level)),
         std::string("next ").append(ShowAmount(warehouse.GetWorkerCapacityForLevel(level + 1)))},
        {"Cart trip", Seconds(trip_times::CartOf(warehouse).Trip()), ""},
        // A cart that waits for a tap carries only when tapped.
        {"Cart carries", flow.cart > 0 ? PerSecond(approx_amount::FromDouble(flow.cart)) : "on a tap", ""},
        // What the level-up buttons buy now, in the step the player chose.
        {step.c_str(), ShowAmount(offer.cost), level_up::AddsText(offer)},
        // The floors' milestone levels; the warehouse has none of its own.
        {"Floor output", std::string("x").append(std::to_string(milestones.outputMultiplier)),
         std::string("every ").append(std::to_string(milestones.every))},
    };
    // One row below the other, each as tall as the template.
    const float rowHeight = rowTemplate->rect.sizeDelta.y;
    // Serves both as the row's name suffix and as its place in the column.
    int number = 0;
    for (const auto& [title, value, increment] : rows) {
        engine::Node& row = world.Instantiate(*rowTemplate, holder);
        row.SetName(LevelUpParts::Row.Name(number));
        // Counts downwards from the holder's origin: with a template 80 high, the rows stand at 0,
        // -80, -160 and so on.
        row.rect.anchoredPosition.y = -rowHeight * static_cast<float>(number);
        row.SetActive(true);
        if (auto* properties = row.GetComponent<ImgWorkerProperties>()) properties->SetValues(title, value, increment);
        ++number;
    }
}
