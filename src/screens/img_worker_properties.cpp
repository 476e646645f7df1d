#include "screens/img_worker_properties.h"

#include "screens/panel_parts/level_up.h"

void ImgWorkerProperties::SetValues(const std::string& title, const std::string& value, const std::string& increment) {
    // A copy of the row template must use its own parts, never the template's.
    const engine::Node& root = GetNode();
    ImgWorker = LevelUpRowParts::ImgWorker.In(root);
    LblWorker = LevelUpRowParts::LblWorker.In(root);
    LblCoinPerSec = LevelUpRowParts::LblCoinPerSec.In(root);
    LblPlusT = LevelUpRowParts::LblPlusT.In(root);
    if (LblWorker) LblWorker->text = title;
    if (LblCoinPerSec) LblCoinPerSec->text = value;
    if (LblPlusT) LblPlusT->text = increment;
}
