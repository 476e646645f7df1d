#pragma once
// The screen's size and safe area in pixels, as the window (or a test) reports them.
// Headless it is a phone-shaped screen without cut-outs.
namespace platform {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // from the lower-left corner
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Screen {
  public:
    static float Width() { return State().width; }
    static float Height() { return State().height; }
    static ScreenRect SafeArea() { return State().safeArea; }
    // A safe area left empty means the whole screen.
    static void Set(float width, float height, ScreenRect safeArea = {});

  private:
    struct Facts {
        float width = 1080, height = 1920;
        ScreenRect safeArea{0, 0, 1080, 1920};
    };
    static Facts& State();
};

}  // namespace platform
