#pragma once
// The display's density in dots per inch, as the window reports it; headless it is a
// phone's.
struct ScreenDpi {
    static float Get();
    static void Set(float dpi);
};
