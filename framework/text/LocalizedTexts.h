#pragma once
// The texts that code (rather than a view template) puts on screen, one getter per
// term, grouped by where the text is shown. Each call looks the term up again in the
// current table, so a change of language shows at once. Getters substitute nothing:
// callers put their arguments in (platform::media::Localization::FormatText). A term
// missing from the table yields what the table gives for it: the key.

#include <string>
#include <string_view>
#include <vector>

namespace framework {

struct LocalizedTexts {
    struct Toast {
        static std::string IncorrectAccountFormat();
        static std::string LoadAdFail();
        static std::string VerificationCodeError();
        static std::string WithdrawalTaskNotCompleted();
        // A cash-out refused before the back-end's clock is known.
        static std::string WithdrawalNeedsConnection();
    };
    struct Script {
        static std::string AccountBroadcast();
        static std::string Combo();
    };
    struct WithdrawMulConfirmView {
        static std::string Tips();
    };
    struct WithdrawViewConditon {
        static std::string Collect();
        static std::string Level();
        static std::string Login();
        static std::string Watch();
    };
    struct ToastProp {
        static std::string Back();
        static std::string Remove();
        static std::string Remove1();
    };
    struct WithdrawView {
        static std::string MultipleTips();
    };
    struct LoadingUI {
        static std::string LoadingTip1();
        static std::string LoadingTip2();
        static std::string LoadingTip3();
        static std::string LoadingTip4();
        static std::string LoadingTip5();
        static std::string LoadingTip6();
        static std::string LoadingTip7();
        static std::string LoadingTip8();
        static std::string LoadingTip9();
        static std::string LoadingTip10();
    };
    struct TopToast {
        static std::string WithdrawlTips();
        static std::string WithdrawlTipsTitle();
    };
    struct CollectChestView {
        static std::string H5BtnMin();
        static std::string H5BtnSec();
    };
    struct GuideMoreView {
        static std::string Tips0();
        static std::string Tips1();
        static std::string Tips2();
        static std::string Tips3();
    };

    // Every term key above, in the order above.
    static const std::vector<std::string_view>& AllTermKeys();
};

}  // namespace framework
