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
    long long w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    return w * h > ImageCodec::kMaxPixels;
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
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load_RW(rw, 1),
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
