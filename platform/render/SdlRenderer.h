#pragma once
// The desktop renderer: an SDL2 window, or an offscreen one when SDL's video driver
// is "dummy" (SDL_VIDEODRIVER=dummy gives the software renderer, no display needed).
// Each frame is drawn into a screen-sized texture that is then fitted into the window,
// so the screen keeps its size whatever the window does and the last frame can be
// read back at any time. A frame's draws are kept until its end and compared with the
// last frame's: only the part of the screen where they differ is drawn again, and a
// still frame draws nothing.
// Where no graphics device renders, SDL's software renderer is chosen over OpenGL on a
// software rasteriser; it is fast at blending a picture at its own size, so pictures
// it would scale or tint on every draw are drawn from copies made once.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_rect.h>

#include "platform/render/DrawRecord.h"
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
    // Copies kept of pictures at the size and tint they are drawn with (the software
    // renderer's alone).
    std::size_t ScaledCopyCount() const;
    // The part of the screen the last frame drew again: all of it, a part, or nothing
    // when its draws were those of the frame before.
    Rect LastRepaint() const { return lastRepaint_; }

protected:
    void ApplyClip(Rect clip) override;

private:
    // A picture as one draw shows it: its part, the whole pixels it covers, its flips, its tint.
    struct ScaledKey {
        std::uintptr_t picture;
        int x, y, w, h;
        int width, height;
        int flip;
        std::uint32_t tint;  // RGBA
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;  // in paints
        int draws = 0;
    };

    using ScaledCopies = std::map<ScaledKey, ScaledCopy>;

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
    void PaintSprite(const SpriteRequest& r);
    void PaintText(const TextRequest& r);
    void PaintMesh(const MeshRequest& r);
    void PaintRadial(SDL_Texture* texture, Rect source, const SpriteRequest& r);
    // Draws this frame into the screen texture: all of it, or only the part where its
    // draws differ from the last frame's; nothing when they are all alike.
    void Paint();
    // The pixels a draw can touch, inside its clip.
    SDL_Rect Bounds(const DrawRecord& record);
    SDL_Rect PixelClip(Rect clip) const;
    void SetPaintClip(const SDL_Rect& clip);
    // Draws a picture from a copy made at the size, flips and tint it is drawn with, when
    // the software renderer would otherwise scale or tint it on every draw; false when it
    // is to be drawn as it is.
    bool DrawFromCopy(SDL_Texture* picture, const SDL_Rect& source, const SDL_Rect& at, int flip, Color tint);
    SDL_Texture* MakeCopy(SDL_Texture* picture, const SDL_Rect& source, int width, int height, int flip, Color tint);
    ScaledCopies::iterator ForgetScaledCopy(ScaledCopies::iterator it);
    void DropScaledCopiesOf(SDL_Texture* picture);
    void DropUnusedScaledCopies(std::int64_t keepPaints);
    void DropUnusedText();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screenTexture_ = nullptr;
    Size screen_;
    bool videoStarted_ = false;
    bool software_ = false;  // SDL's software renderer: scaling is paid for on every draw
    std::int64_t frame_ = 0;
    // The frame being drawn and the last one, as their draws were asked for.
    std::vector<DrawRecord> current_, last_;
    Color clear_;
    // What the screen texture holds: the last frame painted, its clear colour and the
    // sprite library's revision when it was painted.
    bool painted_ = false;
    Color paintedClear_;
    std::uint64_t paintedRevision_ = 0;
    std::int64_t paints_ = 0;
    SDL_Rect paintClip_{};
    Rect lastRepaint_;
    std::uint64_t spritesRevision_ = 0;
    std::map<std::string, SDL_Texture*, std::less<>> sprites_;
    // A line of text by its string, pixel size, weight and colour (RGB: the opacity is
    // applied when drawn, so a fade makes no new texture).
    std::map<std::tuple<std::string, int, bool, std::uint32_t>, TextEntry> texts_;
    TextureCache<SDL_Texture*> runtime_;
    ScaledCopies scaled_;
    std::size_t scaledBytes_ = 0, scaledBudget_ = 0;
};

}  // namespace platform::render
