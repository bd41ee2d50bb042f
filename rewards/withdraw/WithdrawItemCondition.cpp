#include "rewards/withdraw/WithdrawItemCondition.h"

#include <cmath>
#include <string>

#include "framework/data/LocalData.h"
#include "framework/money/CurrencyFormat.h"
#include "framework/text/LocalizedTexts.h"
#include "game/economy/WithdrawState.h"
#include "platform/core/Log.h"
#include "platform/media/Localization.h"
#include "sdk/core/QueltSDK.h"

namespace rewards {

using game::WithdrawConditionType;
using platform::media::Localization;

namespace {

WithdrawItemCondition::ActiveDaysSource& DaysSource() {
    static WithdrawItemCondition::ActiveDaysSource source;
    return source;
}

std::optional<int> UserActiveDays() {
    auto user = sdk::QueltSDK::Instance().GetUserInfo();
    if (!user) return std::nullopt;
    return user->ActiveDays;
}

}  // namespace

void WithdrawItemCondition::SetActiveDaysSource(ActiveDaysSource source) { DaysSource() = std::move(source); }

int WithdrawItemCondition::ProgressOf(int type) {
    switch (static_cast<WithdrawConditionType>(type)) {
        case WithdrawConditionType::Level:
            return framework::LocalData::GetLevel() - 1;
        case WithdrawConditionType::Collect:
            return static_cast<int>(std::trunc(framework::CurrencyFormat::GetCashBalance()));
        case WithdrawConditionType::Watch:
            return framework::LocalData::GetTotalAdCount() + sdk::QueltSDK::Instance().GetH5AdCount();
        case WithdrawConditionType::Login: {
            std::optional<int> days = DaysSource() ? DaysSource()() : UserActiveDays();
            if (!days) {
                static bool reported = false;
                if (!reported) platform::Log::Warning("Withdraw condition: no user record yet, so no login days are counted");
                reported = true;
                return 0;
            }
            return *days;
        }
    }
    return 0;
}

void WithdrawItemCondition::BindViews() {
    binder_ = GetComponent<framework::PrefabBinder>();
    if (!binder_) {
        platform::Log::Error("WithdrawItemCondition " + gameObject().name() + " has no binder");
        return;
    }
    binder_->Init();
    completed_ = binder_->GetObj<platform::GameObject>("GameObj_Image_Compelete");
    description_ = binder_->GetObj<platform::ui::Label>("TMP_ConditionDesc");
    progressText_ = binder_->GetObj<platform::ui::Label>("Text_Condition");
    bar_ = binder_->GetObj<platform::ui::Image>("Image_Fill");
}

void WithdrawItemCondition::Init(const Task& task) {
    task_ = task;
    BindViews();
    initialised_ = true;
}

bool WithdrawItemCondition::UpdateInfo() {
    if (!initialised_) return false;
    const int type = task_[0], target = task_[1];
    const int progress = ProgressOf(type);
    std::string term;
    switch (static_cast<WithdrawConditionType>(type)) {
        case WithdrawConditionType::Level: term = framework::LocalizedTexts::WithdrawViewConditon::Level(); break;
        case WithdrawConditionType::Collect: term = framework::LocalizedTexts::WithdrawViewConditon::Collect(); break;
        case WithdrawConditionType::Watch: term = framework::LocalizedTexts::WithdrawViewConditon::Watch(); break;
        case WithdrawConditionType::Login: term = framework::LocalizedTexts::WithdrawViewConditon::Login(); break;
    }
    if (description_ && !term.empty())
        description_->SetText(Localization::FormatText(term, {std::to_string(target)}));
    if (progressText_) progressText_->SetText(std::to_string(progress) + "/" + std::to_string(target));
    const bool done = progress >= target;
    if (bar_) {
        // A target of 0 or less is met from the start; its bar is full rather than undefined.
        float fill = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : (done ? 1.0f : 0.0f);
        bar_->SetFillAmount(fill);
    }
    if (completed_) completed_->SetActive(done);
    return done;
}

std::pair<int, int> WithdrawItemCondition::GetGap() const { return {task_[0], task_[1] - ProgressOf(task_[0])}; }

}  // namespace rewards
