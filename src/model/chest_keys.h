#pragma once
// The keys that open the board's chests, kept in the preferences.
#include <string>

namespace chest_keys {

int MaxKeys();  // a video refills the keys to this many
inline const std::string Key = "puzzleGameUnlockedKeysAmount";

int Held();            // between 0 and MaxKeys
void Set(int amount);  // kept between 0 and MaxKeys
bool Full();

}  // namespace chest_keys
