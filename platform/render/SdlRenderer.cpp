#include "platform/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

// Text and run-time textures not drawn for this many frames are released.
constexpr std::int64_t kKeepFrames = 120;

std::uint32_t PackedRgb(Color c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// A line of white text in the colour it is drawn in.
void Colour(Image& line, Color c) {
    for (std::size_t i = 0; i + 3 < line.rgba.size(); i += 4) {
        line.rgba[i] = static_cast<std::uint8_t>(line.rgba[i] * c.r / 255);
        line.rgba[i + 1] = static_cast<std::uint8_t>(line.rgba[i + 1] * c.g / 255);
        line.rgba[i + 2] = static_cast<std::uint8_t>(line.rgba[i + 2] * c.b / 255);
    }
}

// The pixel rectangle of a picture a request names; the whole picture when empty.
Rect SourceIn(Rect source, int width, int height) {
    Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    return source.Empty() ? whole : source.Intersect(whole);
}

void SetTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const Options& options) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    self->videoStarted_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Size window{std::max(1, options.window.width), std::max(1, options.window.height)};
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    self->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     window.width, window.height, flags);
    if (!self->window_) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    self->renderer_ = SDL_CreateRenderer(self->window_, -1, rendererFlags);
    if (!self->renderer_) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    self->screen_ = options.screen.width > 0 && options.screen.height > 0 ? options.screen : window;
    self->screenTexture_ = SDL_CreateTexture(self->renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                             self->screen_.width, self->screen_.height);
    if (!self->screenTexture_) {
        Log::Error(std::string("Cannot create the screen texture: ") + SDL_GetError());
        return nullptr;
    }
    // The frame is copied to the window as it is; its own alpha must not blend.
    SDL_SetTextureBlendMode(self->screenTexture_, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(self->renderer_, self->screenTexture_);
    SDL_SetRenderDrawColor(self->renderer_, 0, 0, 0, 0);
    SDL_RenderClear(self->renderer_);
    SDL_SetRenderTarget(self->renderer_, nullptr);
    Log::Info("Renderer: " + self->DriverName() + ", screen " + std::to_string(self->screen_.width) + "x" +
              std::to_string(self->screen_.height));
    return self;
}

SdlRenderer::~SdlRenderer() {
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

void SdlRenderer::BeginFrame(Color clear) {
    if (inFrame_) Log::Error("BeginFrame inside a frame; the open frame is dropped");
    inFrame_ = true;
    ++frame_;
    SDL_SetRenderTarget(renderer_, screenTexture_);
    ResetClips();
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::ApplyClip(Rect clip) {
    Size s = screen_;
    if (clip.x <= 0 && clip.y <= 0 && clip.w >= s.width && clip.h >= s.height) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::lround(clip.x)), y0 = static_cast<int>(std::lround(clip.y));
    int x1 = static_cast<int>(std::lround(clip.x + clip.w)), y1 = static_cast<int>(std::lround(clip.y + clip.h));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};  // an empty clip draws nothing
    SDL_RenderSetClipRect(renderer_, &r);
}

SdlRenderer::SdlRenderer()
    : runtime_({[this](const Image& image) { return CreateTexture(image); },
                [](SDL_Texture* texture, const Image& image) {
                    return SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4) == 0;
                },
                [this](SDL_Texture* texture) { DestroyTexture(texture); }},
               stats_) {}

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

void SdlRenderer::DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    SDL_DestroyTexture(texture);
    ++stats_.released;
}

SDL_Texture* SdlRenderer::SpriteTexture(const std::string& name) {
    if (spritesRevision_ != Sprites().Revision()) {
        for (auto& [key, texture] : sprites_) DestroyTexture(texture);
        sprites_.clear();
        spritesRevision_ = Sprites().Revision();
    }
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SDL_Texture* texture = CreateTexture(Sprites().Resolve(name));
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
    if (!inFrame_ || r.dest.Empty() || r.tint.a == 0) return;
    SDL_Texture* texture = PictureTexture(r.sprite, r.texture);
    if (!texture) return;
    float amount = std::clamp(r.fillAmount, 0.0f, 1.0f);
    if (r.fill != FillMethod::None && amount <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    Rect source = SourceIn(r.source, tw, th);
    if (source.Empty()) return;
    SetTint(texture, r.tint);
    if (r.fill == FillMethod::Radial && amount < 1) {
        DrawRadial(texture, source, r);
        return;
    }
    // The visible part in fractions of the sprite as shown (after flips).
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (r.fill == FillMethod::Horizontal) u1 = amount;
    if (r.fill == FillMethod::Vertical) v0 = 1 - amount;
    SDL_FRect dst{r.dest.x + u0 * r.dest.w, r.dest.y + v0 * r.dest.h, (u1 - u0) * r.dest.w, (v1 - v0) * r.dest.h};
    // The same part of the texture, mirrored when the sprite is flipped.
    float su0 = r.flipX ? 1 - u1 : u0, su1 = r.flipX ? 1 - u0 : u1;
    float sv0 = r.flipY ? 1 - v1 : v0, sv1 = r.flipY ? 1 - v0 : v1;
    SDL_Rect src{static_cast<int>(std::lround(source.x + su0 * source.w)),
                 static_cast<int>(std::lround(source.y + sv0 * source.h)), 0, 0};
    src.w = std::max(1, static_cast<int>(std::lround(source.x + su1 * source.w)) - src.x);
    src.h = std::max(1, static_cast<int>(std::lround(source.y + sv1 * source.h)) - src.y);
    SDL_FPoint centre{r.dest.x + r.pivot.x * r.dest.w - dst.x, r.dest.y + r.pivot.y * r.dest.h - dst.y};
    int flip = (r.flipX ? SDL_FLIP_HORIZONTAL : 0) | (r.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, r.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawRadial(SDL_Texture* texture, Rect source, const SpriteRequest& r) {
    // A fan around the sprite's centre, from 12 o'clock clockwise, clipped to the
    // sprite's square of [0,1] by walking its border.
    float amount = std::clamp(r.fillAmount, 0.0f, 1.0f);
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    float tw = static_cast<float>(std::max(1, textureW)), th = static_cast<float>(std::max(1, textureH));
    constexpr int kSteps = 64;
    int steps = std::max(1, static_cast<int>(std::ceil(kSteps * amount)));
    float radians = static_cast<float>(std::numbers::pi * 2 * amount);
    float angle = r.rotation * static_cast<float>(std::numbers::pi) / 180.0f;
    float cosA = std::cos(angle), sinA = std::sin(angle);
    Vec2 pivot{r.dest.x + r.pivot.x * r.dest.w, r.dest.y + r.pivot.y * r.dest.h};
    SDL_Color colour{r.tint.r, r.tint.g, r.tint.b, r.tint.a};
    auto vertex = [&](float u, float v) {
        float x = r.dest.x + u * r.dest.w - pivot.x, y = r.dest.y + v * r.dest.h - pivot.y;
        SDL_Vertex out{};
        out.position = {pivot.x + x * cosA - y * sinA, pivot.y + x * sinA + y * cosA};
        out.color = colour;
        float su = r.flipX ? 1 - u : u, sv = r.flipY ? 1 - v : v;
        out.tex_coord = {(source.x + su * source.w) / tw, (source.y + sv * source.h) / th};
        return out;
    };
    auto border = [](float t) {  // the point of the unit square's border in direction t (0 = up)
        float dx = std::sin(t), dy = -std::cos(t);
        float scale = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        return Vec2{0.5f + dx * scale, 0.5f + dy * scale};
    };
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(steps) * 3);
    for (int i = 0; i < steps; ++i) {
        Vec2 a = border(radians * i / steps), b = border(radians * (i + 1) / steps);
        vertices.push_back(vertex(0.5f, 0.5f));
        vertices.push_back(vertex(a.x, a.y));
        vertices.push_back(vertex(b.x, b.y));
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlRenderer::DrawText(const TextRequest& r) {
    if (!inFrame_ || r.text.empty() || r.color.a == 0) return;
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
            if (image.Empty()) continue;
            Colour(image, r.color);
            TextEntry entry{CreateTexture(image), image.width, image.height, frame_};
            if (!entry.texture) continue;
            it = texts_.emplace(key, entry).first;
        }
        TextEntry& entry = it->second;
        entry.lastUsed = frame_;
        SetTint(entry.texture, {255, 255, 255, r.color.a});
        SDL_FRect dst{origins[i].x, origins[i].y, static_cast<float>(entry.width), static_cast<float>(entry.height)};
        SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
    }
}

void SdlRenderer::DrawMesh(const MeshRequest& r) {
    if (!inFrame_ || r.vertices.size() < 3) return;
    SDL_Texture* texture = PictureTexture(r.sprite, r.texture);
    if (!texture) return;
    SetTint(texture, Color::White());
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(r.vertices.size());
    for (const MeshVertex& v : r.vertices)
        vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    int count = static_cast<int>(vertices.size() - vertices.size() % 3);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), count, nullptr, 0);
}

void SdlRenderer::DropUnusedText() {
    runtime_.Sweep(frame_, kKeepFrames);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::EndFrame() {
    if (!inFrame_) {
        Log::Error("EndFrame without BeginFrame");
        return;
    }
    inFrame_ = false;
    ResetClips();
    SDL_SetRenderTarget(renderer_, nullptr);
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
    SDL_RenderCopyF(renderer_, screenTexture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    DropUnusedText();
}

Image SdlRenderer::ReadPixels() {
    Image image(screen_.width, screen_.height);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, screenTexture_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), screen_.width * 4) != 0)
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer_, previous);
    return image;
}

}  // namespace platform::render
