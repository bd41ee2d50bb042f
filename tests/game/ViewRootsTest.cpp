// Without a host of its own the puzzle opens its views through the view roots, by name.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "framework/ui/QvView.h"
#include "framework/ui/RewardUIRoot.h"
#include "framework/ui/ViewComponents.h"
#include "game/core/GameHost.h"
#include "platform/assets/AssetStore.h"
#include "platform/ui/Canvas.h"
#include "tests/game/PuzzleWorld.h"

using puzzle_test::FixtureLevel;
using puzzle_test::PuzzleWorld;

namespace {

class WinView : public framework::QvView<WinView> {};
class CollectChestView : public framework::QvView<CollectChestView> {};

// Forwards views to the default, which opens them through the roots.
class RootsHost : public puzzle_test::RecordingHost {
public:
    void OpenView(game::ViewRoot root, const std::string& name, bool queued,
                  framework::ViewStateHandler handler) override {
        RecordingHost::OpenView(root, name, queued, handler);
        if (name != "CutScenesView") GameHost::OpenView(root, name, queued, handler);
    }
};

}  // namespace

TEST(ViewRoots, RewardClaimsAndTheWinViewQueueOnTheRewardRoot) {
    PuzzleWorld w({FixtureLevel("cash_chest")}, true);
    RootsHost host;
    host.reward = true;
    game::GameHost::Install(&host);
    auto& registry = platform::ComponentRegistry::Global();
    framework::RegisterViewComponents(registry);
    framework::RegisterView<WinView>(registry);
    framework::RegisterView<CollectChestView>(registry);
    auto& store = platform::AssetStore::Of(w.engine);
    for (const char* name : {"WinView", "CollectChestView"})
        store.Register(std::make_shared<platform::Template>(
            name, nlohmann::json{{"name", name}, {"components", {{{"type", "Canvas"}}, {{"type", name}}}}}));
    platform::GameObject* rootObject = w.engine.CreateObject("RewardUIRoot");
    rootObject->AddComponent<platform::ui::Canvas>();
    auto* root = rootObject->AddComponent<framework::RewardUIRoot>();

    w.Start();
    for (int i = 0; i < 3; ++i) w.TapTile(*w.FreeTileOfKind(31));
    w.Settle();
    EXPECT_NE(rootObject->GetComponentInChildren<CollectChestView>(), nullptr);
    for (int i = 0; i < 3; ++i) w.TapTile(*w.FreeTileOfKind(30));
    w.Seconds(1.2);
    // The win view waits behind the chest claim (no cash claim view exists here).
    EXPECT_EQ(rootObject->GetComponentInChildren<WinView>(), nullptr);
    EXPECT_EQ(root->QueueLength(), 3u);
    rootObject->GetComponentInChildren<CollectChestView>()->Close();
    w.Frames(3);
    EXPECT_NE(rootObject->GetComponentInChildren<WinView>(), nullptr);
}
