/*
 * Shows a still picture or an animated GIF from an address. SetUrl chooses by the ".gif" ending: a
 * still goes straight to OnSprite, while GIF bytes pass through OnGifBytes to DecodeGif, whose
 * worker hands frames one at a time to OnFrameDecoded. Update then steps through the collected
 * frames and ShowFrame puts each into the PictureImage. The counter load_ ties an answer to its
 * request, and decodeJob_ is nonzero while a decode is to be cancelled; Clear resets both paths.
 */
#include "standalone/webimage/WebImage.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "standalone/webimage/WebImageManager.h"

namespace standalone {
namespace {

// The length test must come first: the subtraction is unsigned and would wrap for a text shorter
// than the suffix. The match is case-sensitive.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// Scales to the largest size that keeps the shape and stays inside the box. For a 100 x 100 box, a
// 200 x 100 picture is wider in shape and becomes 100 x 50; a 100 x 200 one becomes 50 x 100.
platform::Vector2 WebImage::FitSize(platform::Vector2 size, platform::Vector2 box) {
    // Nothing fits into a box without area, and a picture without area has no shape.
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    if (!positive(size.x) || !positive(size.y) || !positive(box.x) || !positive(box.y)) return {0, 0};
    if (size.x / size.y > box.x / box.y) return {box.x, size.y * box.x / size.x};
    return {size.x * box.y / size.y, box.y};
}

PictureImage* WebImage::image() {
    if (!image_) image_ = GetComponent<PictureImage>();
    return image_.get();
}

void WebImage::Awake() {
    // The image it shows pictures in is required on its object: one is added when the
    // object has none.
    if (!image()) image_ = gameObject().AddComponent<PictureImage>();
}

void WebImage::Start() {
    if (startUrl_.empty()) return;
    // A box takes precedence over the native size flag.
    if (startBox_)
        SetUrl(startUrl_, startBox_->x, startBox_->y);
    else
        SetUrl(startUrl_, startNativeSize_);
}

void WebImage::SetStartUrl(std::string address, bool setNativeSize,
                           std::optional<platform::Vector2> box) {
    startUrl_ = std::move(address);
    startNativeSize_ = setNativeSize;
    startBox_ = box;
}

// nextFrameTime_ is measured on this clock, so everything that compares with it or sets it from
// the present must read the time here.
double WebImage::Now() const {
    const auto& t = engine().time();
    return ignoreTimeScale_ ? t.unscaledTime : t.time;
}

void WebImage::SetUrl(const std::string& address, float width, float height) {
    // The box outlives this call: a later SetUrl with setNativeSize false still fits its picture
    // into it.
    boxSize_ = platform::Vector2{width, height};
    SetUrl(address, false);
}

void WebImage::SetUrl(const std::string& address, bool setNativeSize) {
    if (address.empty()) return;
    setNativeSize_ = setNativeSize;
    platform::Handle<WebImage> self(this);
    // Only the answer to the latest load plays: not one that a Clear or a later
    // address overtook.
    if (!EndsWith(address, ".gif")) {
        const std::uint64_t load = ++load_;
        WebImageManager::Instance().LoadImage(
            address,
            [self, load](const std::shared_ptr<Picture>& picture) {
                // The handle is tested first, since the component may be gone when the answer
                // comes.
                if (self && self->load_ == load) self->OnSprite(picture);
            },
            &gameObject());
    } else if (currentUrl_.empty() || currentUrl_ != address) {
        const std::uint64_t load = ++load_;
        WebImageManager::Instance().LoadGif(
            address,
            [self, address, load](const std::shared_ptr<const std::string>& bytes) {
                if (self && self->load_ == load) self->OnGifBytes(bytes, address);
            },
            &gameObject());
    } else {
        // The same GIF asked for again is neither downloaded nor decoded anew; playback goes on
        // from the current frame.
        playing_ = true;
    }
    // Set when the load is requested, not when it is answered, so repeating a GIF address during
    // its download starts no second one.
    currentUrl_ = address;
}

void WebImage::SizeImage(platform::Vector2 pictureSize) {
    PictureImage* target = image();
    if (!target) return;
    // Native size wins over the box; with neither, the image keeps the size it has.
    if (setNativeSize_)
        target->SetNativeSize();
    else if (boxSize_ && pictureSize.x > 0 && pictureSize.y > 0)
        target->SetSize(FitSize(pictureSize, *boxSize_));
}

void WebImage::OnSprite(const std::shared_ptr<Picture>& picture) {
    PictureImage* target = image();
    if (!target) return;
    // A null picture leaves the one on show in place. The picture is set before sizing because
    // SetNativeSize reads it from the target.
    if (picture) target->SetPicture(picture);
    if (picture) SizeImage(picture->size());
}

void WebImage::OnGifBytes(const std::shared_ptr<const std::string>& bytes,
                          const std::string& address) {
    gifBytes_ = bytes;
    gifUrl_ = address;
    DecodeGif();
}

void WebImage::DecodeGif() {
    // A new GIF replaces the frames of the one before rather than playing after them.
    CancelDecode();
    ReleaseFrames();
    spriteIndex_ = 0;
    nextFrameTime_ = 0;
    firstFramePending_ = true;
    // Without bytes the old frames are already gone and no decode starts.
    if (!gifBytes_) return;

    platform::Handle<WebImage> self(this);
    platform::render::ImageWorker::Callbacks callbacks;
    callbacks.onFrame = [self](const platform::render::GifFrame& frame) {
        if (self) self->OnFrameDecoded(frame);
    };
    callbacks.onInfo = [self](const platform::render::GifInfo& info) {
        if (self) self->OnGifDecoded(info);
    };
    // The address is captured by value, so the error names the GIF this decode was started for
    // even if gifUrl_ has changed since.
    callbacks.onDone = [self, url = gifUrl_](bool ok, const std::string& error) {
        if (!self) return;
        self->decodeJob_ = 0;
        if (ok) return;
        platform::Log::Error("WebImage: the GIF " + url + " does not decode: " + error);
        WebImageManager::Instance().DropCachedGif(url);
    };
    decodeJob_ =
        platform::render::ImageWorker::Of(engine()).Start(*gifBytes_, std::move(callbacks));
}

void WebImage::OnFrameDecoded(const platform::render::GifFrame& frame) {
    GifTexture texture;
    texture.pixels = frame.pixels;
    texture.delay = frame.delaySeconds;
    texture.width = frame.pixels->width;
    texture.height = frame.pixels->height;
    // Shared mode keeps each frame's pixels and makes one canvas, sized by the first frame, for
    // ShowFrame to redraw. Otherwise each frame gets a texture and picture of its own.
    if (sharedTexture_) {
        if (!sharedPicture_) {
            auto shared = std::make_shared<Texture>();
            shared->pixels =
                std::make_shared<platform::render::Image>(texture.width, texture.height);
            shared->filterMode = filterMode_;
            shared->wrapMode = wrapMode_;
            sharedPicture_ = Picture::Over(std::move(shared));
        }
    } else {
        auto own = std::make_shared<Texture>();
        own->pixels = frame.pixels;
        own->filterMode = filterMode_;
        own->wrapMode = wrapMode_;
        texture.picture = Picture::Over(std::move(own));
    }
    gifTextures_.push_back(std::move(texture));
    // Playback starts with the first frame, while later ones may still be decoding; Update copes
    // with the list growing.
    if (!firstFramePending_) return;
    playing_ = true;
    width_ = gifTextures_.back().width;
    height_ = gifTextures_.back().height;
    firstFramePending_ = false;
    if (PictureImage* target = image(); target && target->picture())
        SizeImage({static_cast<float>(width_), static_cast<float>(height_)});
}

void WebImage::OnGifDecoded(const platform::render::GifInfo& info) {
    loopCount_ = info.loopCount;
    width_ = info.width;
    height_ = info.height;
    // A frame with its own texture no longer needs its pixels; the shared texture is
    // redrawn from them on every frame, so there they stay.
    if (!sharedTexture_)
        for (GifTexture& frame : gifTextures_) frame.pixels.reset();
}

// Seconds the current frame stays at speed 1. A delay of kShortestDelay or less counts as
// kDefaultInterval, as does having no frames.
float WebImage::interval() const {
    if (gifTextures_.empty()) return kDefaultInterval;
    const std::size_t index =
        std::min<std::size_t>(static_cast<std::size_t>(spriteIndex_), gifTextures_.size() - 1);
    const float delay = gifTextures_[index].delay;
    return delay <= kShortestDelay ? kDefaultInterval : delay;
}

// Keeps the share of the wait still to come. With an interval of 0.1 s, speed 1 and 0.05 s left,
// the fraction is 0.5; at speed 2 the next frame is due in 0.1 / 2 * 0.5 = 0.025 s.
void WebImage::SetPlaybackSpeed(float speed) {
    const float old = playbackSpeed_;
    playbackSpeed_ = std::max(kSlowestSpeed, speed);
    const double now = Now();
    const double wait = interval() / old;
    const double fraction = nextFrameTime_ > now ? (nextFrameTime_ - now) / wait : 0.0;
    nextFrameTime_ = now + interval() / playbackSpeed_ * fraction;
}

void WebImage::Update() {
    if (!playing_ || gifTextures_.empty()) return;
    const double now = Now();
    // Capped at one interval, so a long stall is not made up for by racing through the missed
    // frames.
    const double late = std::min(now - nextFrameTime_, static_cast<double>(interval()));
    if (late < 0) return;
    spriteIndex_ = (spriteIndex_ + 1) % static_cast<int>(gifTextures_.size());
    // interval() now reads the new frame's delay, as the index has moved. Subtracting the lateness
    // keeps the rhythm: due at 1.00, shown at 1.03, interval 0.1 and speed 1 give 1.10 as the next
    // time, not 1.13.
    nextFrameTime_ = now + interval() / playbackSpeed_ - late;
    ShowFrame(spriteIndex_);
}

void WebImage::ShowFrame(int index) {
    if (index < 0 || index >= static_cast<int>(gifTextures_.size())) return;
    const GifTexture& frame = gifTextures_[static_cast<std::size_t>(index)];
    std::shared_ptr<Picture> picture;
    if (sharedTexture_ && sharedPicture_) {
        Texture& shared = *sharedPicture_->texture;
        // The pixels are copied into the canvas only when the sizes match; the revision moves with
        // the copy so that a drawer uploads the texture again.
        if (frame.pixels && frame.pixels->width == shared.width() &&
            frame.pixels->height == shared.height()) {
            *shared.pixels = *frame.pixels;
            ++shared.revision;
        }
        picture = sharedPicture_;
    } else {
        picture = frame.picture;
    }
    if (PictureImage* target = image(); target && picture) target->SetPicture(picture);
}

// Rewinds to the first frame, unlike Pause, which keeps the current one. With no frames ShowFrame
// does nothing.
void WebImage::Stop() {
    playing_ = false;
    spriteIndex_ = 0;
    ShowFrame(0);
}

void WebImage::Pause() { playing_ = false; }
void WebImage::Resume() { playing_ = true; }

// Drops only this component's hold on the encoded bytes; frames already decoded keep playing.
void WebImage::ClearBytes() { gifBytes_.reset(); }

void WebImage::CancelDecode() {
    if (decodeJob_ == 0) return;
    // With no worker to be found there is nothing to cancel, and only the job number is forgotten.
    if (auto* worker = engine().TryService<platform::render::ImageWorker>())
        worker->Cancel(decodeJob_);
    decodeJob_ = 0;
}

void WebImage::ReleaseFrames() {
    if (PictureImage* target = image()) {
        const auto& shown = target->picture();
        // The target is emptied only if it shows one of this GIF's pictures, so a still picture
        // stays. This must be settled before the frames are cleared, since they are what it
        // compares with.
        bool ours = shown && shown == sharedPicture_;
        for (const GifTexture& frame : gifTextures_)
            ours = ours || (shown && shown == frame.picture);
        if (ours) target->SetPicture(nullptr);
    }
    gifTextures_.clear();
    sharedPicture_.reset();
}

void WebImage::Clear(bool clearBytes) {
    ++load_;  // a download still under way answers into nothing
    playing_ = false;
    nextFrameTime_ = 0;
    spriteIndex_ = 0;
    // Without this, setting the same GIF address again would only resume playback, with no frames
    // left to play.
    currentUrl_.clear();
    StopAllRoutines();
    if (clearBytes) ClearBytes();
    CancelDecode();
    ReleaseFrames();
}

void WebImage::OnDestroy() { Clear(true); }

}  // namespace standalone
