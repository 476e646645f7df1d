#pragma once
// Label text as textures: rendered once per text, size and weight, white, and tinted
// when drawn. Entries unused for a while are dropped.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "frontend/sdl_handles.h"

namespace frontend {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t id = 0;  // never given to another texture
};

class TextCache {
  public:
    // fontFile: a TrueType file; its bold face is found beside it when it follows the
    // DejaVu naming ("X.ttf" and "X-Bold.ttf"), else the regular face is emboldened. Text
    // with characters the font lacks is drawn with a font fontconfig finds for them.
    TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);

    bool Ready() const { return ready_; }
    TextTexture Get(const std::string& text, int pixelSize, bool bold);
    // The width of one line, and a line's height, without making a texture.
    int Width(std::string_view line, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    void EndFrame();  // ages the entries, dropping the stale ones now and then
    std::size_t Size() const { return entries_.size(); }

    // The font of ChooseFont for the configured packaged folder; empty when there is none.
    static std::filesystem::path DefaultFontFile();

  private:
    TTF_Font* Font(const std::filesystem::path& file, int pixelSize, bool bold);
    TTF_Font* FontFor(std::string_view text, int pixelSize, bool bold);

    struct Entry {
        TexturePtr texture;
        int width = 0, height = 0;
        std::uint64_t id = 0;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path regular_, boldFile_;
    bool ready_ = false;
    std::map<std::tuple<std::filesystem::path, int, bool>, FontPtr> fonts_;
    std::map<char32_t, std::filesystem::path> fallbacks_;  // empty: no font has it
    std::map<std::tuple<std::string, int, bool>, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
};

}  // namespace frontend
