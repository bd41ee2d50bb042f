#pragma once
// The caller's side of one load. Copies share the load. A load is Pending until
// it completes (Succeeded or Failed); Release gives the asset back to the store,
// after which the handle serves nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Routine.h"

namespace platform {

enum class AssetStatus { None, Pending, Succeeded, Failed };

class AssetStore;

namespace asset_detail {
struct LoadState {
    std::string address;
    AssetStatus status = AssetStatus::Pending;
    std::string error;
    std::vector<std::shared_ptr<Asset>> assets;  // one, or every asset of a label
    std::vector<std::function<void()>> onCompleted;
    std::function<void(const std::shared_ptr<Asset>&)> onEach;  // label loads: each asset as it arrives
    bool released = false;
    bool labelLoad = false;
    const std::type_info* type = nullptr;
    AssetStore* store = nullptr;
    std::weak_ptr<bool> storeAlive;
};
void Finish(const std::shared_ptr<LoadState>& state);
void Release(const std::shared_ptr<LoadState>& state);
}  // namespace asset_detail

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<asset_detail::LoadState> s) : state_(std::move(s)) {}

    AssetStatus status() const { return state_ ? state_->status : AssetStatus::None; }
    bool IsDone() const { return status() == AssetStatus::Succeeded || status() == AssetStatus::Failed; }
    bool IsValid() const { return state_ && !state_->released; }
    const std::string& error() const {
        static const std::string none;
        return state_ ? state_->error : none;
    }
    const std::string& address() const {
        static const std::string none;
        return state_ ? state_->address : none;
    }

    // The asset; none while pending, after a failure and after Release.
    T* Result() const {
        if (!state_ || state_->released || state_->status != AssetStatus::Succeeded || state_->assets.empty())
            return nullptr;
        return dynamic_cast<T*>(state_->assets.front().get());
    }
    // Every asset of a label load (as for Result, empty when not served).
    std::vector<T*> Results() const {
        std::vector<T*> out;
        if (!state_ || state_->released || state_->status != AssetStatus::Succeeded) return out;
        for (auto& a : state_->assets)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }
    // Keeps the asset alive for whoever holds the pointer, even past Release.
    std::shared_ptr<T> Share() const {
        if (!Result()) return nullptr;
        return std::dynamic_pointer_cast<T>(state_->assets.front());
    }

    // Runs `f` with this handle when the load completes (at once if it has).
    void Completed(std::function<void(const AssetHandle&)> f) const {
        if (!state_ || !f) return;
        AssetHandle self = *this;
        if (IsDone()) {
            f(self);
            return;
        }
        state_->onCompleted.push_back([self, f] { f(self); });
    }
    // Finishes the load now (blocking) and gives its result.
    T* WaitForCompletion() const {
        if (state_ && state_->status == AssetStatus::Pending) asset_detail::Finish(state_);
        return Result();
    }
    // A routine's wait for the load.
    WaitUntil Wait() const {
        return WaitUntil([s = state_] { return !s || s->status != AssetStatus::Pending; });
    }
    void Release() const {
        if (state_) asset_detail::Release(state_);
    }

    bool operator==(const AssetHandle& o) const { return state_ == o.state_; }
    const std::shared_ptr<asset_detail::LoadState>& state() const { return state_; }

private:
    std::shared_ptr<asset_detail::LoadState> state_;
};

}  // namespace platform
