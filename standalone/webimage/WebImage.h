#pragma once
// Shows a picture from a web address in the PictureImage on the same object (added
// when the object has none): a still picture for any address not ending in ".gif",
// else an animated GIF played frame by frame. GIF frames are decoded on the engine's picture thread and come
// back to this component on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/ImageWorker.h"
#include "platform/render/Image.h"
#include "platform/scene/Vector2.h"
#include "standalone/webimage/Picture.h"
#include "standalone/webimage/PictureImage.h"

namespace standalone {

class WebImage : public platform::Component {
  public:
    // One decoded frame.
    struct GifTexture {
        std::shared_ptr<platform::render::Image> pixels;  // dropped once the picture holds them
        float delay = 0;                                  // seconds
        int width = 0, height = 0;
        std::shared_ptr<Picture> picture;  // none with the shared texture
    };

    // Frames this short (or shorter) play at kDefaultInterval instead.
    static constexpr float kShortestDelay = 0.0166f;
    static constexpr float kDefaultInterval = 0.1f;
    static constexpr float kSlowestSpeed = 0.01f;

    void SetUrl(const std::string& address, bool setNativeSize = false);
    // Fits the picture into a box of (width, height).
    void SetUrl(const std::string& address, float width, float height);
    // An address to show from Start (a template's), fitted into box when one is given.
    void SetStartUrl(std::string address, bool setNativeSize = false,
                     std::optional<platform::Vector2> box = std::nullopt);
    void Stop();
    void Pause();
    void Resume();
    void Clear(bool clearBytes);
    void ClearBytes();

    // Seconds the current frame shows for at speed 1.
    float interval() const;
    float playbackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float speed);
    int loopCount() const { return loopCount_; }
    int width() const { return width_; }
    int height() const { return height_; }

    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }
    bool sharedTexture() const { return sharedTexture_; }
    void SetSharedTexture(bool on) { sharedTexture_ = on; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    const std::string& currentUrl() const { return currentUrl_; }
    bool isPlaying() const { return playing_; }
    int spriteIndex() const { return spriteIndex_; }
    const std::vector<GifTexture>& gifTextures() const { return gifTextures_; }
    bool hasGifBytes() const { return gifBytes_ != nullptr; }

    // size fitted into box, keeping its aspect ratio; (0, 0) when either has no area.
    static platform::Vector2 FitSize(platform::Vector2 size, platform::Vector2 box);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    PictureImage* image();
    double Now() const;
    void OnSprite(const std::shared_ptr<Picture>& picture);
    void OnGifBytes(const std::shared_ptr<const std::string>& bytes, const std::string& address);
    void DecodeGif();
    void OnFrameDecoded(const platform::render::GifFrame& frame);
    void OnGifDecoded(const platform::render::GifInfo& info);
    void ShowFrame(int index);
    void ReleaseFrames();
    void CancelDecode();
    void SizeImage(platform::Vector2 pictureSize);

    platform::Handle<PictureImage> image_;
    std::string currentUrl_;
    std::shared_ptr<const std::string> gifBytes_;
    std::string gifUrl_;  // where gifBytes_ came from
    std::vector<GifTexture> gifTextures_;
    std::shared_ptr<Picture> sharedPicture_;
    int spriteIndex_ = 0;
    double nextFrameTime_ = 0;
    bool playing_ = false;
    bool firstFramePending_ = false;
    bool ignoreTimeScale_ = false;
    float playbackSpeed_ = 1;
    int loopCount_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool setNativeSize_ = false;
    std::optional<platform::Vector2> boxSize_;
    bool sharedTexture_ = true;
    FilterMode filterMode_ = FilterMode::Bilinear;
    WrapMode wrapMode_ = WrapMode::Clamp;
    platform::render::ImageWorker::JobId decodeJob_ = 0;
    std::uint64_t load_ = 0;  // the latest load's number
    std::string startUrl_;
    bool startNativeSize_ = false;
    std::optional<platform::Vector2> startBox_;
};

}  // namespace standalone
