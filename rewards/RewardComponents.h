#pragma once
// Names the reward mode's views and components for templates. Call once at start-up
// (and in test fixtures), after the user interface's and the framework's registrations.
//
//   CurrencyToast              coinTemplate (ref)
//   FloatBubbleView,
//   H5FloatBubbleView          bubbleTemplate (ref), m_cache
//   FloatBubble, H5FloatBubble Image_AdIcon, Image_RewardIcon, Text_RewardAmount (refs),
//                              minX, minY, maxX, maxY
//   H5Entrance                 Animator_Button_NMEnter, btn, TMP_NMReward (refs)
//   WinView, CollectCashChessView, CollectChestView, CollectCashView, WheelView: m_cache
//   WheelItem                  -

#include "platform/assets/ComponentRegistry.h"

namespace rewards {

void RegisterRewardComponents(
    platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace rewards
