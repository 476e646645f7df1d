// Writes the game's icon as hicolor theme files: OUT/<n>x<n>/apps/NAME.png for each size.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "frontend/app_icon.h"
#include "frontend/screenshot.h"

// Renders and saves one icon for each SIZE in the order given; the first failure ends the run with
// exit code 1, and icons written before it stay on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    try {
        for (int i = 3; i < argc; ++i) {
            // std::stoi throws on text with no number in front, which the catch below reports;
            // "48px" still reads as 48.
            const int size = std::stoi(argv[i]);
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            frontend::SaveSurface(frontend::RenderAppIcon(size).get(), out / folder / "apps" / (name + ".png"));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
