#include "rewards/withdraw/GuideMoreView.h"

#include "framework/text/AnalyticsEvents.h"
#include "framework/text/LocalizedTexts.h"
#include "framework/text/SoundNames.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/WithdrawManager.h"
#include "game/economy/WithdrawState.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "rewards/withdraw/WithdrawUi.h"

namespace rewards {

using framework::AccountType;
using framework::AnalyticsEvents;
using framework::LocalizedTexts;
using framework::SoundNames;
using game::WithdrawConditionType;

std::string GuideMoreView::GetTipsTerm(int type) {
    switch (static_cast<WithdrawConditionType>(type)) {
        case WithdrawConditionType::Level: return LocalizedTexts::GuideMoreView::Tips0();
        case WithdrawConditionType::Collect: return LocalizedTexts::GuideMoreView::Tips1();
        case WithdrawConditionType::Watch: return LocalizedTexts::GuideMoreView::Tips2();
        case WithdrawConditionType::Login: return LocalizedTexts::GuideMoreView::Tips3();
    }
    return LocalizedTexts::Toast::WithdrawalTaskNotCompleted();
}

void GuideMoreView::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("GuideMoreView has no binder");
        return;
    }
    binder_->Init();
    goButton = binder_->SetButton<platform::ui::Button>("Button_Go", platform::Delegate<>::Bind(this, &GuideMoreView::OnGoClick));
    laterButton = binder_->SetButton<platform::ui::Button>("Button_Later",
                                                           platform::Delegate<>::Bind(this, &GuideMoreView::OnLaterClick));
    cardImage = binder_->GetObj<platform::ui::Image>("Image_Card");
    targetText = binder_->GetObj<platform::ui::Label>("Text_Target");
    tipsText = binder_->GetObj<platform::ui::Label>("TMP_Tips");
}

framework::IView* GuideMoreView::opener() const { return openerLife_ ? opener_ : nullptr; }

void GuideMoreView::InitView(framework::IView* view, double amount, int type, int count) {
    withdraw_ui::PlaySound(SoundNames::popup);
    opener_ = view;
    openerLife_ = view ? dynamic_cast<platform::Component*>(view) : nullptr;
    BindViews();
    withdraw_ui::Track(AnalyticsEvents::redeem_undone_show);
    if (targetText) targetText->SetText(game::CurrencyManager::GetCurrencySymbol() + withdraw_ui::NumberText(amount));
    if (tipsText)
        tipsText->SetText(platform::media::Localization::FormatText(GetTipsTerm(type), {std::to_string(count)}));
    if (!cardImage) return;
    const AccountType selected = game::WithdrawManager::Instance()->GetCurSelectType();
    if (selected == AccountType::None) {
        cardImage->gameObject().SetActive(false);
        return;
    }
    const platform::Sprite* picture = game::WithdrawManager::Instance()->GetBigCardSprite(selected);
    if (picture) cardImage->SetSprite(picture->name());
    cardImage->gameObject().SetActive(picture != nullptr);
}

void GuideMoreView::OnGoClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::click);
    framework::IView* view = opener();
    Close();
    if (view) view->Close();
    withdraw_ui::Track(AnalyticsEvents::redeem_undone_go);
}

void GuideMoreView::OnLaterClick() {
    if (closed()) return;
    withdraw_ui::PlaySound(SoundNames::clickClose);
    Close();
    withdraw_ui::Track(AnalyticsEvents::redeem_undone_later);
}

}  // namespace rewards
