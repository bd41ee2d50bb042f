/*
 * Gathers texts through the renderer's observer while a frame is drawn, then pairs them with the
 * buttons found in the engine when the frame ends. The pair is written as one line if it differs
 * from the last one written. Until a file is open, ending a frame does nothing.
 */
#include "app/FrameDump.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace app {
namespace {

// Walks up the parents, putting each name in front: "Ok" under "Panel" under "Main" gives
// "Main/Panel/Ok".
std::string PathOf(const platform::GameObject& object) {
    std::string path = object.name();
    for (const platform::GameObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace

bool FrameDump::Open(const std::string& path, platform::render::Renderer& renderer) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        platform::Log::Error("The frame dump " + path + " cannot be written");
        return false;
    }
    renderer_ = &renderer;
    // The observer holds this object's address, so it must be cleared before the dump goes away.
    renderer.SetTextObserver([this](const platform::render::TextRequest& r) {
        texts_.push_back({{"text", r.text}, {"x", r.box.x}, {"y", r.box.y}, {"w", r.box.w}, {"h", r.box.h},
                          {"size", r.size}});
    });
    return true;
}

nlohmann::json FrameDump::Buttons(platform::Engine& engine) const {
    nlohmann::json buttons = nlohmann::json::array();
    const float height = static_cast<float>(renderer_->ScreenSize().height);
    for (platform::ui::Button* button : engine.FindObjectsOfType<platform::ui::Button>()) {
        if (!button->isActiveAndEnabled()) continue;
        const auto* rect = platform::ui::RectTransform::Find(button->gameObject());
        if (!rect) continue;
        const auto* canvas = platform::ui::Canvas::Of(button->gameObject());
        if (!canvas) continue;
        // Canvas rectangles have y up: on a screen 1280 high, a top edge at 1200 is written as y
        // 80.
        const platform::Rect r = canvas->ScreenRectOf(*rect);
        const float left = r.xMin(), right = r.xMax(), bottom = r.yMin(), top = r.yMax();
        buttons.push_back({{"path", PathOf(button->gameObject())},
                           {"x", left},
                           {"y", height - top},
                           {"w", right - left},
                           {"h", top - bottom},
                           {"interactable", button->interactable()}});
    }
    return buttons;
}

void FrameDump::DropPendingTextsFrom(std::size_t count) {
    if (texts_.size() > count) texts_.erase(texts_.begin() + static_cast<std::ptrdiff_t>(count), texts_.end());
}

void FrameDump::EndFrame(std::int64_t frame, platform::Engine& engine) {
    if (!out_.is_open()) return;
    nlohmann::json record = {{"texts", std::move(texts_)}, {"buttons", Buttons(engine)}};
    // The move leaves a null value; without a new array, a frame with no texts would record null
    // instead of [].
    texts_ = nlohmann::json::array();
    std::string content = record.dump();
    if (content == last_) return;
    last_ = std::move(content);
    // Added after the comparison, since the number would make every frame look new.
    record["frame"] = frame;
    out_ << record.dump() << '\n';
    out_.flush();
}

}  // namespace app
