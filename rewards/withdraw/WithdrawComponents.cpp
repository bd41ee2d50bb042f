#include "rewards/withdraw/WithdrawComponents.h"

#include "framework/ui/QvView.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "rewards/withdraw/AccountBroadcast.h"
#include "rewards/withdraw/AccountFill.h"
#include "rewards/withdraw/CompeleteState.h"
#include "rewards/withdraw/ConditionState.h"
#include "rewards/withdraw/ConfirmAccountView.h"
#include "rewards/withdraw/FillAccountView.h"
#include "rewards/withdraw/FillAccountViewTypeToggle.h"
#include "rewards/withdraw/GuideMoreView.h"
#include "rewards/withdraw/MultipleState.h"
#include "rewards/withdraw/PictureBroadcast.h"
#include "rewards/withdraw/ReviewingState.h"
#include "rewards/withdraw/VerificationCodeView.h"
#include "rewards/withdraw/WithdrawItem.h"
#include "rewards/withdraw/WithdrawItemCondition.h"
#include "rewards/withdraw/WithdrawMulConfirmView.h"
#include "rewards/withdraw/WithdrawView.h"

namespace rewards {

using nlohmann::json;
using platform::TemplateContext;
using platform::ui::TemplateRef;

void RegisterWithdrawComponents(platform::ComponentRegistry& r) {
    framework::RegisterView<WithdrawView>(r);
    framework::RegisterView<FillAccountView>(r);
    framework::RegisterView<ConfirmAccountView>(r);
    framework::RegisterView<VerificationCodeView>(r);
    framework::RegisterView<WithdrawMulConfirmView>(r);
    framework::RegisterView<GuideMoreView>(r);

    r.Register<WithdrawItem>("WithdrawItem");
    r.Register<WithdrawItemCondition>("WithdrawItemCondition");
    r.Register<MultipleState>("MultipleState");
    r.Register<ReviewingState>("ReviewingState");
    r.Register<AccountFill>("AccountFill");
    r.Register<FillAccountViewTypeToggle>("FillAccountViewTypeToggle");

    r.Register<ConditionState>("ConditionState", [](ConditionState& s, const json& j, TemplateContext& ctx) {
        if (j.contains("conditionsObj")) {
            if (!j["conditionsObj"].is_array()) {
                platform::Log::Error("Template " + ctx.templateName() + ": conditionsObj must be a list");
            } else {
                s.conditionsObj.clear();
                for (const json& ref : j["conditionsObj"]) {
                    json holder{{"row", ref}};
                    if (auto* row = TemplateRef<WithdrawItemCondition>(holder, "row", ctx)) s.conditionsObj.push_back(row);
                }
            }
        }
        if (auto* t = TemplateRef<platform::ui::Label>(j, "Text_Amount", ctx)) s.Text_Amount = t;
        if (auto* o = TemplateRef<platform::GameObject>(j, "GameObj_Finger", ctx)) s.GameObj_Finger = o;
    });
    r.Register<CompeleteState>("CompeleteState", [](CompeleteState& s, const json& j, TemplateContext& ctx) {
        if (auto* t = TemplateRef<platform::ui::Label>(j, "Text_Amount", ctx)) s.Text_Amount = t;
        if (auto* t = TemplateRef<platform::ui::Label>(j, "Text_Complete", ctx)) s.Text_Complete = t;
    });
    r.Register<AccountBroadcast>("AccountBroadcast", [](AccountBroadcast& b, const json& j, TemplateContext& ctx) {
        if (auto* t = TemplateRef<platform::ui::Label>(j, "text", ctx)) b.text = t;
        if (auto* g = TemplateRef<platform::ui::CanvasGroup>(j, "cg", ctx)) b.cg = g;
    });
    r.Register<PictureBroadcast>("PictureBroadcast", [](PictureBroadcast& b, const json& j, TemplateContext& ctx) {
        b.weight = j.value("weight", b.weight);
        b.interval = j.value("interval", b.interval);
        b.moveSpeed = j.value("moveSpeed", b.moveSpeed);
        if (j.contains("sps") && j["sps"].is_array()) {
            b.sps.clear();
            for (const json& s : j["sps"])
                if (s.is_string()) b.sps.push_back(s.get<std::string>());
        }
        if (auto* strip = TemplateRef<platform::ui::RectTransform>(j, "images", ctx)) b.images = strip;
    });
}

}  // namespace rewards
