/*
 * Checks that Define replaces the process-wide list of sorting layers, that a layer's index is its
 * place in that list, and that sprites look their layer up by name.
 */
#include "platform/scene/SortingLayer.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/scene/SpriteRenderer.h"

using namespace platform;

TEST(SortingLayer, TheAppsLayersStandBackToFrontAndDefaultIsAlwaysOne) {
    SortingLayer::Define({"Floor", "Board", "Top"});
    EXPECT_EQ(SortingLayer::IndexOf("Default"), 0) << "added in front when the list leaves it out";
    EXPECT_EQ(SortingLayer::IndexOf("Board"), 2);
    EXPECT_EQ(SortingLayer::IndexOf("Effects"), -1) << "only the app's layers are layers";

    Engine engine;
    auto* sprite = engine.CreateObject("s")->AddComponent<SpriteRenderer>();
    sprite->SetSortingLayerName("Top");
    // Default takes place 0, which moves Floor to 1, Board to 2 and Top to 3.
    EXPECT_EQ(sprite->sortingLayerIndex(), 3);
    // An unknown name falls back to Default instead of keeping Top.
    sprite->SetSortingLayerName("Nowhere");
    EXPECT_EQ(sprite->sortingLayerName(), "Default");
    EXPECT_EQ(sprite->sortingLayerIndex(), 0);

    SortingLayer::Define({"Background", "Default", "Effects", "UI"});
    // A list that names Default itself keeps it where it stands.
    EXPECT_EQ(SortingLayer::IndexOf("Default"), 1);
}
