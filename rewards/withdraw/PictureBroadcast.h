#pragma once
// An endless strip of pictures scrolling left. Its fixed picture slots are reused five
// at a time: once every slot has been placed, the five oldest (scrolled off at the
// left) are hidden and placed again at the right end. Nothing is made or destroyed
// after Init.

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace rewards {

class PictureBroadcast : public platform::Component {
public:
    static constexpr int kBatch = 5;

    // Set in the template.
    float weight = 0;     // the width of one picture
    float interval = 0;   // the gap between pictures
    float moveSpeed = 0;  // units per second
    std::vector<std::string> sps;
    platform::ui::RectTransform* images = nullptr;

    bool IsInit = false;
    int showCount = 0;
    int recoveryCount = 0;

    void Init();
    void Update() override;

    void ShowNext();
    void RecycleOldest();
    const std::string& NextSprite();

    const std::deque<platform::Handle<platform::ui::RectTransform>>& shownSlots() const { return shown_; }

private:
    std::deque<platform::Handle<platform::ui::RectTransform>> free_;
    std::deque<platform::Handle<platform::ui::RectTransform>> shown_;
    int spriteIndex_ = 0;
};

}  // namespace rewards
