/*
 * Paints frames through SDL and redraws just the part of the screen that changed. Draw calls only
 * record requests with their clip; EndFrame compares that list with the last frame's, repaints the
 * damaged rectangle of a screen-sized texture and copies this texture into the window. Named
 * sprites, run-time pictures and text lines have their own texture caches, and the software driver
 * adds a cache of scaled copies. Those copies are keyed by their source texture's address, so they
 * have to go before that texture is changed or destroyed.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

// Text and run-time textures not drawn for this many frames are released.
constexpr std::int64_t kKeepFrames = 120;
// A scaled copy not drawn when the whole screen is painted goes, and so does one not
// drawn in this many paints of a part of it.
constexpr std::int64_t kScaledKeepPaints = 90;
// The most the kept copies hold: 24 MiB, or four screens' worth on a larger screen;
// past it, a copy is made for the draw and let go.
constexpr std::size_t kScaledBudgetBytes = std::size_t{24} << 20;
constexpr int kScaledBudgetScreens = 4;
// A picture drawn larger than this (256 MiB) is left to SDL.
constexpr std::size_t kLargestCopyBytes = std::size_t{256} << 20;

// OpenGL on a software rasteriser (Mesa's, on a machine without a graphics device or
// under a virtual X server) is slower than SDL's own software renderer and takes some
// 80 ms longer to start.
bool SoftwareRasteriser(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The name only has to begin with "opengl", so the OpenGL ES drivers are examined too.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).find("opengl") != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // The function is looked up at run time, so nothing here links to OpenGL. It needs a current
    // GL context, which creating the OpenGL renderer has provided.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    // Without an answer the renderer is kept as it is.
    if (!name) return false;
    std::string_view rasteriser(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (rasteriser.find(soft) != std::string_view::npos) return true;
    return false;
}

// No graphics device at all: OpenGL could only rasterise in software, so it is not tried.
bool NoGraphicsDevice() {
#ifdef __linux__
    // The overloads with an error code do not throw; a path that cannot be checked counts as
    // absent.
    std::error_code error;
    return !std::filesystem::exists("/dev/dri", error) && !std::filesystem::exists("/dev/nvidia0", error);
#else
    return false;
#endif
}

// {255, 128, 0, 255} packs to 0xFF8000, and with its alpha to 0xFF8000FF. The values serve as
// parts of cache keys, so different colours must not share one.
std::uint32_t PackedRgb(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
std::uint32_t PackedRgba(Color c) { return (PackedRgb(c) << 8) | c.a; }

// A line of white text in the colour it is drawn in.
void Colour(Image& line, Color c) {
    // Division rounds down: 200 * 128 / 255 gives 100. Alpha is left alone because PaintText
    // applies the opacity when it draws.
    for (std::size_t i = 0; i + 3 < line.rgba.size(); i += 4) {
        line.rgba[i] = static_cast<std::uint8_t>(line.rgba[i] * c.r / 255);
        line.rgba[i + 1] = static_cast<std::uint8_t>(line.rgba[i + 1] * c.g / 255);
        line.rgba[i + 2] = static_cast<std::uint8_t>(line.rgba[i + 2] * c.b / 255);
    }
}

// The pixel rectangle of a picture a request names; the whole picture when empty.
Rect SourceIn(Rect source, int width, int height) {
    Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // A rectangle reaching past the edge is cut: x 50 and width 100 in a picture 100 wide leave a
    // width of 50. One wholly outside comes out empty, and PaintSprite then draws nothing.
    return source.Empty() ? whole : source.Intersect(whole);
}

// The sides are widened before multiplying, so a large picture does not overflow int.
std::size_t BytesOf(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }

// SDL keeps these values on the texture until they are set again. Since textures are shared
// between requests, a painter has to set its own tint before it copies one.
void SetTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

}  // namespace

// Builds the window, the renderer and the screen texture, in that order. On a failure self goes
// out of scope and its destructor releases what was made up to then.
std::unique_ptr<SdlRenderer> SdlRenderer::Create(const Options& options) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    self->videoStarted_ = true;
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Size window{std::max(1, options.window.width), std::max(1, options.window.height)};
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The results are stored in self at once, so the destructor also finds a window whose renderer
    // could not be made.
    auto open = [&](Uint32 extraFlags) {
        self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         window.width, window.height, flags);
        if (!self->window_) {
            Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
            return false;
        }
        // SDL would show the software renderer's frames through an OpenGL texture; the
        // window system's own framebuffer is what software rendering wants.
        if (extraFlags & SDL_RENDERER_SOFTWARE) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        self->renderer_ = SDL_CreateRenderer(self->window_, -1, rendererFlags | extraFlags);
        if (!self->renderer_) {
            Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
            return false;
        }
        return true;
    };
    // A driver named by the user (SDL_RENDER_DRIVER) is SDL's to honour.
    const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!open(!driverNamed && NoGraphicsDevice() ? SDL_RENDERER_SOFTWARE : 0)) return nullptr;
    if (!driverNamed && SoftwareRasteriser(self->renderer_)) {
        // The window was made for OpenGL; the software renderer gets one of its own.
        SDL_DestroyRenderer(std::exchange(self->renderer_, nullptr));
        // Both members are nulled as their objects go. If opening the second window fails, the
        // destructor would otherwise destroy the old renderer again.
        SDL_DestroyWindow(std::exchange(self->window_, nullptr));
        if (!open(SDL_RENDERER_SOFTWARE)) return nullptr;
    }
    // Scaled copies are used with this driver alone; see DrawFromCopy.
    self->software_ = self->DriverName() == "software";
    self->screen_ = options.screen.width > 0 && options.screen.height > 0 ? options.screen : window;
    // A 720x1280 screen takes 3,686,400 bytes, four of them 14.7 million, so the 24 MiB floor
    // applies. At 1080x1920 four screens take 33,177,600 bytes, and that becomes the budget.
    self->scaledBudget_ =
        std::max(kScaledBudgetBytes, kScaledBudgetScreens * BytesOf(self->screen_.width, self->screen_.height));
    self->screenTexture_ = SDL_CreateTexture(self->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             self->screen_.width, self->screen_.height);
    if (!self->screenTexture_) {
        Log::Error(std::string("Cannot create the screen texture: ") + SDL_GetError());
        return nullptr;
    }
    // The frame is copied to the window as it is; its own alpha must not blend.
    SDL_SetTextureBlendMode(self->screenTexture_, SDL_BLENDMODE_NONE);
    // A new target texture has undefined content; clearing it makes ReadPixels return a blank
    // picture before the first frame.
    SDL_SetRenderTarget(self->renderer_, self->screenTexture_);
    SDL_SetRenderDrawColor(self->renderer_, 0, 0, 0, 0);
    SDL_RenderClear(self->renderer_);
    SDL_SetRenderTarget(self->renderer_, nullptr);
    Log::Info("Renderer: " + self->DriverName() + ", screen " + std::to_string(self->screen_.width) + "x" +
              std::to_string(self->screen_.height));
    return self;
}

SdlRenderer::~SdlRenderer() {
    while (!scaled_.empty()) ForgetScaledCopy(scaled_.begin());
    // Textures go before their renderer. SDL frees a renderer's remaining textures along with it,
    // and releasing one afterwards would touch freed memory.
    runtime_.Clear();
    for (auto& [name, texture] : sprites_) DestroyTexture(texture);
    for (auto& [key, entry] : texts_) DestroyTexture(entry.texture);
    if (screenTexture_) SDL_DestroyTexture(screenTexture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlRenderer::WindowId() const { return SDL_GetWindowID(window_); }

std::string SdlRenderer::DriverName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

Rect SdlRenderer::Viewport() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return FitViewport(screen_, {w, h});
}

// The frame count advances here, including for frames that end up painting nothing. The ages of
// text and run-time textures are measured by it.
void SdlRenderer::BeginFrame(Color clear) {
    OpenFrame();
    ++frame_;
    clear_ = clear;
    current_.clear();
}

// Each draw keeps the clip in force with it; the clip reaches SDL when the frame is painted.
void SdlRenderer::ApplyClip(Rect) {}

SDL_Rect SdlRenderer::PixelClip(Rect clip) const {
    // A clip that covers the screen gives exactly the screen's rectangle, with no rounding
    // involved.
    if (clip.x <= 0 && clip.y <= 0 && clip.w >= screen_.width && clip.h >= screen_.height)
        return {0, 0, screen_.width, screen_.height};
    // The edges are rounded, not the width, so clips that touch still touch in pixels. One from
    // 10.4 to 20.6 covers 10 to 21, and a neighbour starting at 20.6 starts at 21.
    int x0 = static_cast<int>(std::lround(clip.x)), y0 = static_cast<int>(std::lround(clip.y));
    int x1 = static_cast<int>(std::lround(clip.x + clip.w)), y1 = static_cast<int>(std::lround(clip.y + clip.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::SetPaintClip(const SDL_Rect& clip) {
    // Remembered so that MakeCopy can put the clip back after switching render targets.
    paintClip_ = clip;
    if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= screen_.width && clip.y + clip.h >= screen_.height) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = clip;
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};  // an empty clip draws nothing
    SDL_RenderSetClipRect(renderer_, &r);
}

SdlRenderer::SdlRenderer()
    : runtime_({[this](const Image& image) { return CreateTexture(image); },
                [this](SDL_Texture* texture, const Image& image) {
                    // Scaled copies show the old pixels, so they go before the new ones are
                    // uploaded.
                    DropScaledCopiesOf(texture);
                    return SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) == 0;
                },
                [this](SDL_Texture* texture) { DestroyTexture(texture); }},
               stats_) {}

// Uploads the pixels to a new texture and counts it. A failure is logged and gives null, which the
// painters skip.
SDL_Texture* SdlRenderer::CreateTexture(const Image& image, FilterMode filter) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (!texture) {
        Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (filter == FilterMode::Point) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    ++stats_.created, ++stats_.uploaded;
    return texture;
}

// Accepts null because the sprite cache can hold it. The copies go first: SDL may later hand out
// the same address for another texture, which would then find copies of the old picture.
void SdlRenderer::DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    DropScaledCopiesOf(texture);
    SDL_DestroyTexture(texture);
    ++stats_.released;
}

SDL_Texture* SdlRenderer::SpriteTexture(const std::string& name) {
    // Once the library's revision moves, any name may stand for another picture, so the whole
    // cache is dropped and refilled as sprites are painted.
    if (spritesRevision_ != Sprites().Revision()) {
        for (auto& [key, texture] : sprites_) DestroyTexture(texture);
        sprites_.clear();
        spritesRevision_ = Sprites().Revision();
    }
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SDL_Texture* texture = CreateTexture(Sprites().Resolve(name));
    // A null from a failed creation is stored too, so the name is not tried again until the
    // revision moves.
    sprites_[name] = texture;
    return texture;
}

SDL_Texture* SdlRenderer::PictureTexture(const std::string& sprite, const std::shared_ptr<const Texture>& texture) {
    if (!texture) return SpriteTexture(sprite);
    SDL_Texture* native = runtime_.Get(texture, frame_);
    if (native) SDL_SetTextureScaleMode(native, texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                         : SDL_ScaleModeLinear);
    return native;
}

void SdlRenderer::DrawSprite(const SpriteRequest& r) {
    // Draws that cannot show are not recorded. A sprite fading to alpha 0 therefore shortens the
    // list, and Paint then repaints the whole screen unless another draw is added in the same
    // frame.
    if (!InFrame() || r.dest.Empty() || r.tint.a == 0) return;
    current_.push_back(DrawRecord::Of(r, CurrentClip()));
}

void SdlRenderer::DrawText(const TextRequest& r) {
    if (!InFrame() || r.text.empty() || r.color.a == 0) return;
    current_.push_back(DrawRecord::Of(r, CurrentClip()));
}

void SdlRenderer::DrawMesh(const MeshRequest& r) {
    if (!InFrame() || r.vertices.size() < 3) return;
    current_.push_back(DrawRecord::Of(r, CurrentClip()));
}

void SdlRenderer::PaintSprite(const SpriteRequest& r) {
    SDL_Texture* texture = PictureTexture(r.sprite, r.texture);
    if (!texture) return;
    float amount = std::clamp(r.fillAmount, 0.0f, 1.0f);
    if (r.fill != FillMethod::None && amount <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    Rect source = SourceIn(r.source, tw, th);
    if (source.Empty()) return;
    SetTint(texture, r.tint);
    // A full radial fill is simply the whole sprite and takes the ordinary path below.
    if (r.fill == FillMethod::Radial && amount < 1) {
        PaintRadial(texture, source, r);
        return;
    }
    // The visible part in fractions of the sprite as shown (after flips).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    // With an amount of 0.25 and a dest 200 wide, the first 50 pixels from the left are shown. The
    // vertical fill moves the top edge down instead: v0 becomes 0.75 and the bottom quarter
    // remains.
    if (r.fill == FillMethod::Horizontal) u1 = amount;
    if (r.fill == FillMethod::Vertical) v0 = 1 - amount;
    SDL_FRect dst{r.dest.x + u0 * r.dest.w, r.dest.y + v0 * r.dest.h, (u1 - u0) * r.dest.w, (v1 - v0) * r.dest.h};
    // The same part of the texture, mirrored when the sprite is flipped.
    float su0 = r.flipX ? 1 - u1 : u0, su1 = r.flipX ? 1 - u0 : u1;
    // The fill keeps its side on the screen and the flip changes which texels land there. A
    // vertical fill of 0.25 with flipY shows v 0.75 to 1 on screen and reads 0 to 0.25 of the
    // picture, mirrored.
    float sv0 = r.flipY ? 1 - v1 : v0, sv1 = r.flipY ? 1 - v0 : v1;
    SDL_Rect src{static_cast<int>(std::lround(source.x + su0 * source.w)),
                 static_cast<int>(std::lround(source.y + sv0 * source.h)), 0, 0};
    // The size is the distance between rounded edges, so parts that meet share an edge, and at
    // least one pixel is read however small the fill.
    src.w = std::max(1, static_cast<int>(std::lround(source.x + su1 * source.w)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(source.y + sv1 * source.h)) - src.y);
    int flip = (r.flipX ? SDL_FLIP_HORIZONTAL : 0) | (r.flipY ? SDL_FLIP_VERTICAL : 0);
    if (r.rotation == 0) {
        // The whole pixels SDL's software renderer covers (it truncates).
        SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
        if (DrawFromCopy(texture, src, at, flip, r.tint)) return;
        SetTint(texture, r.tint);
    }
    // SDL wants the centre relative to dst, while the pivot belongs to the full dest. For a dest
    // 40 high with a vertical fill of 0.25, dst starts at 30 and the middle pivot becomes 20 - 30
    // = -10, so the part turns about the same point as the whole sprite.
    SDL_FPoint centre{r.dest.x + r.pivot.x * r.dest.w - dst.x, r.dest.y + r.pivot.y * r.dest.h - dst.y};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, r.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::PaintRadial(SDL_Texture* texture, Rect source, const SpriteRequest& r) {
    // A fan around the sprite's centre, from 12 o'clock clockwise, clipped to the
    // sprite's square of [0,1] by walking its border.
    float amount = std::clamp(r.fillAmount, 0.0f, 1.0f);
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    // SDL_RenderGeometry takes texture coordinates as fractions of the whole texture, so positions
    // inside the source part are divided by the texture's size.
    float tw = static_cast<float>(std::max(1, textureW)), th = static_cast<float>(std::max(1, textureH));
    constexpr int kSteps = 64;
    // The number of triangles follows the amount: 0.25 takes 16 and 0.01 still takes 1.
    int steps = std::max(1, static_cast<int>(std::ceil(kSteps * amount)));
    float radians = static_cast<float>(std::numbers::pi * 2 * amount);
    float angle = r.rotation * static_cast<float>(std::numbers::pi) / 180.0f;
    // SDL_RenderGeometry has no angle, so the corners are turned here. With y pointing down, a
    // positive angle turns clockwise, as it does in SDL_RenderCopyExF.
    float cosA = std::cos(angle), sinA = std::sin(angle);
    Vec2 pivot{r.dest.x + r.pivot.x * r.dest.w, r.dest.y + r.pivot.y * r.dest.h};
    SDL_Color colour{r.tint.r, r.tint.g, r.tint.b, r.tint.a};
    auto vertex = [&](float u, float v) {
        float x = r.dest.x + u * r.dest.w - pivot.x, y = r.dest.y + v * r.dest.h - pivot.y;
        SDL_Vertex out{};
        out.position = {pivot.x + x * cosA - y * sinA, pivot.y + x * sinA + y * cosA};
        // SDL_RenderGeometry ignores the tint set on the texture, so the colour travels with the
        // vertices.
        out.color = colour;
        float su = r.flipX ? 1 - u : u, sv = r.flipY ? 1 - v : v;
        out.tex_coord = {(source.x + su * source.w) / tw, (source.y + sv * source.h) / th};
        return out;
    };
    auto border = [](float t) {  // the point of the unit square's border in direction t (0 = up)
        float dx = std::sin(t), dy = -std::cos(t);
        // Stretches the direction until its longer component reaches 0.5, the distance from the
        // centre to a side. Straight up gives (0.5, 0); at 45 degrees both components are 0.707,
        // the scale is 0.707 and the point is the corner (1, 0). Sine and cosine are never both
        // zero, so the division holds.
        float scale = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return Vec2{0.5f + dx * scale, 0.5f + dy * scale};
    };
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) * 3);
    for (int i = 0; i < steps; ++i) {
        // A triangle's second border point is computed just as the next one's first, so no gap
        // opens between them.
        Vec2 a = border(radians * i / steps), b = border(radians * (i + 1) / steps);
        vertices.push_back(vertex(0.5f, 0.5f));
        vertices.push_back(vertex(a.x, a.y));
        vertices.push_back(vertex(b.x, b.y));
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

// Gives each non-empty line its own texture, kept across frames. The key holds the text, size,
// weight and RGB but not the alpha, so fading a text reuses its texture.
void SdlRenderer::PaintText(const TextRequest& r) {
    TextLayout layout = GetFonts().Layout(r.text, r.size, r.bold, r.wrap ? r.box.w : 0);
    std::vector<Vec2> origins = LineOrigins(r, layout);
    int pixelSize = std::max(1, static_cast<int>(std::lround(r.size)));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const std::string& line = layout.lines[i].text;
        if (line.empty()) continue;
        auto key = std::make_tuple(line, pixelSize, r.bold, PackedRgb(r.color));
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            Image image = GetFonts().RenderLine(line, r.size, r.bold);
            // A line that gives no image or no texture is not cached and is tried again at the
            // next paint.
            if (image.Empty()) continue;
            Colour(image, r.color);
            TextEntry entry{CreateTexture(image), image.width, image.height, frame_};
            if (!entry.texture) continue;
            it = texts_.emplace(key, entry).first;
        }
        TextEntry& entry = it->second;
        entry.lastUsed = frame_;
        // The colour is already in the texture's pixels, so the tint carries nothing but opacity;
        // tinting with the colour again would darken it.
        const Color opacity{255, 255, 255, r.color.a};
        const SDL_Rect whole{0, 0, entry.width, entry.height};
        // Copying needs whole pixels, and LineOrigins has already rounded the origins. At full
        // opacity this returns false at once and the line is copied directly below.
        if (DrawFromCopy(entry.texture, whole, {static_cast<int>(origins[i].x), static_cast<int>(origins[i].y), entry.width,
                                                entry.height},
                         0, opacity))
            continue;
        SetTint(entry.texture, opacity);
        SDL_FRect dst{origins[i].x, origins[i].y, static_cast<float>(entry.width), static_cast<float>(entry.height)};
        SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
    }
}

void SdlRenderer::PaintMesh(const MeshRequest& r) {
    SDL_Texture* texture = PictureTexture(r.sprite, r.texture);
    if (!texture) return;
    SetTint(texture, Color::White());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(r.vertices.size());
    for (const MeshVertex& v : r.vertices)
        vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    // Vertices beyond the last whole triangle are left out: 8 vertices draw 6.
    int count = static_cast<int>(vertices.size() - vertices.size() % 3);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), count, nullptr, 0);
}

// Draws through a picture prepared at its final size, flip and tint. False means nothing was drawn
// and the caller has to draw it itself.
bool SdlRenderer::DrawFromCopy(SDL_Texture* picture, const SDL_Rect& source, const SDL_Rect& at, int flip,
                               Color tint) {
    if (!software_ || at.w <= 0 || at.h <= 0) return false;
    // What SDL's software renderer does fast is a plain blend of a picture at its own size.
    if (at.w == source.w && at.h == source.h && flip == 0 && tint == Color::White()) return false;
    const std::size_t bytes = BytesOf(at.w, at.h);
    if (bytes > kLargestCopyBytes) return false;
    // The key holds what shapes the copy's pixels but not its position, so a sprite that just
    // moves reuses its copy. The lookup adds an entry even when no copy exists yet, to count the
    // draws. The reference stays valid through MakeCopy, which erases nothing from the map.
    ScaledCopy& copy = scaled_[{reinterpret_cast<std::uintptr_t>(picture), source.x, source.y, source.w, source.h,
                                at.w, at.h, flip, PackedRgba(tint)}];
    copy.lastUsed = paints_;
    if (copy.texture) {
        SDL_RenderCopy(renderer_, copy.texture, nullptr, &at);
        return true;
    }
    // Drawn from a copy even once: SDL scales a clipped picture from a shifted part of
    // it, so a part of the screen drawn again would not match the rest.
    SDL_Texture* made = MakeCopy(picture, source, at.w, at.h, flip, tint);
    if (!made) return false;
    SDL_RenderCopy(renderer_, made, nullptr, &at);
    // A picture drawn once this way may be in the middle of a tween; drawn again the same
    // way, it is worth keeping.
    if (++copy.draws >= 2 && scaledBytes_ + bytes <= scaledBudget_) {
        // The first draw makes a copy and drops it, the second keeps its copy, and from the third
        // on the branch above uses it. When the budget is full, the copy is made anew for each
        // draw.
        copy.texture = made;
        scaledBytes_ += bytes;
    } else {
        SDL_DestroyTexture(made);
    }
    return true;
}

// Renders the picture into a new texture of the given size. It has to be called while the screen
// texture is being painted, because it switches back to that target and to the clip in paintClip_.
SDL_Texture* SdlRenderer::MakeCopy(SDL_Texture* picture, const SDL_Rect& source, int width, int height, int flip,
                                   Color tint) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The picture's pixels scaled, flipped and tinted as SDL does it when drawing, with
    // their opacity, to be blended where they are drawn.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture, &mode);
    // Without blending, colour and alpha replace the new texture's undefined content. Blending
    // here as well would apply the opacity twice, once now and once when the copy is drawn.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SetTint(picture, tint);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_RenderCopyEx(renderer_, picture, &source, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer_, screenTexture_);
    SetPaintClip(paintClip_);  // a new render target drops the clip
    // The picture is shared with direct draws, which need its own blend mode back.
    SDL_SetTextureBlendMode(picture, mode);
    return texture;
}

// Entries that only count draws have no texture yet and are left out.
std::size_t SdlRenderer::ScaledCopyCount() const {
    return static_cast<std::size_t>(
        std::count_if(scaled_.begin(), scaled_.end(), [](const auto& entry) { return entry.second.texture != nullptr; }));
}

// Takes off the same byte count that DrawFromCopy added, worked out from the key, and returns the
// next entry so that callers can erase while walking the map.
SdlRenderer::ScaledCopies::iterator SdlRenderer::ForgetScaledCopy(ScaledCopies::iterator it) {
    if (it->second.texture) {
        SDL_DestroyTexture(it->second.texture);
        scaledBytes_ -= BytesOf(it->first.width, it->first.height);
    }
    return scaled_.erase(it);
}

void SdlRenderer::DropScaledCopiesOf(SDL_Texture* picture) {
    const auto key = reinterpret_cast<std::uintptr_t>(picture);
    // The smallest possible key for this picture, so the walk starts at its first entry. This
    // relies on keys sorting by picture before the other fields, which keeps one picture's copies
    // together.
    auto it = scaled_.lower_bound({key, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0});
    while (it != scaled_.end() && it->first.picture == key) it = ForgetScaledCopy(it);
}

void SdlRenderer::DropUnusedScaledCopies(std::int64_t keepPaints) {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // An entry drawn in the current paint has age 0 and survives even a limit of 0. With a
        // limit of 90, one last drawn in paint 10 goes in paint 101.
        it = paints_ - it->second.lastUsed > keepPaints ? ForgetScaledCopy(it) : std::next(it);
    }
}

// Age counts from the last paint of a text, not from its last request. A text standing still is
// not repainted, so its texture can go while its pixels stay on the screen texture; it is rendered
// again when its area is next damaged.
void SdlRenderer::DropUnusedText() {
    runtime_.Sweep(frame_, kKeepFrames);
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A line last painted in frame 10 is released in frame 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::EndFrame() {
    if (!CloseFrame()) return;
    Paint();
    SDL_SetRenderTarget(renderer_, nullptr);
    // The window is covered from edge to edge, so no clip may be in force.
    SDL_RenderSetClipRect(renderer_, nullptr);
    Rect view = Viewport();
    int windowW = 0, windowH = 0;
    SDL_GetRendererOutputSize(renderer_, &windowW, &windowH);
    const bool fills = view.x <= 0 && view.y <= 0 && view.w >= windowW && view.h >= windowH;
    // The bars beside a fitted screen are black; a screen that fills the window leaves none.
    if (!fills) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Pixel for pixel when the window has the screen's size: no filtering to pay for.
    SDL_SetTextureScaleMode(screenTexture_, view.w == screen_.width && view.h == screen_.height ? SDL_ScaleModeNearest
                                                                                               : SDL_ScaleModeLinear);
    SDL_FRect dst{view.x, view.y, view.w, view.h};
    // Done even when nothing was repainted: SDL does not promise that the window's buffer survives
    // a present, so the whole screen texture is copied again each time.
    SDL_RenderCopyF(renderer_, screenTexture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    DropUnusedText();
}

// Brings the screen texture up to date with current_. It depends on Bounds never being too small:
// a pixel outside the damage keeps its old content.
void SdlRenderer::Paint() {
    const SDL_Rect screen{0, 0, screen_.width, screen_.height};
    // Draws are compared by position in the list, which needs lists of equal length. A new sprite
    // revision can change the picture behind an unchanged name, so it forces a whole paint as
    // well.
    const bool whole = !painted_ || !(clear_ == paintedClear_) || paintedRevision_ != Sprites().Revision() ||
                       current_.size() != last_.size();
    SDL_Rect damage = screen;
    if (!whole) {
        damage = {0, 0, 0, 0};
        for (std::size_t i = 0; i < current_.size(); ++i) {
            if (current_[i] == last_[i]) continue;
            // Both places count, the old one to be wiped and the new one to be drawn. A sprite
            // moving from x 10..60 to 30..80 damages 10..80, plus the margin Bounds adds.
            SDL_Rect now = Bounds(current_[i]), before = Bounds(last_[i]);
            SDL_UnionRect(&damage, &now, &damage);
            SDL_UnionRect(&damage, &before, &damage);
        }
        SDL_IntersectRect(&damage, &screen, &damage);
    }
    lastRepaint_ = SDL_RectEmpty(&damage) ? Rect{} : Rect{static_cast<float>(damage.x), static_cast<float>(damage.y),
                                                          static_cast<float>(damage.w), static_cast<float>(damage.h)};
    // A frame like the last is on the screen already.
    if (!SDL_RectEmpty(&damage)) {
        // Counts only frames that paint something, so scaled copies do not age while the screen
        // stands still.
        ++paints_;
        SDL_SetRenderTarget(renderer_, screenTexture_);
        // Lifts the clip left by the last draw of an earlier paint, which could cut the fill
        // below.
        SetPaintClip(screen);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
        // The clear colour has to replace the pixels, alpha included, and not mix with them.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &damage);
        const bool part = !SDL_RectEquals(&damage, &screen);
        // Unchanged draws that touch the damage are painted again too, in their old order, since
        // the fill wiped them there. Clipping them to the damage keeps translucent ones from being
        // blended a second time over pixels that were not wiped.
        for (const DrawRecord& record : current_) {
            SDL_Rect clip = PixelClip(record.clip);
            if (part) {
                SDL_Rect bounds = Bounds(record);
                if (!SDL_HasIntersection(&bounds, &damage)) continue;
                SDL_IntersectRect(&clip, &damage, &clip);
            }
            SetPaintClip(clip);
            switch (record.kind) {
                case DrawRecord::Kind::Sprite: PaintSprite(record.sprite); break;
                case DrawRecord::Kind::Text: PaintText(record.text); break;
                case DrawRecord::Kind::Mesh: PaintMesh(record.mesh); break;
            }
        }
        // After a whole paint, a copy not used in it belongs to nothing on the screen. After a
        // partial one it may belong to something outside the damage, so it is given more time.
        DropUnusedScaledCopies(part ? kScaledKeepPaints : 0);
        painted_ = true;
        paintedClear_ = clear_;
        paintedRevision_ = Sprites().Revision();
    }
    std::swap(last_, current_);
    current_.clear();  // what the last frame drew is let go now, not at the next frame
}

SDL_Rect SdlRenderer::Bounds(const DrawRecord& record) {
    // The box each draw can touch, a little larger than its request: SDL truncates,
    // filters and rotates.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The first point sets all four edges, so the zeros they start with do not stretch the box to
    // the origin.
    auto add = [&, first = true](float x, float y) mutable {
        if (first) x0 = x1 = x, y0 = y1 = y, first = false;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    switch (record.kind) {
        case DrawRecord::Kind::Sprite: {
            const SpriteRequest& r = record.sprite;
            const float angle = r.rotation * static_cast<float>(std::numbers::pi) / 180.0f;
            const float c = std::cos(angle), s = std::sin(angle);
            const Vec2 pivot{r.dest.x + r.pivot.x * r.dest.w, r.dest.y + r.pivot.y * r.dest.h};
            // All four corners are turned as the painters turn them. The fill is ignored, so a
            // partly filled sprite counts with its whole dest, which can only make the box larger.
            for (Vec2 corner : {Vec2{r.dest.x, r.dest.y}, Vec2{r.dest.x + r.dest.w, r.dest.y},
                                Vec2{r.dest.x, r.dest.y + r.dest.h}, Vec2{r.dest.x + r.dest.w, r.dest.y + r.dest.h}}) {
                const float dx = corner.x - pivot.x, dy = corner.y - pivot.y;
                add(pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c);
            }
            break;
        }
        case DrawRecord::Kind::Text: {
            const TextRequest& r = record.text;
            // The layout arguments have to match those in PaintText, or the box would not cover
            // the lines it paints.
            TextLayout layout = GetFonts().Layout(r.text, r.size, r.bold, r.wrap ? r.box.w : 0);
            std::vector<Vec2> origins = LineOrigins(r, layout);
            // A rendered line is as tall as the font, which may pass its spacing.
            const float height = std::max(static_cast<float>(layout.lineHeight), 1.5f * r.size);
            for (std::size_t i = 0; i < origins.size(); ++i) {
                add(origins[i].x, origins[i].y);
                add(origins[i].x + static_cast<float>(layout.lines[i].width), origins[i].y + height);
            }
            break;
        }
        case DrawRecord::Kind::Mesh:
            for (const MeshVertex& v : record.mesh.vertices) add(v.position.x, v.position.y);
            break;
    }
    const SDL_Rect screen{0, 0, screen_.width, screen_.height};
    // An infinite or NaN position has no usable box, so the whole screen is taken: repainting too
    // much is harmless, too little leaves stale pixels.
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return screen;
    constexpr float kMargin = 2, kFar = 1e6f;
    // Converting a float beyond int's range is undefined, so values are limited to a million
    // pixels either way first.
    auto pixel = [&](float v) { return static_cast<int>(std::clamp(v, -kFar, kFar)); };
    // Edges are rounded outwards before the margin is added: x from 10.3 to 20.2 becomes 8 to 23,
    // a width of 15.
    SDL_Rect box{pixel(std::floor(x0) - kMargin), pixel(std::floor(y0) - kMargin), 0, 0};
    box.w = pixel(std::ceil(x1) + kMargin) - box.x;
    box.h = pixel(std::ceil(y1) + kMargin) - box.y;
    SDL_Rect clip = PixelClip(record.clip), out{0, 0, 0, 0};
    SDL_IntersectRect(&box, &clip, &out);
    return out;
}

// Reads the screen texture, not the window, so the size of the window has no effect. Draws of an
// open frame are only recorded until EndFrame, so they do not appear here yet.
Image SdlRenderer::ReadPixels() {
    Image image(screen_.width, screen_.height);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, screenTexture_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), screen_.width * 4) != 0)
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
    // The target in use before is restored, so a call does not redirect later drawing.
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

}  // namespace platform::render
