#include "sdk/http/FYRBeans.h"

namespace sdk {

nlohmann::ordered_json Nullable(const NullableText& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

void to_json(nlohmann::ordered_json& j, const LoginRequestBean& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["googleAdvertisingId"] = Nullable(r.googleAdvertisingId);
    j["oaid"] = Nullable(r.oaid);
    j["batId"] = Nullable(r.batId);
    j["androidID"] = Nullable(r.androidID);
    j["deviceNumber"] = Nullable(r.deviceNumber);
    j["country"] = Nullable(r.country);
    j["timezone"] = Nullable(r.timezone);
    j["idfa"] = Nullable(r.idfa);
    j["idfv"] = Nullable(r.idfv);
    j["TempInt"] = r.TempInt;
}

void to_json(nlohmann::ordered_json& j, const AfIDRequestBean& r) {
    j = nlohmann::ordered_json::object();
    j["id"] = Nullable(r.id);
    j["TempInt"] = r.TempInt;
}

void to_json(nlohmann::ordered_json& j, const UpdateFirebaseTokenBean& r) {
    j = nlohmann::ordered_json::object();
    j["fbToken"] = Nullable(r.fbToken);
    j["fbappID"] = Nullable(r.fbappID);
    j["TempInt"] = r.TempInt;
}

void to_json(nlohmann::ordered_json& j, const FirebaseNotificationRequestBean& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["fyrAPPID"] = Nullable(r.fyrAPPID);
    j["fbToken"] = Nullable(r.fbToken);
    j["delayTime"] = r.delayTime;
    j["pushContent"] = Nullable(r.pushContent);
    j["pushData"] = Nullable(r.pushData);
    j["pushTitle"] = Nullable(r.pushTitle);
    j["uniqueID"] = Nullable(r.uniqueID);
    j["TempInt"] = r.TempInt;
}

void to_json(nlohmann::ordered_json& j, const FirebaseNotificationCancelRequestBean& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["fbTaskUniqueID"] = Nullable(r.fbTaskUniqueID);
    j["TempInt"] = r.TempInt;
}

void to_json(nlohmann::ordered_json& j, const WithdrawRequest& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["zichanleixing"] = r.zichanleixing;
    j["total"] = r.total;
    j["zhifufangshi"] = Nullable(r.zhifufangshi);
    j["shoukuanzhanghao"] = Nullable(r.shoukuanzhanghao);
    j["shoukuanren"] = Nullable(r.shoukuanren);
    j["tixianleixing"] = r.tixianleixing;
    j["disanfangzhanghuleixing"] = Nullable(r.disanfangzhanghuleixing);
    j["gerenshibiehao"] = Nullable(r.gerenshibiehao);
    j["TempInt"] = r.TempInt;
}

void to_json(nlohmann::ordered_json& j, const WithddrawRecordRequest& r) {
    j = nlohmann::ordered_json::object();
    WriteBase(j, r);
    j["TempInt"] = r.TempInt;
}

FYRLoginResponse ReadLoginResponse(const nlohmann::json& j) {
    FYRLoginResponse r;
    r.assToken = TextOf(j, "assToken");
    r.userID = TextOf(j, "userID");
    r.accStatus = IntOf(j, "accStatus");
    r.userInviteCode = TextOf(j, "userInviteCode");
    r.registerTime = TextOf(j, "registerTime");
    r.curTime = TextOf(j, "curTime");
    r.userCountry = TextOf(j, "userCountry");
    r.currency = TextOf(j, "currency");
    r.timeZone = TextOf(j, "timeZone");
    if (auto it = j.find("extra"); it != j.end() && it->is_object()) {
        for (auto e = it->begin(); e != it->end(); ++e) r.extra[e.key()] = e.value();
    }
    return r;
}

void ReadAnswer(const nlohmann::json& j, FYRResponse& answer) {
    if (auto it = j.find("data"); it != j.end() && it->is_object()) {
        answer.data = ReadLoginResponse(*it);
    }
}

}  // namespace sdk
