#pragma once
// The SDK's user record, owned by the start-up chain for the run and shared by reference.

#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

struct QueltUserInfo {
    bool Reward = false;
    std::string Uk;
    int ActiveDays = 0;
    int RegisterDays = 0;
    double ServerTimeStamp = 0;
    std::string Now;
    std::string Country;
    double CreateTimeStamp = 0;
    std::string InviteCode;
    std::string Channel;
};

inline void to_json(nlohmann::json& j, const QueltUserInfo& u) {
    j = nlohmann::json{{"Reward", u.Reward},         {"Uk", u.Uk},
                       {"ActiveDays", u.ActiveDays}, {"RegisterDays", u.RegisterDays},
                       {"ServerTimeStamp", u.ServerTimeStamp}, {"Now", u.Now},
                       {"Country", u.Country},       {"CreateTimeStamp", u.CreateTimeStamp},
                       {"InviteCode", u.InviteCode}, {"Channel", u.Channel}};
}

}  // namespace sdk
