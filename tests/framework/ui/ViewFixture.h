/*
 * Builds a complete view system for each test. Templates go into a temporary folder that becomes
 * the asset store's root, the component types are registered, and three roots are made on one
 * engine. Tests open views through Open, which runs a frame if the template still has to load, and
 * move time with Frame or the engine itself. The count notifier and the shared audio player are
 * process-wide, so the destructor resets the one and restores the other.
 */
#pragma once
// The three view roots on a screen-sized canvas, view templates written to a
// private asset folder, a silent audio player that keeps what it is asked, and
// a record of what openers hear.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/text/SoundNames.h"
#include "framework/ui/GameUIRoot.h"
#include "framework/ui/QvView.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ToastUIRoot.h"
#include "framework/ui/ViewComponents.h"
#include "framework/ui/ViewCountNotifier.h"
#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/media/NullAudioPlayer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiComponents.h"
#include "tests/support/TempDir.h"

namespace framework::testing_views {

// These add nothing to QvView. What tells them apart is the type name, which tests see as
// AddressName and which the template files repeat.
class DialogView : public QvView<DialogView> {};
class CachedView : public QvView<CachedView> {};
class QueueAView : public QvView<QueueAView> {};
class QueueBView : public QvView<QueueBView> {};
class QueueCView : public QvView<QueueCView> {};
// Registered like the others but given no template file, so loading it fails.
class MissingView : public QvView<MissingView> {};

// A full-screen view with a canvas, a button at the bottom and a title at the top.
inline std::string ViewTemplate(const std::string& name, bool cache = false) {
    // The name goes in three times: as the object's name, as the component type that makes it a
    // view, and as the title text that a test reads back. The close clip calls Close at 0.2
    // seconds, its very end, so triggering the clip shuts the view without a click.
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Canvas"},
        {"type": ")" +
           name + R"(", "m_cache": )" + (cache ? "true" : "false") + R"(},
        {"type": "Animator", "clips": {"close": {"duration": 0.2, "events": [{"time": 0.2, "function": "Close"}]}}}],
      "children": [
        {"name": "Image_Dialog", "components": [
          {"type": "RectTransform", "sizeDelta": [600, 400]}, {"type": "Image", "sprite": "ui/panel", "color": "#3050C0"}]},
        {"name": "Button_Close", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [240, 96],
           "anchoredPosition": [0, 300]},
          {"type": "Image", "sprite": "ui/button", "color": "#3CB450"}, {"type": "Button"}],
         "children": [{"name": "Text", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "Close", "fontSize": 40, "bold": true}]}]},
        {"name": "TMP_Title", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [800, 120],
           "anchoredPosition": [0, -200]},
          {"type": "RichText", "text": ")" +
           name + R"(", "fontSize": 60, "color": "#FFFFFF"}]}]})";
}

class ViewFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 720, kHeight = 1280;

    ViewFixture() {
        platform::Screen::SetSize(kWidth, kHeight);
        platform::Screen::SetSafeArea({0, 0, kWidth, kHeight});
        for (const char* name : {"DialogView", "QueueAView", "QueueBView", "QueueCView"})
            Write("templates/views/" + std::string(name) + ".json", ViewTemplate(name));
        // The one template that asks to be cached, so after the first load a root can open it
        // again without a frame.
        Write("templates/views/CachedView.json", ViewTemplate("CachedView", true));
        store.SetRoot(dir.path());

        auto& registry = platform::ComponentRegistry::Global();
        platform::ui::RegisterUiComponents(registry);
        RegisterViewComponents(registry);
        RegisterView<DialogView>(registry);
        RegisterView<CachedView>(registry);
        RegisterView<QueueAView>(registry);
        RegisterView<QueueBView>(registry);
        RegisterView<QueueCView>(registry);
        RegisterView<MissingView>(registry);

        ViewCountNotifier::ResetForTests();
        auto player = std::make_unique<platform::media::NullAudioPlayer>();
        // The raw pointer is taken before ownership moves to the shared slot, and is valid until
        // the destructor swaps the player out.
        audio = player.get();
        SoundNames::LoadInto(*player);
        previousAudio = platform::media::AudioPlayer::InstallShared(std::move(player));

        game = MakeRoot<GameUIRoot>("GameUIRoot");
        reward = MakeRoot<RewardUIRoot>("RewardUIRoot");
        toast = MakeRoot<ToastUIRoot>("ToastUIRoot");
    }
    ~ViewFixture() override {
        // Tests subscribe handlers that capture their own locals, which are gone by now, so the
        // reset comes before the engine and its views are destroyed as members.
        ViewCountNotifier::ResetForTests();
        platform::media::AudioPlayer::InstallShared(std::move(previousAudio));
    }

    template <class R>
    R* MakeRoot(const std::string& name) {
        platform::GameObject* o = engine.CreateObject(name);
        o->AddComponent<platform::ui::Canvas>();
        return o->AddComponent<R>();
    }
    void Write(const std::string& relative, const std::string& text) {
        auto file = dir / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Frame() { engine.Step(1.0 / 45); }

    // A handler that writes down what the opener hears.
    ViewStateHandler Record(std::vector<ViewState>& into) {
        // Captures by reference, so the vector must outlive the view: Destroy is written when the
        // view closes.
        return [&into](ViewState s) { into.push_back(s); };
    }
    // Opens a view of class T on a root and runs the frame its template loads in.
    template <class T, class Root>
    T* Open(Root& root, std::vector<ViewState>* states = nullptr) {
        T* shown = nullptr;
        root.template AddView<T>([&shown](T* v) { shown = v; }, states ? Record(*states) : nullptr);
        // With a cached template the view is shown inside AddView and no frame runs. Otherwise
        // this one frame must finish the load, since the callback writes to a local.
        if (!shown) Frame();
        EXPECT_NE(shown, nullptr);
        return shown;
    }

    // Order matters: store is taken from engine, and members are destroyed in reverse, so the
    // engine goes before the folder its assets came from.
    testing_support::TempDir dir;
    platform::Engine engine;
    platform::AssetStore& store = platform::AssetStore::Of(engine);
    platform::media::NullAudioPlayer* audio = nullptr;
    std::unique_ptr<platform::media::AudioPlayer> previousAudio;
    GameUIRoot* game = nullptr;
    RewardUIRoot* reward = nullptr;
    ToastUIRoot* toast = nullptr;
};

}  // namespace framework::testing_views
