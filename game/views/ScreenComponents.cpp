#include "game/views/ScreenComponents.h"

#include "game/startup/Main.h"
#include "game/views/CutScenesView.h"
#include "game/views/GameView.h"
#include "game/views/LoadingView.h"
#include "game/views/LoseView.h"
#include "game/views/MainView.h"
#include "game/views/NormalWinView.h"
#include "game/views/RateUsView.h"
#include "game/views/SettingView.h"
#include "game/views/ToastView.h"
#include "game/views/TopToastView.h"
#include "game/views/WelcomeView.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiComponents.h"

namespace game {

using nlohmann::json;
using platform::TemplateContext;
using platform::ui::TemplateRef;

void RegisterScreenComponents(platform::ComponentRegistry& r) {
    r.Register<Main>("Main");
    framework::RegisterView<LoadingView>(r);
    framework::RegisterView<MainView>(r);
    framework::RegisterView<GameView>(r);
    framework::RegisterView<WelcomeView>(r);
    framework::RegisterView<SettingView>(r);
    framework::RegisterView<LoseView>(r);
    framework::RegisterView<NormalWinView>(r);
    framework::RegisterView<RateUsView>(r);
    framework::RegisterView<ToastView>(r, [](ToastView& v, const json& j, TemplateContext& ctx) {
        if (auto* t = TemplateRef<platform::Transform>(j, "toast", ctx)) v.toast = t;
        if (auto* t = TemplateRef<platform::ui::Label>(j, "contentText", ctx)) v.contentText = t;
        if (auto* g = TemplateRef<platform::ui::CanvasGroup>(j, "canvasGroup", ctx)) v.canvasGroup = g;
    });
    framework::RegisterView<TopToastView>(r, [](TopToastView& v, const json& j, TemplateContext& ctx) {
        if (auto* t = TemplateRef<platform::Transform>(j, "toast", ctx)) v.toast = t;
        if (auto* b = TemplateRef<platform::ui::Button>(j, "Button_Click", ctx)) v.Button_Click = b;
        if (auto* t = TemplateRef<platform::ui::Label>(j, "Text_Title", ctx)) v.Text_Title = t;
        if (auto* t = TemplateRef<platform::ui::Label>(j, "Text_Tips", ctx)) v.Text_Tips = t;
        if (auto* g = TemplateRef<platform::ui::CanvasGroup>(j, "canvasGroup", ctx)) v.canvasGroup = g;
    });
    framework::RegisterView<CutScenesView>(r, [](CutScenesView& v, const json& j, TemplateContext& ctx) {
        if (auto* o = TemplateRef<platform::GameObject>(j, "images1", ctx)) v.images1 = o;
        if (auto* o = TemplateRef<platform::GameObject>(j, "images2", ctx)) v.images2 = o;
        v.tex = j.value("tex", v.tex);
    });
}

}  // namespace game
