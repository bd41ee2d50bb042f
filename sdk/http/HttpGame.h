#pragma once
// The game-configuration service: the game's remote configuration documents, one per
// business code.

#include <functional>
#include <string>
#include <vector>

#include "sdk/http/BaseHttp.h"
#include "sdk/http/GameConfigBeans.h"

namespace sdk {

// list is none on failure; on success it holds at least one document.
using OnGameConfigCompleted =
    std::function<void(bool success, const std::vector<GameConfig>* list)>;

class HttpGame : public BaseHttp<HttpGame> {
public:
    void Init() override;
    void FetchConfig(const std::string& bizCodes, OnGameConfigCompleted completeAction);
    GameConfigRequestBean BuildConfigRequest(const std::string& bizCodes) const;
};

}  // namespace sdk
