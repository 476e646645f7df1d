#pragma once
// A purchase button's tint and arrow: the button lit while the cash covers its price, the
// arrow shown where the guide points.
#include "core/big_number.h"

class IdleItemData;

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace level_up_arrow {
void Refresh(const BigNumber& price, engine::Button* button, engine::Node* arrow, bool pointed);
// A station's next level.
void Refresh(const IdleItemData& station, engine::Button* button, engine::Node* arrow, bool pointed);
}  // namespace level_up_arrow
