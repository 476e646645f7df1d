#include "screens/img_worker_properties.h"

#include "kit/panel_parts.h"

void ImgWorkerProperties::SetValues(const std::string& title, const std::string& value, const std::string& increment) {
    // A copy of the row template must use its own parts, never the template's.
    const engine::Node& root = GetNode();
    ImgWorker = panel_parts::Find<engine::Image>(root, "ImgWorker");
    LblWorker = panel_parts::Find<engine::Label>(root, "LblWorker");
    LblCoinPerSec = panel_parts::Find<engine::Label>(root, "LblCoinPerSec");
    LblPlusT = panel_parts::Find<engine::Label>(root, "LblPlusT");
    if (LblWorker) LblWorker->text = title;
    if (LblCoinPerSec) LblCoinPerSec->text = value;
    if (LblPlusT) LblPlusT->text = increment;
}
