#pragma once
// Forgets every process-wide object of the game state (the hub, both wallets, the
// creature lists and the store with its caches), as the end of the process would. The
// next start reads everything again from the files and preferences, which stay.
class GameStateReset {
  public:
    static void ForgetAll();
};
