/*
 * Gathers one rate per frame, turns them into text when the interval ends, and draws the latest
 * text on each GUI pass.
 */
#include "framework/ui/FPS.h"

#include <cstdio>

#include "platform/core/Engine.h"

namespace framework {

void FPS::Start() {
    platform::Application::SetTargetFrameRate(60);
    timeLeft_ = updateInterval;
    style_.box = {100, 100, 200, 200};
    style_.size = 30;
    style_.color = platform::render::Color::Black();
    style_.hAlign = platform::render::HAlign::Left;
    style_.vAlign = platform::render::VAlign::Top;
    gameObject().DontDestroyOnLoad();
}

void FPS::Update() {
    const platform::FrameTime& t = engine().time();
    timeLeft_ -= static_cast<float>(t.deltaTime);
    // A time scale of 0.5 with a frame time of 0.01 adds 50. A zero frame time would divide by
    // zero, so it adds nothing.
    if (t.deltaTime > 0) sum_ += t.timeScale / t.deltaTime;
    ++count_;
    if (timeLeft_ > 0) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2fFPS", count_ > 0 ? sum_ / count_ : 0.0);
    text_ = buffer;
    sum_ = 0;
    count_ = 0;
    timeLeft_ = updateInterval;
}

void FPS::OnGUI(platform::render::Renderer& renderer) {
    // Empty until the first interval has ended.
    if (text_.empty()) return;
    platform::render::TextRequest r = style_;
    r.text = text_;
    renderer.DrawText(r);
}

}  // namespace framework
