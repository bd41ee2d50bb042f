#pragma once
// The hint a tap on a withdraw item opens while its conditions are not all met: the
// amount, what is still missing, and a button that goes back to the game (closing the
// withdraw screen too).

#include <string>

#include "framework/ui/IView.h"
#include "framework/ui/PrefabBinder.h"
#include "framework/ui/QvView.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rewards {

class GuideMoreView : public framework::QvView<GuideMoreView> {
public:
    platform::ui::Button* goButton = nullptr;
    platform::ui::Button* laterButton = nullptr;
    platform::ui::Image* cardImage = nullptr;
    platform::ui::Label* targetText = nullptr;
    platform::ui::Label* tipsText = nullptr;

    // The term of the tips for a condition type; the task-not-completed toast's for any other.
    static std::string GetTipsTerm(int type);

    // Called by the opener once the view is shown: the opener (may be none), the item's
    // amount, and the first unmet condition with how much of it is missing.
    void InitView(framework::IView* view, double amount, int type, int count);
    void OnGoClick();
    void OnLaterClick();

    framework::IView* opener() const;

private:
    void BindViews();

    framework::PrefabBinder* binder_ = nullptr;
    framework::IView* opener_ = nullptr;
    platform::Handle<platform::Component> openerLife_;
};

}  // namespace rewards
