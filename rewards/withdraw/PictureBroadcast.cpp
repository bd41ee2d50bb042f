#include "rewards/withdraw/PictureBroadcast.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace rewards {

using platform::ui::RectTransform;

void PictureBroadcast::Init() {
    free_.clear();
    shown_.clear();
    if (!images) {
        platform::Log::Error("PictureBroadcast " + gameObject().name() + " has no strip");
        return;
    }
    for (platform::ui::Image* image : images->gameObject().GetComponentsInChildren<platform::ui::Image>(true)) {
        free_.push_back(&image->rectTransform());
        image->gameObject().SetActive(false);
    }
    if (free_.size() < static_cast<std::size_t>(kBatch) || sps.empty())
        platform::Log::Error("PictureBroadcast " + gameObject().name() + " needs five slots and a picture");
    for (int i = 0; i < kBatch; ++i) ShowNext();
    IsInit = true;
}

void PictureBroadcast::Update() {
    if (!IsInit || !images) return;
    platform::Vector3 p = images->localPosition();
    p.x -= moveSpeed * static_cast<float>(engine().time().deltaTime);
    images->SetLocalPosition(p);
    if (p.x < -(weight + interval) * static_cast<float>(recoveryCount)) {
        recoveryCount += 1;
        ShowNext();
    }
}

void PictureBroadcast::ShowNext() {
    if (free_.empty()) RecycleOldest();
    while (!free_.empty() && !free_.front()) free_.pop_front();
    if (free_.empty()) return;
    RectTransform* slot = free_.front().get();
    free_.pop_front();
    if (auto* image = slot->GetComponent<platform::ui::Image>()) image->SetSprite(NextSprite());
    slot->gameObject().SetActive(true);
    slot->SetAnchoredPosition({(weight + interval) * static_cast<float>(showCount), 0});
    showCount += 1;
    shown_.push_back(slot);
}

void PictureBroadcast::RecycleOldest() {
    for (int i = 0; i < kBatch && !shown_.empty(); ++i) {
        auto slot = shown_.front();
        shown_.pop_front();
        if (RectTransform* r = slot.get()) r->gameObject().SetActive(false);
        free_.push_back(slot);
    }
}

const std::string& PictureBroadcast::NextSprite() {
    static const std::string none;
    if (sps.empty()) return none;
    spriteIndex_ += 1;
    if (spriteIndex_ >= static_cast<int>(sps.size())) spriteIndex_ = 0;
    return sps[static_cast<std::size_t>(spriteIndex_)];
}

}  // namespace rewards
