#pragma once
// Names the withdraw flow's views and components for templates. Call at start-up and
// in test fixtures, after the user interface's, the views' and the guide's types.
//
//   WithdrawView, FillAccountView, ConfirmAccountView, VerificationCodeView,
//   WithdrawMulConfirmView, GuideMoreView   (views: m_cache)
//   WithdrawItem, WithdrawItemCondition, MultipleState, ReviewingState, AccountFill,
//   FillAccountViewTypeToggle              (no fields)
//   ConditionState     conditionsObj (refs), Text_Amount (ref), GameObj_Finger (ref)
//   CompeleteState     Text_Amount, Text_Complete (refs)
//   AccountBroadcast   text, cg (refs)
//   PictureBroadcast   weight, interval, moveSpeed, sps (picture names), images (ref)

#include "platform/assets/ComponentRegistry.h"

namespace rewards {

void RegisterWithdrawComponents(platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace rewards
