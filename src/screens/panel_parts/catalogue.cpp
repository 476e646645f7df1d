/*
 * Gathers the declared parts of the panels into one list, each group with its place in the running
 * panel and the place in the template where the same parts can be found. Whole covers a panel's
 * own parts, RowsOf its repeated rows, and Below a shared group that hangs under one of its nodes.
 * The list is built on the first call and every later call returns the same one.
 */
#include "screens/panel_parts/catalogue.h"

#include "board/pg_board_parts.h"
#include "screens/panel_parts/ad_boost.h"
#include "screens/panel_parts/alert.h"
#include "screens/panel_parts/dragon_shop.h"
#include "screens/panel_parts/free_gems.h"
#include "screens/panel_parts/hundredfold.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/panel_parts/jackpot.h"
#include "screens/panel_parts/level_up.h"
#include "screens/panel_parts/offline_earning.h"
#include "screens/panel_parts/quit.h"
#include "screens/panel_parts/reset.h"
#include "screens/panel_parts/score_bar.h"
#include "screens/panel_parts/settings.h"
#include "screens/panel_parts/statistics.h"

namespace {

// Both places are empty because these paths already start at the panel's root.
template <class Panel>
PanelPartGroup Whole() {
    return {Panel::Template, "", "", Panel::All};
}

// The row group carries no template name of its own, so the caller names the panel. For the
// instant cash offers, the place becomes "Window/container/Offer<n>" and the template's sample
// "Window/container/RowTemplate".
template <class Row>
PanelPartGroup RowsOf(std::string_view panel, const panel_parts::Rows& rows, std::string_view rowTemplate) {
    return {panel, std::string(rows.path) + "<n>", std::string(rowTemplate), Row::All};
}

// The node exists in the template under the same path as in the running panel, so both places are
// equal, such as "Window/IapScoreBar" for the score bar.
template <class Group>
PanelPartGroup Below(std::string_view panel, const panel_parts::Node& at) {
    return {panel, std::string(at.path), std::string(at.path), Group::All};
}

}  // namespace

const std::vector<PanelPartGroup>& AllPanelParts() {
    // A local static is initialised once, even with several threads calling, and the returned
    // reference stays valid between calls. The panel names and part lists are only views, so the
    // data behind them must live as long as this list.
    static const std::vector<PanelPartGroup> groups = [] {
        // A new panel has to be entered here by hand, and its rows or nested groups as entries of
        // their own, or readers of the list will not see them.
        return std::vector<PanelPartGroup>{
            Whole<OffLineEarningParts>(),
            Whole<AlertParts>(),
            Whole<LevelUpParts>(),
            RowsOf<LevelUpRowParts>(LevelUpParts::Template, LevelUpParts::Row, LevelUpParts::RowTemplate.path),
            Whole<DragonShopParts>(),
            RowsOf<DragonCellParts>(DragonShopParts::Template, DragonShopParts::Cell,
                                    DragonShopParts::CellTemplate.path),
            Whole<AdBoostParts>(),
            Whole<PgBoardParts>(),
            RowsOf<PgBoardChestParts>(PgBoardParts::Template, PgBoardParts::Chest, PgBoardParts::btnItems.path),
            // The key places are built by the template itself; the first stands for them all.
            RowsOf<PgBoardKeyParts>(PgBoardParts::Template, PgBoardParts::Keyplace, PgBoardParts::Keyplace.At(1)),
            Whole<JackpotParts>(),
            Whole<HundredfoldParts>(),
            Whole<InstantCashParts>(),
            Below<ScoreBarParts>(InstantCashParts::Template, InstantCashParts::IapScoreBar),
            RowsOf<InstantCashOfferParts>(InstantCashParts::Template, InstantCashParts::Offer,
                                          InstantCashParts::RowTemplate.path),
            Whole<FreeGemsParts>(),
            Below<ScoreBarParts>(FreeGemsParts::Template, FreeGemsParts::IapScoreBar),
            Whole<SettingsParts>(),
            // The backup rows are built by the template itself; the first stands for them all.
            RowsOf<SettingsBackupParts>(SettingsParts::Template, SettingsParts::Backup, SettingsParts::Backup.At(0)),
            Whole<StatisticsParts>(),
            Whole<QuitParts>(),
            Whole<ResetParts>(),
        };
    }();
    return groups;
}
