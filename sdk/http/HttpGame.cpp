/*
 * Asks for the configuration documents of the given business codes and hands them to a callback.
 * FetchConfig builds the bean, sends it, and folds three failures into one result: a failed
 * request, an answer without data and an empty list all give false and a null list.
 */
#include "sdk/http/HttpGame.h"

#include "sdk/config/QueltConfig.h"
#include "sdk/device/QueltDeviceMgr.h"

namespace sdk {
namespace {
constexpr const char* kGameConfigMethod = "gameconfig";
}

void HttpGame::Init() {
    baseUrl = QueltConfig::ServerUrl();
    defaultHeaders.clear();
    SetDefaultHeader(backend::kHeaderA, backend::kHeaderAValue);
    SetDefaultHeader(backend::kHeaderB, CredentialsText());
    SetDefaultHeader(backend::kHeaderC, QueltDeviceMgr::VersionName());
    SetDefaultHeader(backend::kHeaderD, "");
}

GameConfigRequestBean HttpGame::BuildConfigRequest(const std::string& bizCodes) const {
    // Read once, so channel and site_id come from the same snapshot.
    const AFConversionInfo info = ConversionInfo();
    GameConfigRequestBean request;
    request.pVersionName = QueltDeviceMgr::VersionName();
    request.channel = info.channel;
    request.bizCode = bizCodes;
    request.site_id = info.channelGroup;
    request.method = kGameConfigMethod;
    request.new_ = std::string(backend::kNewMarker);
    return request;
}

void HttpGame::FetchConfig(const std::string& bizCodes, OnGameConfigCompleted completeAction) {
    SendRequest<GameConfigResponse>(
        BuildConfigRequest(bizCodes), backend::kPathGameConfig,
        [bizCodes, completeAction](bool success, const GameConfigResponse& answer) {
            if (!success) {
                if (completeAction) completeAction(false, nullptr);
                return;
            }
            if (!answer.data || answer.data->list.empty()) {
                QueltLog::LogError("game configuration answered without documents for " + bizCodes);
                if (completeAction) completeAction(false, nullptr);
                return;
            }
            // The list belongs to the answer passed to this handler, so a receiver that keeps
            // documents must copy them.
            if (completeAction) completeAction(true, &answer.data->list);
        });
}

}  // namespace sdk
