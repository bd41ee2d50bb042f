/*
 * Turns sprite names into images on demand and keeps the results. A lookup tries the cache, then
 * the names already known to fail, then the exact generator and the longest matching prefix, and
 * stores the outcome either way. Registering a generator therefore has to drop the stored outcomes
 * it could change, and it raises the revision so that holders of older pictures can notice.
 */
#include "platform/render/SpriteLibrary.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/BuiltinSprites.h"
#include "platform/render/SpritePainter.h"

namespace platform::render {

SpriteLibrary::SpriteLibrary(Fonts& fonts) : fonts_(fonts), placeholder_(32, 32, kPlaceholderColor) {
    // A black cross so the placeholder reads as "missing" and not as a magenta design.
    for (int i = 0; i < 32; ++i) {
        placeholder_.SetPixel(i, i, Color::Black());
        placeholder_.SetPixel(31 - i, i, Color::Black());
    }
    // The generator captures this, which works because the library cannot be copied. Each run
    // hands out a copy of placeholder_.
    Register(kPlaceholderName, [this](std::string_view, Fonts&) { return std::optional<Image>(placeholder_); });
    RegisterBuiltinSprites(*this);
}

namespace {

SpriteMetrics Checked(const std::string& name, SpriteMetrics m) {
    // NaN already fails the comparisons, while infinity passes them and is caught by the sum. With
    // no negative terms, infinities cannot cancel out.
    bool fits = m.left >= 0 && m.bottom >= 0 && m.right >= 0 && m.top >= 0 && m.pixelsPerUnit > 0 &&
                std::isfinite(m.left + m.bottom + m.right + m.top + m.pixelsPerUnit);
    if (fits) return m;
    Log::Error("Sprite \"" + name + "\": its border must not be negative and its pixels per unit above 0; "
               "using no border at 1 pixel per unit");
    return {};
}

}  // namespace

void SpriteLibrary::Register(std::string name, Generator generator, SpriteMetrics metrics) {
    cache_.erase(name);
    unknown_.erase(name);
    exactMetrics_[name] = Checked(name, metrics);
    exact_[std::move(name)] = std::move(generator);
    ++revision_;
}

SpriteMetrics SpriteLibrary::MetricsOf(std::string_view name) const {
    if (auto it = exactMetrics_.find(name); it != exactMetrics_.end() && exact_.contains(name)) return it->second;
    const SpriteMetrics* best = nullptr;
    std::size_t bestLength = 0;
    for (auto& [prefix, metrics] : prefixMetrics_)
        if (name.starts_with(prefix) && prefix.size() >= bestLength) best = &metrics, bestLength = prefix.size();
    return best ? *best : SpriteMetrics{};
}

void SpriteLibrary::RegisterPrefix(std::string prefix, Generator generator, SpriteMetrics metrics) {
    prefixMetrics_[prefix] = Checked(prefix, metrics);
    // A new prefix may now make names that were cached or reported missing.
    std::erase_if(cache_, [&](auto& entry) { return entry.first.starts_with(prefix); });
    std::erase_if(unknown_, [&](auto& name) { return name.starts_with(prefix); });
    // The move comes last because the steps above still read prefix.
    prefixes_[std::move(prefix)] = std::move(generator);
    ++revision_;
}

const Image* SpriteLibrary::Generate(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    if (unknown_.contains(name)) return nullptr;
    std::optional<Image> made;
    // An exact generator may decline by returning nothing, and the prefixes then get a turn. An
    // empty image does not count as declining: it skips the prefixes and the name lands in
    // unknown_.
    if (auto it = exact_.find(name); it != exact_.end()) made = it->second(name, fonts_);
    if (!made) {
        // Longest prefix first: "tile/cash" may have its own maker beside "tile/".
        const Generator* best = nullptr;
        std::size_t bestLength = 0;
        // Using >= lets an empty prefix match while bestLength is still 0. Two different prefixes
        // of equal length cannot both start the same name, so there are no ties.
        for (auto& [prefix, generator] : prefixes_)
            if (name.starts_with(prefix) && prefix.size() >= bestLength) best = &generator, bestLength = prefix.size();
        if (best) made = (*best)(name, fonts_);
    }
    if (!made || made->Empty()) {
        unknown_.emplace(name);
        return nullptr;
    }
    auto& slot = cache_[std::string(name)];
    slot = std::make_unique<Image>(std::move(*made));
    return slot.get();
}

bool SpriteLibrary::Has(std::string_view name) { return Generate(name) != nullptr; }

const Image& SpriteLibrary::Resolve(std::string_view name) {
    if (const Image* image = Generate(name)) return *image;
    // emplace yields true only on the first insertion. Registering does not clear logged_, so a
    // name that goes missing again stays quiet.
    if (logged_.emplace(name).second) Log::Error("Sprite not found: \"" + std::string(name) + "\", drawing a placeholder");
    return placeholder_;
}

std::vector<std::string> SpriteLibrary::KnownNames() const {
    std::set<std::string> names;
    for (auto& [name, generator] : exact_) names.insert(name);
    for (auto& [name, image] : cache_) names.insert(name);
    return {names.begin(), names.end()};
}

}  // namespace platform::render
