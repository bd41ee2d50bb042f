#pragma once
// What a player would see, written down frame by frame for replays: the texts drawn in a
// frame (as the renderer was asked to draw them) and the buttons shown with their screen
// rectangles. One JSON document per line, written only for a frame whose content differs
// from the last one written:
//
//   {"frame": N, "texts": [{"text", "x", "y", "w", "h", "size"}...],
//    "buttons": [{"path", "x", "y", "w", "h", "interactable"}...]}
//
// Rectangles are screen pixels, origin top-left, y down; a button's path is the names
// of its objects from the scene's root, joined by "/".

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace app {

class FrameDump {
public:
    // Watches the renderer's texts from now on; false (logged) when the file cannot be
    // written.
    bool Open(const std::string& path, platform::render::Renderer& renderer);
    // Ends the frame drawn last: writes it when it shows something new.
    void EndFrame(std::int64_t frame, platform::Engine& engine);
    bool IsOpen() const { return out_.is_open(); }
    // Texts seen since the last frame ended; a draw between frames (a picture) drops
    // what it added, so it never shows as part of the next frame.
    std::size_t PendingTexts() const { return texts_.size(); }
    void DropPendingTextsFrom(std::size_t count);

private:
    nlohmann::json Buttons(platform::Engine& engine) const;

    std::ofstream out_;
    platform::render::Renderer* renderer_ = nullptr;
    nlohmann::json texts_ = nlohmann::json::array();
    std::string last_;
};

}  // namespace app
