/*
 * Keeps the key count in the preferences, clamped on reading too, so a count stored above the
 * maximum reads as full.
 */
#include "model/chest_keys.h"

#include <algorithm>

#include "core/tuning.h"
#include "engine/prefs.h"

namespace chest_keys {

int MaxKeys() { return Tuning::Current().keyBoard.keys; }
int Held() { return std::clamp(engine::Prefs::GetInt(Key, 0), 0, MaxKeys()); }
void Set(int amount) { engine::Prefs::SetInt(Key, std::clamp(amount, 0, MaxKeys())); }
bool Full() { return Held() == MaxKeys(); }

}  // namespace chest_keys
