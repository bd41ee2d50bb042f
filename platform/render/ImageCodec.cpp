#include "platform/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// A PNG states its size in its first chunk; refusing a huge one there keeps a small
// hostile file from making the decoder allocate gigabytes.
bool PngTooLarge(std::string_view bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kPngSignature, 8) != 0) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // Both sides fit 32 bits, so their product fits 64 unsigned ones.
    const std::uint64_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    return w * h > static_cast<std::uint64_t>(ImageCodec::kMaxPixels);
}

}  // namespace

DecodedImage ImageCodec::Decode(std::string_view bytes) {
    DecodedImage out;
    if (bytes.empty()) {
        out.error = "the picture is empty";
        return out;
    }
    if (PngTooLarge(bytes)) {
        out.error = "the picture is larger than the cap";
        return out;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        out.error = std::string("cannot read the picture: ") + SDL_GetError();
        return out;
    }
    // Only the formats pictures come in: SDL_image would also take exotic ones (XCF,
    // PNM, TGA...) whose headers can ask for any amount of memory before a pixel is read.
    const char* type = IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    if (!type) {
        SDL_RWclose(rw);
        out.error = "the picture is neither PNG nor JPEG";
        return out;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_LoadTyped_RW(rw, 1, type),
                                                                &SDL_FreeSurface);
    if (!loaded) {
        out.error = std::string("the picture does not decode: ") + IMG_GetError();
        return out;
    }
    if (static_cast<long long>(loaded->w) * loaded->h > kMaxPixels || loaded->w <= 0 ||
        loaded->h <= 0) {
        out.error = "the picture is larger than the cap";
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
