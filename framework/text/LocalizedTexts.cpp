/*
 * Turns one table of rows into both the getters and the list of keys, by expanding the same macro
 * twice with a different X. A getter passes its key to Lookup, which asks the shared Localization
 * table on the spot and keeps nothing. Because both come from the same rows, a getter cannot exist
 * here without its key being in AllTermKeys. The declarations in the header are kept by hand and
 * must match the rows.
 */
#include "framework/text/LocalizedTexts.h"

#include "platform/media/Localization.h"

namespace framework {
namespace {

// (group, getter, term key): the one list the getters and AllTermKeys come from.
#define TT_LOCALIZED_TERMS(X)                                                    \
    X(Toast, IncorrectAccountFormat, "Script/Toast/IncorrectAccountFormat")      \
    X(Toast, LoadAdFail, "Script/Toast/LoadAdFail")                              \
    X(Toast, VerificationCodeError, "Script/Toast/VerificationCodeError")        \
    X(Toast, WithdrawalTaskNotCompleted, "Script/Toast/WithdrawalTaskNotCompleted") \
    X(Toast, WithdrawalNeedsConnection, "Script/Toast/WithdrawalNeedsConnection") \
    X(Script, AccountBroadcast, "Script/AccountBroadcast")                       \
    X(Script, Combo, "Script/Combo")                                             \
    X(WithdrawMulConfirmView, Tips, "Script/WithdrawMulConfirmView/Tips")        \
    X(WithdrawViewConditon, Collect, "Script/WithdrawView/Conditon/Collect")     \
    X(WithdrawViewConditon, Level, "Script/WithdrawView/Conditon/Level")         \
    X(WithdrawViewConditon, Login, "Script/WithdrawView/Conditon/Login")         \
    X(WithdrawViewConditon, Watch, "Script/WithdrawView/Conditon/Watch")         \
    X(ToastProp, Back, "Script/Toast/Prop/Back")                                 \
    X(ToastProp, Remove, "Script/Toast/Prop/Remove")                             \
    X(ToastProp, Remove1, "Script/Toast/Prop/Remove1")                           \
    X(WithdrawView, MultipleTips, "Script/WithdrawView/MultipleTips")            \
    X(LoadingUI, LoadingTip1, "Script/LoadingUI/LoadingTip1")                    \
    X(LoadingUI, LoadingTip2, "Script/LoadingUI/LoadingTip2")                    \
    X(LoadingUI, LoadingTip3, "Script/LoadingUI/LoadingTip3")                    \
    X(LoadingUI, LoadingTip4, "Script/LoadingUI/LoadingTip4")                    \
    X(LoadingUI, LoadingTip5, "Script/LoadingUI/LoadingTip5")                    \
    X(LoadingUI, LoadingTip6, "Script/LoadingUI/LoadingTip6")                    \
    X(LoadingUI, LoadingTip7, "Script/LoadingUI/LoadingTip7")                    \
    X(LoadingUI, LoadingTip8, "Script/LoadingUI/LoadingTip8")                    \
    X(LoadingUI, LoadingTip9, "Script/LoadingUI/LoadingTip9")                    \
    X(LoadingUI, LoadingTip10, "Script/LoadingUI/LoadingTip10")                  \
    X(TopToast, WithdrawlTips, "Script/TopToast/WithdrawlTips")                  \
    X(TopToast, WithdrawlTipsTitle, "Script/TopToast/WithdrawlTipsTitle")        \
    X(CollectChestView, H5BtnMin, "Script/CollectChestView/H5BtnMin")            \
    X(CollectChestView, H5BtnSec, "Script/CollectChestView/H5BtnSec")            \
    X(GuideMoreView, Tips0, "Script/GuideMoreView/Tips0")                        \
    X(GuideMoreView, Tips1, "Script/GuideMoreView/Tips1")                        \
    X(GuideMoreView, Tips2, "Script/GuideMoreView/Tips2")                        \
    X(GuideMoreView, Tips3, "Script/GuideMoreView/Tips3")

// The single way from a getter to the table. The result is an own string, so callers may keep or
// change it.
std::string Lookup(std::string_view key) { return platform::media::Localization::Shared().Get(key); }

}  // namespace

// The row X(Toast, LoadAdFail, "Script/Toast/LoadAdFail") becomes
// LocalizedTexts::Toast::LoadAdFail(), returning Lookup("Script/Toast/LoadAdFail"). The key is
// written out in the row because the group does not always give it: WithdrawViewConditon stands
// for the path WithdrawView/Conditon.
#define TT_DEFINE_GETTER(group, getter, key) \
    std::string LocalizedTexts::group::getter() { return Lookup(key); }
// A row without a declaration in the header fails to compile here; a declaration without a row
// fails only at link time, once something calls it.
TT_LOCALIZED_TERMS(TT_DEFINE_GETTER)
#undef TT_DEFINE_GETTER

const std::vector<std::string_view>& LocalizedTexts::AllTermKeys() {
// Keeps just the key of a row. The comma after the last key is allowed in a braced list.
#define TT_LIST_KEY(group, getter, key) key,
    // Built on the first call and kept from then on. The views point at string literals, which
    // live as long as the program, so they cannot dangle.
    static const std::vector<std::string_view> keys{TT_LOCALIZED_TERMS(TT_LIST_KEY)};
#undef TT_LIST_KEY
    return keys;
}

}  // namespace framework
