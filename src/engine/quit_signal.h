#pragma once
// SIGTERM, SIGINT and SIGHUP as a request to quit: the handler only records the signal
// and wakes a reader waiting for input; the game's own loop then quits as a player does,
// with its quit save.
namespace engine::quit_signal {

// Installs the handlers (again, it changes nothing). Without SA_RESTART, so a read that
// waits for input returns when one arrives.
void Catch();
// The signal caught since Catch, 0 for none.
int Received();
// Becomes readable once a signal is caught: a reader polls it beside its input. -1 before Catch.
int WakeDescriptor();
// "SIGTERM", "SIGINT" or "SIGHUP".
const char* Name(int signal);

}  // namespace engine::quit_signal
