#pragma once
// The templates of the side activities, built in code, and their registration by panel
// number: the ad boost (4), the key-and-chest board (6), the jackpot (7), the hundredfold
// reward (9), instant cash (153) and free gems (154).
#include <vector>

namespace engine {
class Node;
}
class InstantCashItemData;
class PanelTemplateRegistry;

void RegisterSideActivityPanels(PanelTemplateRegistry& panels);

namespace side_activity_panels {

void BuildAdBoost(engine::Node& panel);
void BuildJackpot(engine::Node& panel);
void Build100X(engine::Node& panel);
void BuildInstantCash(engine::Node& panel);
void BuildGetFreeGem(engine::Node& panel);

// The instant-cash offers the panel's template carries.
std::vector<InstantCashItemData> InstantCashOffers();

}  // namespace side_activity_panels
