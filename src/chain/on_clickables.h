#pragma once
// A tappable part of the top cell (the elevator, the cart): a tap on it tells the
// listeners which kind was tapped. The front end turns pointer presses into taps of the
// node's Clickable; this forwards them.
#include <functional>
#include <vector>

#include "core/enums.h"
#include "engine/component.h"

class OnClickables final : public engine::Component {
  public:
    using Listener = std::function<void(type)>;

    type MyType = type::typeStorage;
    std::vector<Listener> action;

    void AddListener(Listener fn) { action.push_back(std::move(fn)); }
    void RemoveAllListeners() { action.clear(); }
    void Click();  // calls every listener with MyType

    void Awake() override;  // hooks the node's Clickable
};
