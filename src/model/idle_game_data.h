#pragma once
// The player's idle game row joined with its catalogue row.
#include <memory>

class DBIdleMyGame;
class DBIdleGameInfo;

class IdleGameData {
  public:
    std::shared_ptr<DBIdleMyGame> myGame;
    std::shared_ptr<DBIdleGameInfo> gameInfo;

    static void ReloadIdleGameData();
    static void CreateIdleGameInDatabase(int idle_game_id);

    IdleGameData(std::shared_ptr<DBIdleMyGame> game, std::shared_ptr<DBIdleGameInfo> info);
};
