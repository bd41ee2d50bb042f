#pragma once
// The textures a renderer keeps for run-time Textures, one per Texture object: made
// on first draw, uploaded again only when the Texture's revision moves, released
// once the Texture is gone or has not been drawn for a while. A backend supplies how
// a native texture is made, refreshed and destroyed; the null renderer keeps the
// same books with no native texture at all.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/render/Texture.h"

namespace platform::render {

// What a renderer has done with textures since it was made: a still frame adds nothing.
struct TextureStats {
    std::uint64_t created = 0;   // native textures made (sprites, text, run-time textures)
    std::uint64_t uploaded = 0;  // pixel uploads, creations included
    std::uint64_t released = 0;  // native textures destroyed
    friend bool operator==(const TextureStats&, const TextureStats&) = default;
};

template <class Native>
class TextureCache {
public:
    // Making and destroying count themselves in the stats (a backend makes its other
    // textures through the same calls); the cache counts the uploads into a kept one.
    struct Ops {
        // A native texture holding the pixels; a null one when it cannot be made.
        std::function<Native(const Image&)> create;
        // Writes new pixels of the same size into it; false when it cannot.
        std::function<bool(Native, const Image&)> update;
        std::function<void(Native)> destroy;
    };

    TextureCache(Ops ops, TextureStats& stats) : ops_(std::move(ops)), stats_(stats) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The native texture for a Texture as its pixels are now; null when it has none.
    Native Get(const std::shared_ptr<const Texture>& texture, std::int64_t frame) {
        if (!texture || !texture->pixels || texture->pixels->Empty()) return Native{};
        const Image& pixels = *texture->pixels;
        auto it = entries_.find(texture.get());
        // A Texture freed and another made at the same address is a new one.
        if (it != entries_.end() && it->second.owner.lock() != texture) {
            Release(it->second);
            entries_.erase(it);
            it = entries_.end();
        }
        if (it == entries_.end()) {
            Native native = ops_.create(pixels);
            if (!native) return Native{};
            it = entries_.emplace(texture.get(), Entry{native, texture, texture->revision, pixels.GetSize(), frame}).first;
        }
        Entry& entry = it->second;
        entry.lastUsed = frame;
        if (entry.revision != texture->revision) {
            entry.revision = texture->revision;
            if (entry.size == pixels.GetSize() && ops_.update(entry.native, pixels)) {
                ++stats_.uploaded;
            } else {
                // A new size needs a new native texture.
                Release(entry);
                entry.native = ops_.create(pixels);
                entry.size = pixels.GetSize();
                if (!entry.native) return Native{};
            }
        }
        return entry.native;
    }

    // Releases the textures whose Texture is gone or that were not drawn in the last
    // keepFrames frames.
    void Sweep(std::int64_t frame, std::int64_t keepFrames) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.owner.expired() || frame - it->second.lastUsed > keepFrames) {
                Release(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear() {
        for (auto& [key, entry] : entries_) Release(entry);
        entries_.clear();
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Native native;
        std::weak_ptr<const Texture> owner;
        std::uint64_t revision;
        Size size;
        std::int64_t lastUsed;
    };

    void Release(Entry& entry) {
        if (entry.native) ops_.destroy(entry.native);
        entry.native = Native{};
    }

    Ops ops_;
    TextureStats& stats_;
    std::map<const Texture*, Entry> entries_;
};

}  // namespace platform::render
