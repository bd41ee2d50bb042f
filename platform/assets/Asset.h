#pragma once
// What the asset store hands out. Every asset has the address it was loaded
// from; the kinds below are the ones the store reads from disk.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Vector2.h"

namespace platform {

class Asset : public std::enable_shared_from_this<Asset> {
public:
    explicit Asset(std::string address) : address_(std::move(address)) {}
    virtual ~Asset() = default;
    const std::string& address() const { return address_; }

private:
    std::string address_;
};

// A text file (assets/text/<address>.txt).
class TextAsset : public Asset {
public:
    TextAsset(std::string address, std::string text) : Asset(std::move(address)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A named picture (assets/sprites/<address>.png or .json). Pictures may also be
// made at run time and registered with the store.
class Sprite : public Asset {
public:
    Sprite(std::string name, Vector2 pixelSize, std::string file = {})
        : Asset(std::move(name)), pixelSize_(pixelSize), file_(std::move(file)) {}
    const std::string& name() const { return address(); }
    Vector2 pixelSize() const { return pixelSize_; }
    // The image file behind it; empty for a picture drawn at load.
    const std::string& file() const { return file_; }

private:
    Vector2 pixelSize_;
    std::string file_;
};

// A set of pictures loaded together (assets/atlases/<address>.json:
// {"sprites": [{"name": "0", "width": 64, "height": 64}, ...]} or a list of names).
class SpriteAtlas : public Asset {
public:
    SpriteAtlas(std::string address, std::vector<std::shared_ptr<Sprite>> sprites)
        : Asset(std::move(address)), sprites_(std::move(sprites)) {}
    // None when the atlas has no picture of that name.
    const Sprite* GetSprite(const std::string& name) const;
    std::size_t spriteCount() const { return sprites_.size(); }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

// A tree of named nodes with components and their fields
// (assets/templates/<address>.json); the format is in platform/assets/README.md.
class Template : public Asset {
public:
    Template(std::string address, nlohmann::json root) : Asset(std::move(address)), root_(std::move(root)) {}
    const nlohmann::json& root() const { return root_; }

private:
    nlohmann::json root_;
};

}  // namespace platform
