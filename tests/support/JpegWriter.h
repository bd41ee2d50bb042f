#pragma once
// JPEG files for the picture tests: a small one of one colour (SDL_image's encoder), and
// the same file stating another size in its frame header, as a hostile file would.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

inline std::string JpegOf(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    if (!surface) return {};
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, r, g, b));
    std::vector<char> buffer(64 * 1024 + static_cast<std::size_t>(width) * height * 4);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!rw) return {};
    const bool saved = IMG_SaveJPG_RW(surface.get(), rw, 0, 90) == 0;
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    if (!saved || size <= 0) return {};
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// The file with its first frame header (SOF) stating width x height; unchanged when it
// has none.
inline std::string JpegStating(std::string jpeg, unsigned width, unsigned height) {
    for (std::size_t at = 2; at + 9 < jpeg.size();) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const std::size_t length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        if (marker >= 0xC0 && marker <= 0xC2) {
            jpeg[at + 5] = static_cast<char>(height >> 8), jpeg[at + 6] = static_cast<char>(height & 0xff);
            jpeg[at + 7] = static_cast<char>(width >> 8), jpeg[at + 8] = static_cast<char>(width & 0xff);
            return jpeg;
        }
        at += 2 + length;
    }
    return jpeg;
}

}  // namespace testing_support
