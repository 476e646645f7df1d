#pragma once
// Game time in the window goes in whole frames of one fixed length, as it does headless,
// so a game played in the window plays out the same when its inputs are replayed at the
// same game time. A window frame that ran late is followed by as many steps as make up
// for it; a long stall (a dragged window, a suspended machine) is dropped, not hurried.
namespace frontend {

class FrameSteps {
  public:
    FrameSteps(double step, int mostAtOnce);

    // The steps due after `elapsed` more seconds of real time: mostly one. The first call
    // gives one at least, so the first frame is drawn at once.
    int Due(double elapsed);
    double Step() const { return step_; }
    // Real time until Due gives a step again.
    double UntilNext() const;

  private:
    double step_;
    int mostAtOnce_;
    double behind_;  // real time not yet run as steps; negative when ahead
};

}  // namespace frontend
