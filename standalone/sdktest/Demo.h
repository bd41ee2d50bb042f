#pragma once
// A test scene's component for trying the SDK facade by hand: it starts the SDK when the
// scene starts, and each operation, bound to a button of the scene, fires one facade call
// with fixed test values; the answers go to the engine log. Nothing in the game creates it.
// Main thread.

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {
class Button;
}

namespace standalone {

class Demo : public platform::Component {
  public:
    static constexpr const char* kInitFailedLog = "SDK 初始化失败";
    // Put before every answer the tester reads in the log.
    static constexpr const char* kAnswerPrefix = "SDK :";
    static constexpr const char* kH5FailLog = "test fail";
    static constexpr const char* kH5CloseLog = "test close";
    static constexpr const char* kH5RewardLog = "test success";

    // Starts the SDK; its answer initialises the currency manager, then is logged.
    void Start() override;

    void TrackImmediately();
    void Track();
    void AddNotify();
    void RemoveNotify();
    void CheckVideo();
    void CheckIns();
    void CheckOpen();
    void ShowVideo();
    void ShowIns();
    void ShowOpen();
    void ShowH5();
    void GetGameConfig();
    void GetStrategy();
    void GetInviteLink();

    // Makes each click of the button run the operation of that name (the names above);
    // false, and nothing bound, for a name it does not have.
    bool Bind(const std::string& operation, platform::ui::Button& button);
};

}  // namespace standalone
