#pragma once
// The one drawing interface of the game. Callers describe each thing to draw in a
// plain request; a backend never sees game objects. A frame is
//   BeginFrame(clear) … DrawSprite / DrawText / PushClip / PopClip … EndFrame()
// and ReadPixels / SaveScreenshot read back the last finished frame.
// Coordinates are screen pixels (origin top-left, y down) of ScreenSize().

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Fonts.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace platform::render {

// How much of a sprite is drawn (progress bars, timers).
enum class FillMethod {
    None,        // the whole sprite
    Horizontal,  // from the left edge, amount of the width
    Vertical,    // from the bottom edge, amount of the height
    Radial,      // a pie from 12 o'clock, clockwise, amount of the full turn
};

struct SpriteRequest {
    std::string sprite;             // a SpriteLibrary name
    // A picture made at run time, drawn in place of the named sprite when set.
    std::shared_ptr<const Texture> texture;
    // The part of the picture drawn, in its pixels (top-left origin); empty = all of it.
    Rect source;
    Rect dest;                      // where the whole sprite lands before rotation
    float rotation = 0;             // degrees, clockwise on screen
    Vec2 pivot{0.5f, 0.5f};         // rotation centre, as a fraction of dest
    Color tint = Color::White();    // multiplies the sprite's colour; a is the opacity
    bool flipX = false, flipY = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;           // 0..1
    friend bool operator==(const SpriteRequest&, const SpriteRequest&) = default;
};

// A triangle list over a picture: three vertices per triangle, in screen pixels, with
// texture coordinates as fractions of the picture (u to the right, v downwards).
struct MeshVertex {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv;
    friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

struct MeshRequest {
    std::string sprite;                      // a SpriteLibrary name
    std::shared_ptr<const Texture> texture;  // in place of the sprite when set
    std::vector<MeshVertex> vertices;        // a whole number of triangles
    friend bool operator==(const MeshRequest&, const MeshRequest&) = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextRequest {
    std::string text;  // UTF-8; "\n" breaks lines
    Rect box;          // the text is aligned inside it (and may overflow it)
    float size = 24;   // pixel height of the font
    Color color = Color::White();
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool bold = false;
    bool wrap = false;  // wrap words to the box's width
    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The size of the drawing surface; ScreenSize() never changes inside a frame.
    virtual Size ScreenSize() const = 0;
    // Where the drawing surface appears in the window, in window pixels (it is
    // scaled to fit with bars when the window's shape differs).
    virtual Rect Viewport() const = 0;
    // A window position (mouse, touch) in screen coordinates.
    Vec2 ScreenFromWindow(Vec2 window) const;

    virtual void BeginFrame(Color clear) = 0;
    virtual void DrawSprite(const SpriteRequest& request) = 0;
    virtual void DrawText(const TextRequest& request) = 0;
    virtual void DrawMesh(const MeshRequest& request) = 0;
    // Restricts drawing to r (intersected with the clip already in force) until the
    // matching PopClip. The stack is cleared at BeginFrame.
    void PushClip(Rect r);
    void PopClip();
    // The clip in force; the whole screen when none.
    Rect CurrentClip() const;
    // Between BeginFrame and EndFrame.
    bool InFrame() const { return inFrame_; }
    virtual void EndFrame() = 0;

    // Runs a full-screen material over what this frame has drawn so far. The desktop
    // has no shaders, so every material passes the picture through as it is; the
    // passes are counted.
    void PostProcess(std::string_view material);
    int PostProcessPasses() const { return postProcessPasses_; }

    // The last finished frame as RGBA, ScreenSize() big (blank before the first).
    virtual Image ReadPixels() = 0;
    bool SaveScreenshot(const std::string& pngPath);

    // The laid-out size of a text, as DrawText would place it (wrapWidth 0 = no wrap).
    Size MeasureText(std::string_view utf8, float size, bool bold = false, float wrapWidth = 0);
    // Where each line of a text request lands: the line's top-left corner, one per line.
    std::vector<Vec2> LineOrigins(const TextRequest& request, const TextLayout& layout) const;

    // The size of what a request draws: its texture's, else its sprite's.
    Size PictureSize(const std::string& sprite, const Texture* texture);

    // Textures made and uploaded so far; a frame like the one before adds nothing.
    const TextureStats& Stats() const { return stats_; }

    // Sees every text the UI draws, as it is drawn (frame dumps of headless replays).
    using TextObserver = std::function<void(const TextRequest&)>;
    void SetTextObserver(TextObserver observer) { textObserver_ = std::move(observer); }
    void NotifyText(const TextRequest& request) const {
        if (textObserver_) textObserver_(request);
    }

    SpriteLibrary& Sprites() { return *sprites_; }
    Fonts& GetFonts() { return *fonts_; }

protected:
    Renderer();
    // Backends apply the clip in force here (after every push and pop).
    virtual void ApplyClip(Rect clip) = 0;
    // Called by BeginFrame of each backend; logs a push left without its pop.
    void ResetClips();
    // Each backend's BeginFrame and EndFrame start with these: a frame opened over an
    // open one drops it; closing none is an error and false.
    void OpenFrame();
    bool CloseFrame();

    TextureStats stats_;

private:
    bool inFrame_ = false;
    int postProcessPasses_ = 0;
    std::vector<Rect> clips_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<SpriteLibrary> sprites_;
    TextObserver textObserver_;
};

// Fits a screen into a window, keeping its shape: the rectangle it fills, centred.
Rect FitViewport(Size screen, Size window);

}  // namespace platform::render
