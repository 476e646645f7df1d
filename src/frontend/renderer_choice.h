#pragma once
// Which SDL renderer draws the window. OpenGL on a software rasteriser costs several cores
// for what SDL's own software renderer draws on one, so that is taken where no graphics
// card helps; a real GPU keeps the accelerated renderer.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "frontend/sdl_handles.h"

namespace frontend {

enum class RendererKind { Auto, Software, Accelerated };

// "auto", "software", "accelerated"; nothing for any other word.
std::optional<RendererKind> ParseRendererKind(std::string_view word);
std::string_view RendererKindName(RendererKind kind);

// The command line's choice if it made one, else DRAGONSHAFT_RENDERER, else Auto. An
// unknown word in the variable is reported and ignored.
RendererKind RequestedRenderer(std::optional<RendererKind> fromCommandLine);

// An OpenGL renderer string (GL_RENDERER) that names a rasteriser running on the CPU.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// What can be known of the graphics before a renderer exists.
struct GraphicsFacts {
    bool gpuDevice = false;         // a DRI render node this process can open
    bool softwareGlForced = false;  // LIBGL_ALWAYS_SOFTWARE or a software Gallium driver
};
GraphicsFacts ProbeGraphics();

// Auto resolved without a renderer where the facts settle it; Auto stays when only the
// OpenGL renderer string can tell.
RendererKind Resolve(RendererKind requested, const GraphicsFacts& facts);

struct WindowRenderer {
    RendererPtr renderer;
    std::string name;  // SDL's name of the renderer in use
};

// The renderer for the window; a null renderer with SDL's error when none could be made.
WindowRenderer CreateWindowRenderer(SDL_Window* window, RendererKind requested);

}  // namespace frontend
