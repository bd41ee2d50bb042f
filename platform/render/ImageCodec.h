#pragma once
// Pictures to and from their file forms: PNG and JPEG bytes in, PNG bytes out.
// Bytes that come from outside (a download, a cache file) are never trusted: a body
// that does not decode, or whose picture is larger than the cap, comes back as an
// error text instead of a picture.

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

namespace platform::render {

struct DecodedImage {
    Image image;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

class ImageCodec {
  public:
    // Largest picture a decode accepts, in pixels (64 MiB of RGBA).
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    // PNG or JPEG bytes to an RGBA picture.
    static DecodedImage Decode(std::string_view bytes);
    // The picture as PNG bytes; none (and a logged error) on failure.
    static std::optional<std::string> EncodePng(const Image& image);
};

}  // namespace platform::render
