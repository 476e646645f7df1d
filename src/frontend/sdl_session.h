#pragma once
// SDL and SDL_ttf held open for as long as an object lives, so that every way out of a
// function that uses them shuts them down again.
#include <string>

namespace frontend {

class SdlSession {
  public:
    explicit SdlSession(unsigned subsystems);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool Ok() const { return ok_; }
    const std::string& Error() const { return error_; }

  private:
    bool ok_ = false;
    std::string error_;
};

// SDL_ttf counts its users; each drawing session opens and closes it once.
class TtfSession {
  public:
    TtfSession();
    ~TtfSession();
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;

  private:
    bool ok_ = false;
};

}  // namespace frontend
