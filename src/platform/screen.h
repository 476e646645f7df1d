#pragma once
// The screen's size and safe area in pixels, as the window (or a test) reports them.
// Headless it is a phone-shaped screen without cut-outs. A desktop has no cut-outs, so
// an inset can stand for one: kept for every later size, it narrows the safe area.
namespace platform {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // from the lower-left corner
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Pixels taken from each edge of the screen, as a notch or rounded corners would.
struct ScreenInset {
    float top = 0, bottom = 0, left = 0, right = 0;
    friend bool operator==(const ScreenInset&, const ScreenInset&) = default;
};

class Screen {
  public:
    static float Width() { return State().width; }
    static float Height() { return State().height; }
    static ScreenRect SafeArea() { return State().safeArea; }
    // A safe area left empty means the whole screen less the inset.
    static void Set(float width, float height, ScreenRect safeArea = {});
    // Applies at once to the current size, and to every later Set without a safe area.
    static void SetInset(ScreenInset inset);

  private:
    struct Facts {
        float width = 1080, height = 1920;
        ScreenRect safeArea{0, 0, 1080, 1920};
        ScreenInset inset;
    };
    static Facts& State();
};

}  // namespace platform
