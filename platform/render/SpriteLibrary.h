#pragma once
// Every sprite the game names, generated at load: there is no art on disk. A name
// resolves through an exact generator first, then the generator of the longest
// matching prefix. A name nothing makes resolves to a magenta placeholder and logs
// one error per name. Both renderers resolve through one library, so a headless run
// knows the same names and sizes as the window.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Fonts.h"
#include "platform/render/Image.h"

namespace platform::render {

// How a sprite lies in a box: its border (the pixels at each edge that a sliced image
// keeps unstretched: left, bottom, right, top) and how many of its pixels make one
// unit of the box.
struct SpriteMetrics {
    float left = 0, bottom = 0, right = 0, top = 0;
    float pixelsPerUnit = 1;

    bool HasBorder() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    friend bool operator==(const SpriteMetrics&, const SpriteMetrics&) = default;
};

class SpriteLibrary {
public:
    // Makes the picture for a name, or nothing when the name is not one it knows
    // (a prefix generator sees the whole name).
    using Generator = std::function<std::optional<Image>(std::string_view name, Fonts& fonts)>;

    static constexpr const char* kPlaceholderName = "placeholder";
    static constexpr Color kPlaceholderColor{255, 0, 255, 255};

    // Starts with the built-in tiles and UI shapes (BuiltinSprites.h).
    explicit SpriteLibrary(Fonts& fonts);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Metrics that do not fit (a negative border, pixels per unit not above 0) are
    // logged and replaced by the defaults.
    void Register(std::string name, Generator generator, SpriteMetrics metrics = {});
    void RegisterPrefix(std::string prefix, Generator generator, SpriteMetrics metrics = {});

    // True when some generator makes the name (generates it if needed; logs nothing).
    bool Has(std::string_view name);
    // The sprite's picture; the placeholder (logged once per name) when unknown.
    // The reference stays valid for the library's life.
    const Image& Resolve(std::string_view name);
    Size SizeOf(std::string_view name) { return Resolve(name).GetSize(); }
    // The metrics the name was registered with (its prefix's); the defaults when none.
    SpriteMetrics MetricsOf(std::string_view name) const;

    // Grows on every registration: a renderer that keeps textures of resolved
    // sprites drops them when it changes.
    std::uint64_t Revision() const { return revision_; }

    // Every exact name and every name generated so far (for tests and tools).
    std::vector<std::string> KnownNames() const;

private:
    const Image* Generate(std::string_view name);

    Fonts& fonts_;
    std::map<std::string, Generator, std::less<>> exact_;
    std::map<std::string, Generator, std::less<>> prefixes_;
    std::map<std::string, SpriteMetrics, std::less<>> exactMetrics_, prefixMetrics_;
    std::map<std::string, std::unique_ptr<Image>, std::less<>> cache_;
    std::set<std::string, std::less<>> unknown_;  // names no generator makes
    std::set<std::string, std::less<>> logged_;   // names already reported missing
    Image placeholder_;
    std::uint64_t revision_ = 0;
};

}  // namespace platform::render
