#pragma once
// A headless game runs its device clock ahead of real time (a wait of an hour takes a
// moment), and the stamps it writes (the boost's end, the offline stamp, the cooldowns of
// the offers and the video quota) lie ahead of the real clock by as much. The preferences
// keep how far ahead the clock that last wrote them was; a game that starts on a clock
// showing the real time moves those stamps back by that much, as if the headless play had
// run in real time up to the moment it was saved.
namespace clock_ahead {

// How far ahead of real time the clock that writes now is; under a minute is kept as none.
void Note(double deviceNow, double realNow);
// On a clock showing real time: moves the stamps back by the noted lead and forgets it.
// Returns the seconds moved (0 for none).
int Reconcile();

}  // namespace clock_ahead
