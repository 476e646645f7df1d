#pragma once
// One property row of the worker-house panel: an icon, a title, a value and an increment.
#include <string>

#include "engine/component.h"
#include "engine/ui.h"

class ImgWorkerProperties final : public engine::Cloneable<ImgWorkerProperties> {
  public:
    engine::Image* ImgWorker = nullptr;
    engine::Label* LblWorker = nullptr;
    engine::Label* LblCoinPerSec = nullptr;
    engine::Label* LblPlusT = nullptr;

    // Finds the parts in this copy of the row and fills them.
    void SetValues(const std::string& title, const std::string& value, const std::string& increment);
};
