#pragma once
// An engine with a screen-sized overlay canvas, the UI types registered, and
// helpers to make nodes from JSON and to press the pointer in screen pixels
// (y up, as the layout thinks).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

namespace platform::ui::testing_ui {

class UiFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 1080, kHeight = 1920;

    UiFixture() {
        Screen::SetSize(kWidth, kHeight);
        Screen::SetSafeArea({0, 0, kWidth, kHeight});
        RegisterUiComponents();
        root = engine.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        events = &EventSystem::Of(engine);
    }

    // A node made from JSON under `parent` (the canvas unless given).
    GameObject* Make(const std::string& json, GameObject* parent = nullptr) {
        GameObject* o =
            Templates::Instantiate(nlohmann::json::parse(json), "test", parent ? parent : root);
        EXPECT_NE(o, nullptr) << json;
        return o;
    }
    template <class T>
    T* Find(GameObject* from, const std::string& path) {
        GameObject* o = path.empty() ? from : from->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Pointer events in layout pixels (y up); the event system takes renderer coordinates.
    static render::InputEvent At(render::InputEvent::Type type, float x, float y, int id = 0) {
        return render::InputEvent::Pointer(type, {x, static_cast<float>(kHeight) - y}, id);
    }
    void Down(float x, float y, int id = 0) {
        events->Process(At(render::InputEvent::Type::PointerDown, x, y, id));
    }
    void Move(float x, float y, int id = 0) {
        events->Process(At(render::InputEvent::Type::PointerMove, x, y, id));
    }
    void Up(float x, float y, int id = 0) {
        events->Process(At(render::InputEvent::Type::PointerUp, x, y, id));
    }
    void Tap(float x, float y, int id = 0) {
        Down(x, y, id);
        Up(x, y, id);
    }
    void Frame() { engine.Step(1.0 / 45); }

    Engine engine;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace platform::ui::testing_ui
