#include "rewards/withdraw/WithdrawView.h"

#include "framework/data/LocalData.h"
#include "framework/events/EventBus.h"
#include "framework/guide/UIGuide.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/RewardUIRoot.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "platform/assets/Templates.h"
#include "platform/core/Log.h"
#include "rewards/withdraw/AccountFill.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::AnalyticsEvents;
using framework::GameEventId;
using framework::LocalData;
using framework::SoundNames;
using platform::ui::RectTransform;

void WithdrawView::Start() {
    withdraw_ui::PlaySound(SoundNames::popup);
    ShowWheelView = false;
    BindViews();
    game::CurrencyManager::AddCurrencyChangedListenerOnce(platform::Delegate<>::Bind(this, &WithdrawView::RefreshCash));
    framework::EventBus::AddListener<>(GameEventId::ShowFireworks,
                                       platform::Delegate<>::Bind(this, &WithdrawView::ShowFireworks));
    listening_ = true;
    CreateItems();
    platform::Handle<RectTransform> first;
    if (firstItem && firstItem->ConditionState_Condition)
        first = &RectTransform::Of(firstItem->ConditionState_Condition->gameObject());
    StartRoutine(ShowRedeemGuide(first));
    withdraw_ui::Track(AnalyticsEvents::redeem_ui_show);
}

void WithdrawView::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("WithdrawView has no binder");
        return;
    }
    binder_->Init();
    itemTemplate = binder_->GetObj<WithdrawItem>("WithdrawItem_WithdrawItemTemplate");
    closeButton = binder_->SetButton<platform::ui::Button>("Button_Close",
                                                           platform::Delegate<>::Bind(this, &WithdrawView::OnCloseClick));
    accountFill = binder_->GetObj<AccountFill>("AccountFill_AccountFill");
    itemContainer = binder_->GetObj<RectTransform>("RecTrans_WithdrawItemContainer");
    fireworks = binder_->GetObj<platform::GameObject>("GameObj_FireworksDisplay");
    cashText = binder_->GetObj<platform::ui::Label>("TMP_Cash");
}

void WithdrawView::CreateItems() {
    RefreshCash();
    if (!itemTemplate || !itemContainer) {
        platform::Log::Error("WithdrawView: the card template or its container is missing");
        return;
    }
    const auto& list = game::WithdrawManager::Instance()->Config().withdrawList;
    const float height = RectTransform::Of(*itemTemplate).size().y;
    float y = 0;
    for (const auto& config : list) {
        platform::GameObject* copy = platform::Templates::Copy(itemTemplate->gameObject(), &itemContainer->gameObject());
        WithdrawItem* item = copy ? copy->GetComponent<WithdrawItem>() : nullptr;
        if (!item) continue;
        // No layout group here: the cards stack down from the container's top.
        RectTransform& box = RectTransform::Of(*copy);
        box.SetAnchoredPosition({box.anchoredPosition().x, -y});
        y += height + kCardSpacing;
        item->Init(this, config.id);
        items_.push_back(item);
        if (!firstItem) firstItem = item;
    }
    itemContainer->SetSizeDelta({itemContainer->sizeDelta().x, y});
    itemTemplate->gameObject().SetActive(false);
}

void WithdrawView::RefreshCash() {
    if (cashText) cashText->SetText(framework::CurrencyFormat::GetCashBalanceText());
}

void WithdrawView::ShowFireworks() {
    if (fireworks) fireworks->SetActive(true);
}

platform::Routine WithdrawView::ShowRedeemGuide(platform::Handle<RectTransform> rect) {
    if (LocalData::GetGuideWithdraw() || !LocalData::GetGuideWithdraw1() ||
        game::WithdrawManager::Instance()->GetIsVerificationCode())
        co_return;
    if (!rect) co_return;
    co_await platform::NextFrame{};
    RectTransform* target = rect.get();
    framework::RewardUIRoot* root = framework::RewardUIRoot::Instance();
    if (!target || !root) co_return;
    LocalData::SetGuideWithdraw1(false);
    withdraw_ui::Track(AnalyticsEvents::guide_redeem1_click);
    framework::UIGuideData data;
    data.maskShape = framework::GuideShape::Rect;
    data.showMask = true;
    data.showFinger = false;
    data.useDialogBox = false;
    data.canvas = root->gameObject().GetComponent<platform::ui::Canvas>();
    data.finishAction = framework::GuideFinishAction::ButtonClick;
    framework::UIGuide::ShowGuide(RectTransform::Of(root->gameObject()), *target, std::move(data));
}

void WithdrawView::OnCloseClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::clickClose);
    Close();
}

void WithdrawView::Close() {
    if (closed()) return;
    QvViewBase::Close();
    if (!ShowWheelView) return;
    ShowWheelView = false;
    if (framework::RewardUIRoot* root = framework::RewardUIRoot::Instance())
        root->AddViewNamed(kWheelViewAddress, nullptr, nullptr);
}

void WithdrawView::OnDestroy() {
    if (!listening_) return;
    game::CurrencyManager::RemoveCurrencyChangedListenerIfPresent(
        platform::Delegate<>::Bind(this, &WithdrawView::RefreshCash));
    framework::EventBus::RemoveListener<>(GameEventId::ShowFireworks,
                                          platform::Delegate<>::Bind(this, &WithdrawView::ShowFireworks));
}

}  // namespace rewards
