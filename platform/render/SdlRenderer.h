#pragma once
// The desktop renderer: an SDL2 window, or an offscreen one when SDL's video driver
// is "dummy" (SDL_VIDEODRIVER=dummy gives the software renderer, no display needed).
// Each frame is drawn into a screen-sized texture that is then fitted into the window,
// so the screen keeps its size whatever the window does and the last frame can be
// read back at any time.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

class SdlRenderer final : public Renderer {
public:
    struct Options {
        std::string title = "Tile Tray";
        Size window{720, 1280};
        Size screen{};          // the drawing surface; empty = the window's size
        bool hidden = false;    // create the window without showing it
        bool vsync = false;
    };

    // Nothing (and a logged error) when SDL cannot give a window and a renderer.
    static std::unique_ptr<SdlRenderer> Create(const Options& options);
    ~SdlRenderer() override;

    Size ScreenSize() const override { return screen_; }
    Rect Viewport() const override;

    void BeginFrame(Color clear) override;
    void DrawSprite(const SpriteRequest& request) override;
    void DrawText(const TextRequest& request) override;
    void DrawMesh(const MeshRequest& request) override;
    void EndFrame() override;
    Image ReadPixels() override;

    SDL_Window* Window() const { return window_; }
    std::uint32_t WindowId() const;
    // The name of SDL's render driver in use ("software", "opengl", …).
    std::string DriverName() const;

protected:
    void ApplyClip(Rect clip) override;

private:
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::int64_t lastUsed = 0;
    };

    SdlRenderer();
    SDL_Texture* CreateTexture(const Image& image, FilterMode filter = FilterMode::Bilinear);
    void DestroyTexture(SDL_Texture* texture);
    SDL_Texture* SpriteTexture(const std::string& name);
    // The texture a sprite or mesh request draws: its run-time texture, else its sprite's.
    SDL_Texture* PictureTexture(const std::string& sprite, const std::shared_ptr<const Texture>& texture);
    void DrawRadial(SDL_Texture* texture, Rect source, const SpriteRequest& r);
    void DropUnusedText();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screenTexture_ = nullptr;
    Size screen_;
    bool videoStarted_ = false;
    bool inFrame_ = false;
    std::int64_t frame_ = 0;
    std::uint64_t spritesRevision_ = 0;
    std::map<std::string, SDL_Texture*, std::less<>> sprites_;
    // A line of text by its string, pixel size, weight and colour (RGB: the opacity is
    // applied when drawn, so a fade makes no new texture).
    std::map<std::tuple<std::string, int, bool, std::uint32_t>, TextEntry> texts_;
    TextureCache<SDL_Texture*> runtime_;
};

}  // namespace platform::render
