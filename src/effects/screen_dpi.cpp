/*
 * Keeps one density for the whole process and ignores values not above zero.
 */
#include "effects/screen_dpi.h"

namespace {
float dpi = 420;
}

float ScreenDpi::Get() { return dpi; }
void ScreenDpi::Set(float value) {
    if (value > 0) dpi = value;
}
