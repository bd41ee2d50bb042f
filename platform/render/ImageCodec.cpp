#include "platform/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}
std::uint32_t BigEndian16(const unsigned char* p) { return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]}; }

// What a picture's header says its size is. Both sides fit 32 bits, so their product
// fits 64 unsigned ones.
struct StatedSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// A PNG states its size in its first chunk, the header.
std::optional<StatedSize> PngStatedSize(std::string_view bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, 8) != 0 ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    return StatedSize{BigEndian32(p + 16), BigEndian32(p + 20)};
}

bool IsJpegFrameHeader(unsigned marker) {
    // SOF0-SOF15 but for DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A JPEG states its size in its frame header (SOFn), which the decoder reads, as this
// walk does, among the segments before the first scan: bytes between segments are
// skipped up to the next marker, as the decoder skips them.
std::optional<StatedSize> JpegStatedSize(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at < n) {
        if (p[at] != 0xFF) {
            ++at;
            continue;
        }
        while (at < n && p[at] == 0xFF) ++at;  // fill bytes
        if (at >= n) break;
        const unsigned marker = p[at++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no segment
        // A second start, the scan or the end before any frame header: nothing to decode.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        if (at + 2 > n) return std::nullopt;
        const std::size_t length = BigEndian16(p + at);
        if (length < 2) return std::nullopt;
        if (IsJpegFrameHeader(marker)) {
            // length, precision, height, width
            if (length < 7 || at + 7 > n) return std::nullopt;
            return StatedSize{BigEndian16(p + at + 5), BigEndian16(p + at + 3)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

DecodedImage ImageCodec::Decode(std::string_view bytes) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "the picture is empty";
        return out;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        out.error = std::string("cannot read the picture: ") + SDL_GetError();
        return out;
    }
    // Only the formats pictures come in: SDL_image would also take exotic ones (XCF,
    // PNM, TGA...) whose headers can ask for any amount of memory before a pixel is read.
    const bool png = IMG_isPNG(rw);
    const char* type = png ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(rw);
        out.error = "the picture is neither PNG nor JPEG";
        return out;
    }
    // The size is read from the header before the decoder sees the bytes: a small hostile
    // file stating a huge size would have it allocate gigabytes.
    const std::optional<StatedSize> stated = png ? PngStatedSize(bytes) : JpegStatedSize(bytes);
    const char* refused = !stated                                  ? "the picture states no size"
                          : stated->width == 0 || stated->height == 0 ? "the picture states an empty size"
                          : stated->width * stated->height > static_cast<std::uint64_t>(kMaxPixels)
                              ? "the picture is larger than the cap"
                              : nullptr;
    if (refused) {
        SDL_RWclose(rw);
        out.error = refused;
        return out;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_LoadTyped_RW(rw, 1, type),
                                                                &SDL_FreeSurface);
    if (!loaded) {
        out.error = std::string("the picture does not decode: ") + IMG_GetError();
        return out;
    }
    // What the decoder made is what the header stated, or the picture is not used.
    if (static_cast<std::uint64_t>(loaded->w) != stated->width ||
        static_cast<std::uint64_t>(loaded->h) != stated->height) {
        out.error = "the picture decodes to another size than it states";
        return out;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!rgba) {
        out.error = std::string("the picture cannot be converted: ") + SDL_GetError();
        return out;
    }
    out.image = Image(rgba->w, rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.image.rgba[y * row], src + static_cast<std::size_t>(y) * rgba->pitch, row);
    return out;
}

std::optional<std::string> ImageCodec::EncodePng(const Image& image) {
    if (image.Empty()) {
        Log::Error("PNG not encoded, the picture is empty");
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        Log::Error(std::string("PNG not encoded: ") + png.message);
        return std::nullopt;
    }
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        Log::Error(std::string("PNG not encoded: ") + png.message);
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

}  // namespace platform::render
