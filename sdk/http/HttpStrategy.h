#pragma once
// The strategy service: which settings apply to this device and user (reward mode, the
// analytics throttle, the module configuration, the ad networks).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/QueltUserInfo.h"
#include "sdk/http/BaseHttp.h"
#include "sdk/http/TolmBeans.h"

namespace sdk {

// list is none on failure.
using OnStrategyCompleted = std::function<void(bool success, const std::vector<TolmData>* list)>;

class HttpStrategy : public BaseHttp<HttpStrategy> {
public:
    void Init() override;
    void Fetch(const std::string& bizCodes, OnStrategyCompleted completeAction);
    TolmRequestBean BuildStrategyRequest(const std::string& bizCodes) const;

    // The SDK's user record, once the start-up chain has made it; its times travel in
    // `extra`. The start-up chain installs the source.
    using UserInfoSource = std::function<std::shared_ptr<const QueltUserInfo>()>;
    static void SetUserInfoSource(UserInfoSource source);

    // Keys of `extra`, in the order they are written.
    static constexpr const char* kExtraVpn = "isVpn";
    static constexpr const char* kExtraRoot = "isRoot";
    static constexpr const char* kExtraProxy = "isProxy";
    static constexpr const char* kExtraFourth = "isSimulator";
    static constexpr const char* kExtraGaid = "gaid";
    static constexpr const char* kExtraIdfa = "idfa";
    static constexpr const char* kExtraChannel = "channel";
    static constexpr const char* kExtraVersionCode = "versionCode";
    static constexpr const char* kExtraVersionName = "versionName";
    static constexpr const char* kExtraCreateTime = "createTime";
    static constexpr const char* kExtraRegisterDays = "registerDays";
    static constexpr const char* kExtraActiveDays = "activeDays";
};

}  // namespace sdk
