/*
 * Pairs a successful init with one quit in the destructor; after a failed init, ok_ stays false
 * and nothing is quit.
 */
#include "frontend/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace frontend {

SdlSession::SdlSession(unsigned subsystems) {
    ok_ = SDL_Init(subsystems) == 0;
    if (!ok_) error_ = SDL_GetError();
}

SdlSession::~SdlSession() {
    if (ok_) SDL_Quit();
}

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {}

TtfSession::~TtfSession() {
    if (ok_) TTF_Quit();
}

}  // namespace frontend
