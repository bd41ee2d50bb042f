#pragma once
// GIF87a/89a files to whole frames: every frame is the full logical screen as it
// looks once that frame is drawn (earlier frames, transparency and disposal
// applied), with its delay. Bytes from outside are not trusted: a file that does
// not parse, has no colour table, or would decode to more pixels than the caps,
// ends in an error text.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

namespace platform::render {

struct GifFrame {
    std::shared_ptr<Image> pixels;
    float delaySeconds = 0;
};

struct GifInfo {
    int width = 0;
    int height = 0;
    // From the looping extension: 0 loops forever; -1 when the file has none.
    int loopCount = -1;
    int frameCount = 0;
};

class GifDecoder {
  public:
    // Largest logical screen, most pixels over all frames together, and most frames
    // (tiny frames by the hundred thousand would pass the pixel cap).
    static constexpr long long kMaxCanvasPixels = 4096LL * 4096LL;
    static constexpr long long kMaxTotalPixels = 32LL * 1024 * 1024;
    static constexpr int kMaxFrames = 1000;

    // Sees each frame as it is made; returning false stops the decode.
    using FrameSink = std::function<bool(GifFrame frame)>;

    struct Result {
        GifInfo info;
        std::string error;  // empty on success
        bool cancelled = false;
        bool ok() const { return error.empty() && !cancelled; }
    };

    // The first bytes of a GIF file.
    static bool HasGifSignature(std::string_view bytes);
    // Decodes every frame, handing each to sink in order.
    static Result Decode(std::string_view bytes, const FrameSink& sink);
};

}  // namespace platform::render
