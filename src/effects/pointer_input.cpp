/*
 * One shared pointer state, created as released on the first call.
 */
#include "effects/pointer_input.h"

PointerInput& PointerInput::Current() {
    static PointerInput state;
    return state;
}
