/*
 * Turns label text into textures and measures it, keeping opened fonts, the fallback file for each
 * missing character, and finished textures in three maps. Get and Width both choose their font
 * through FontFor, so a line is measured in the face it is drawn with. FontFor tries the regular
 * file first and turns to a system font only for a character that file lacks. Get stamps an entry
 * with the current frame count, and EndFrame advances that count and drops old entries, so ageing
 * depends on EndFrame being called regularly.
 */
#include "frontend/text_cache.h"

#include <algorithm>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "frontend/font_choice.h"

namespace frontend {

namespace {
// Counted in EndFrame calls. As the sweep runs only on each 60th call, an entry goes 241 to 300
// calls after its last use: one last used at 10 survives the sweep at 240 and goes at 300.
constexpr std::uint64_t kStaleFrames = 240;

// The next character of UTF-8 text; a broken sequence reads as one replacement character.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    // `at` must be inside the text. At least one byte is always consumed, so a caller's loop ends
    // even on broken input.
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int more = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (more < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits. For the bytes C3 A9, `more` is 1, C3 & 1F gives
    // 3, and (3 << 6) | 29 gives E9.
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        // The byte that breaks the sequence is not consumed, so it is read next as the start of a
        // character of its own.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return c;
}

// The first character the font has no glyph for, or 0.
char32_t FirstMissing(TTF_Font* font, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCharacter(text, at);
        // A line break is layout, not a glyph; counting it as missing would send multi-line labels
        // to a fallback font.
        if (c != '\n' && !TTF_GlyphIsProvided32(font, c)) return c;
    }
    return 0;
}
}  // namespace

std::filesystem::path TextCache::DefaultFontFile() { return ChooseFont(engine::Application::PackagedPath()).file; }

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), regular_(std::move(fontFile)) {
    // SDL_ttf is started only if nobody has done so yet. On failure `ready_` stays false, and Get
    // then returns empty textures.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::Debug::LogError(std::string("Font engine: ") + TTF_GetError());
        return;
    }
    std::filesystem::path bold = regular_;
    bold.replace_filename(regular_.stem().string() + "-Bold" + regular_.extension().string());
    std::error_code ec;
    if (std::filesystem::exists(bold, ec)) boldFile_ = bold;
    // Opening one size proves the file is readable; that font stays in `fonts_` for later use.
    ready_ = Font(regular_, 32, false) != nullptr;
    if (!ready_) engine::Debug::LogError("Font not found: " + regular_.string());
}

TTF_Font* TextCache::Font(const std::filesystem::path& file, int pixelSize, bool bold) {
    const auto key = std::make_tuple(file, pixelSize, bold);
    // The key holds the requested file, not the bold file that may be opened in its place. A
    // failed open is not stored, so the next request tries again.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const bool ownBoldFace = bold && file == regular_ && !boldFile_.empty();
    FontPtr font(TTF_OpenFont((ownBoldFace ? boldFile_ : file).c_str(), pixelSize));
    if (!font) return nullptr;
    if (bold && !ownBoldFace) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);  // a caption broken in two stays centred
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

TTF_Font* TextCache::FontFor(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* own = ready_ ? Font(regular_, pixelSize, bold) : nullptr;
    const char32_t missing = own ? FirstMissing(own, text) : 0;
    // Only the first missing character picks the fallback, and the whole text is then drawn in
    // that font.
    if (missing == 0) return own;
    auto it = fallbacks_.find(missing);
    // A failed search is stored as an empty path, so fontconfig is asked once per character and
    // not at each lookup.
    if (it == fallbacks_.end()) it = fallbacks_.emplace(missing, SystemFontWith(missing).value_or("")).first;
    if (it->second.empty()) return own;  // no font has it: the font's own missing-glyph box
    TTF_Font* other = Font(it->second, pixelSize, bold);
    return other ? other : own;
}

TextTexture TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 2 and 4 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 400);
    if (text.empty() || !ready_) return {};
    const auto key = std::make_tuple(text, pixelSize, bold);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // The cache keeps ownership: the pointer is good only until EndFrame drops the entry.
        return {it->second.texture.get(), it->second.width, it->second.height, it->second.id};
    }
    TTF_Font* font = FontFor(text, pixelSize, bold);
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
    // Ids start at 1, which leaves 0 to the empty result.
    Entry entry{std::move(texture), surface->w, surface->h, ++made_, frame_};
    TextTexture out{entry.texture.get(), entry.width, entry.height, entry.id};
    entries_.emplace(key, std::move(entry));
    return out;
}

int TextCache::Width(std::string_view line, int pixelSize, bool bold) {
    TTF_Font* font = FontFor(line, std::clamp(pixelSize, 4, 400), bold);
    int w = 0, h = 0;
    // The view need not end in a null character, which SDL_ttf requires, hence the copy.
    if (!font || line.empty() || TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    // Taken from the regular file even where the text itself would use a fallback font.
    TTF_Font* font = ready_ ? Font(regular_, std::clamp(pixelSize, 4, 400), bold) : nullptr;
    return font ? TTF_FontLineSkip(font) : 0;
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kStaleFrames; });
}

}  // namespace frontend
