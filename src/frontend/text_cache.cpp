/*
 * Turns label text into white textures and reuses them, keyed by text, clamped pixel size and
 * weight. A request looks among the stored entries first; on a miss it fetches a font, renders a
 * surface, uploads it and stores the texture stamped with the current frame. Each hit renews the
 * stamp, and the end-of-frame call advances the counter and drops entries whose stamp is too old,
 * so ageing depends on that call being made once a frame. Opened fonts stay until the cache is
 * destroyed.
 */
#include "frontend/text_cache.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/log.h"

namespace frontend {

namespace {
// Counted in EndFrame() calls, not seconds: at 60 frames a second this is four seconds.
constexpr std::uint64_t kStaleFrames = 240;
}

std::filesystem::path TextCache::DefaultFontFile() {
    if (const char* chosen = std::getenv("DRAGONSHAFT_FONT"); chosen && *chosen) return chosen;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), regular_(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Debug::LogError(std::string("Font engine: ") + TTF_GetError());
        return;
    }
    std::filesystem::path bold = regular_;
    bold.replace_filename(regular_.stem().string() + "-Bold" + regular_.extension().string());
    std::error_code ec;
    // An empty boldFile_ tells Font() to embolden the regular face instead. The error_code form
    // keeps a file system error from throwing.
    if (std::filesystem::exists(bold, ec)) boldFile_ = bold;
    // A trial opening proves the font file loads; the size 32 font then stays in fonts_.
    ready_ = Font(32, false) != nullptr;
    if (!ready_) engine::Debug::LogError("Font not found: " + regular_.string());
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const bool ownBoldFace = bold && !boldFile_.empty();
    FontPtr font(TTF_OpenFont((ownBoldFace ? boldFile_ : regular_).c_str(), pixelSize));
    if (!font) return nullptr;
    if (bold && !ownBoldFace) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);  // a caption broken in two stays centred
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextTexture TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (text.empty() || !ready_) return {};
    const auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture.get(), it->second.width, it->second.height, it->second.id};
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    const SDL_Color white{255, 255, 255, 255};
    // Wrapping at width 0 breaks lines at the text's own line breaks only.
    SurfacePtr surface(text.find('\n') == std::string::npos
                           ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                           : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0));
    if (!surface) return {};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Ids start at 1 because made_ is raised first, leaving 0 for the empty result.
    Entry entry{std::move(texture), surface->w, surface->h, ++made_, frame_};
    TextTexture out{entry.texture.get(), entry.width, entry.height, entry.id};
    entries_.emplace(key, std::move(entry));
    return out;
}

int TextCache::Width(std::string_view line, int pixelSize, bool bold) {
    TTF_Font* font = ready_ ? Font(std::clamp(pixelSize, 4, 400), bold) : nullptr;
    int w = 0, h = 0;
    if (!font || line.empty() || TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = ready_ ? Font(std::clamp(pixelSize, 4, 400), bold) : nullptr;
    return font ? TTF_FontLineSkip(font) : 0;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    // The sweep runs on every 60th frame, so an entry goes 241 to 300 frames after its last use:
    // one used at frame 10 survives the sweep at 240 and goes at 300. Texture pointers handed out
    // for it end there.
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kStaleFrames; });
}

}  // namespace frontend
