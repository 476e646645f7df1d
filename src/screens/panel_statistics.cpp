/*
 * Fills the statistics panel once, when it starts: the play time is brought up to date, the stored
 * figures are fetched, and each is written as text into its label. Floors and creatures are
 * counted from the live game data instead. The figures do not move while the panel stays open.
 */
#include "screens/panel_statistics.h"

#include <cstdio>

#include "core/app_delegate.h"
#include "core/enums.h"
#include "core/number_notation.h"
#include "core/play_statistics.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "kit/panel_parts.h"
#include "model/idle_item_data.h"
#include "screens/local_time_text.h"
#include "screens/panel_parts/statistics.h"
#include "screens/ui_manager.h"
#include "store/idle_my_item.h"

namespace {

int FloorsUnlocked() {
    int floors = 0;
    // A floor counts as unlocked from level 1; an item without a myItem record is skipped.
    for (const auto& item : IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeCell)))
        if (item->myItem && item->myItem->item_my_level >= 1) ++floors;
    return floors;
}

void Show(const engine::Node& root, const panel_parts::Label& figure, const std::string& value) {
    if (auto* label = figure.In(root)) label->text = value;
}

}  // namespace

std::string PanelStatistics::Duration(std::int64_t seconds) {
    // A negative time is shown as 00:00:00. For 273906 seconds, days is 3, the 76 whole hours
    // leave 4 after % 24, the 4565 whole minutes leave 5 after % 60, and 6 seconds remain: 3d
    // 04:05:06.
    if (seconds < 0) seconds = 0;
    const std::int64_t days = seconds / 86400;
    char text[48];
    const int h = static_cast<int>(seconds / 3600 % 24), m = static_cast<int>(seconds / 60 % 60),
              s = static_cast<int>(seconds % 60);
    if (days > 0)
        std::snprintf(text, sizeof text, "%lldd %02d:%02d:%02d", static_cast<long long>(days), h, m, s);
    else
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    return text;
}

void PanelStatistics::Start() {
    const engine::Node& root = GetNode();
    using P = StatisticsParts;
    panel_parts::WireClose(*this, {P::BtnCross, P::BtnCrossBack});
    // This must come before Current, or the time played since the last count would be missing from
    // the figures.
    if (auto* ui = UIManager::SharedManager()) ui->CountPlayTime();
    const PlayStatistics::Figures figures = PlayStatistics::Current();
    Show(root, P::TimePlayedValue, Duration(figures.secondsPlayed));
    Show(root, P::CashEarnedValue, ShowAmount(figures.cashEarned));
    Show(root, P::VideosWatchedValue, std::to_string(figures.videosWatched));
    Show(root, P::FloorsUnlockedValue, std::to_string(FloorsUnlocked()));
    Show(root, P::CreaturesOwnedValue, std::to_string(AppDelegate::sharedManager().allProductData.size()));
    Show(root, P::FirstStartValue, LocalDateText(figures.firstStart));
}
