/*
 * Pairs each of the player's idle game rows with its catalogue row in the hub's allIdleGameData. A
 * reload rebuilds the list from the table, while creating a game inserts its row and appends the
 * pair, so no reload is needed after it.
 */
#include "model/idle_game_data.h"

#include <utility>

#include "core/app_delegate.h"
#include "model/spare_columns.h"
#include "store/database_manager.h"
#include "store/idle_game_info.h"
#include "store/idle_my_game.h"

IdleGameData::IdleGameData(std::shared_ptr<DBIdleMyGame> game, std::shared_ptr<DBIdleGameInfo> info)
    : myGame(std::move(game)), gameInfo(std::move(info)) {}

void IdleGameData::ReloadIdleGameData() {
    auto& games = AppDelegate::sharedManager().allIdleGameData;
    games.clear();
    for (auto& game : DBIdleMyGame::Select(DatabaseManager::Document())) {
        // Looked up before the push, because the row pointer is moved away there and could no
        // longer give its idle_game_id.
        auto info = DBIdleGameInfo::GetIdleGameInfo(game->idle_game_id);
        games.push_back(std::make_shared<IdleGameData>(std::move(game), std::move(info)));
    }
}

void IdleGameData::CreateIdleGameInDatabase(int idle_game_id) {
    auto game = DBIdleMyGame::Create();
    game->idle_game_id = idle_game_id;
    game->time_stamp = AppDelegate::GetTime();
    game->game_enable = 1;
    SetSpareColumnsToZero(*game);
    game->InsertIntoDatabase();
    auto info = DBIdleGameInfo::GetIdleGameInfo(idle_game_id);
    AppDelegate::sharedManager().allIdleGameData.push_back(
        std::make_shared<IdleGameData>(std::move(game), std::move(info)));
}
