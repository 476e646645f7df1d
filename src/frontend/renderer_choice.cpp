/*
 * Picks and creates the window's SDL renderer in two stages. On automatic, the machine is checked
 * first: with no render node that opens, or with software GL forced by the environment, the
 * software renderer is taken before an accelerated one is tried. Otherwise an accelerated renderer
 * is created and, still on automatic, its OpenGL renderer string decides whether it is dropped for
 * the software one. An explicit request skips both checks, but an accelerated renderer that cannot
 * be created still falls back to software.
 */
#include "frontend/renderer_choice.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/log.h"

namespace frontend {

namespace {

// The unsigned char parameter matters: tolower on a negative char is undefined.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Opens the node rather than only finding it, so a device this process may not use counts as none.
// With the error code passed, a missing /dev/dri gives an empty loop and false, not an exception.
bool CanOpenRenderNode() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

std::string CurrentGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers only for a current context. Without one the result is empty, which
    // matches no CPU rasteriser, so the accelerated renderer is kept.
    if (!get || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* text = get(kGlRenderer);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

std::string NameOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    return info.name;
}

WindowRenderer Software(SDL_Window* window) {
    // Without this SDL backs the window's surface with an OpenGL texture again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    // The name is read before the pointer is moved into the result; a null renderer goes back with
    // an empty name.
    std::string name = renderer ? NameOf(renderer.get()) : std::string();
    return {std::move(renderer), std::move(name)};
}

}  // namespace

std::optional<RendererKind> ParseRendererKind(std::string_view word) {
    const std::string w = Lower(word);
    if (w == "auto") return RendererKind::Auto;
    if (w == "software") return RendererKind::Software;
    if (w == "accelerated") return RendererKind::Accelerated;
    return std::nullopt;
}

std::string_view RendererKindName(RendererKind kind) {
    switch (kind) {
        case RendererKind::Auto: return "auto";
        case RendererKind::Software: return "software";
        case RendererKind::Accelerated: return "accelerated";
    }
    return "auto";
}

RendererKind RequestedRenderer(std::optional<RendererKind> fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    const char* env = std::getenv("DRAGONSHAFT_RENDERER");
    // A variable that is set but empty counts as unset and is not reported as an unknown word.
    if (!env || !*env) return RendererKind::Auto;
    if (auto kind = ParseRendererKind(env)) return *kind;
    engine::Debug::LogError(std::string("DRAGONSHAFT_RENDERER: unknown renderer \"") + env +
                            "\" (auto, software or accelerated); choosing by itself");
    return RendererKind::Auto;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    const std::string r = Lower(glRenderer);
    // Keep these names in lower case: the text is lowered before the substring search.
    constexpr std::array<std::string_view, 5> kCpuRasterisers{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                              "swiftshader"};
    return std::any_of(kCpuRasterisers.begin(), kCpuRasterisers.end(),
                       [&r](std::string_view name) { return r.find(name) != std::string::npos; });
}

GraphicsFacts ProbeGraphics() {
    GraphicsFacts facts;
    facts.gpuDevice = CanOpenRenderNode();
    const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    const char* gallium = std::getenv("GALLIUM_DRIVER");
    facts.softwareGlForced =
        (always && *always && std::string_view(always) != "0") || (gallium && IsSoftwareRasterizer(gallium));
    return facts;
}

RendererKind Resolve(RendererKind requested, const GraphicsFacts& facts) {
    if (requested != RendererKind::Auto) return requested;
    if (!facts.gpuDevice || facts.softwareGlForced) return RendererKind::Software;
    return RendererKind::Auto;
}

WindowRenderer CreateWindowRenderer(SDL_Window* window, RendererKind requested) {
    const RendererKind kind = Resolve(requested, ProbeGraphics());
    if (kind == RendererKind::Software) return Software(window);
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) return Software(window);
    std::string name = NameOf(renderer.get());
    // Only Auto looks further, so an explicit Accelerated keeps even a CPU rasteriser. The prefix
    // test takes in "opengles2" as well as "opengl".
    if (kind == RendererKind::Auto && name.rfind("opengl", 0) == 0) {
        const std::string gl = CurrentGlRenderer();
        if (IsSoftwareRasterizer(gl)) {
            engine::Debug::LogInfo("OpenGL runs on the CPU (" + gl + "); drawing with the software renderer");
            // SDL allows a window one renderer at a time, so this one must go before Software
            // creates its own.
            renderer.reset();
            return Software(window);
        }
    }
    return {std::move(renderer), std::move(name)};
}

}  // namespace frontend
