#pragma once
// An audio player that plays nothing and keeps every request, for tests and
// headless runs.

#include <vector>

#include "platform/media/AudioPlayer.h"

namespace platform::media {

class NullAudioPlayer final : public AudioPlayer {
public:
    struct Request {
        ClipKind kind;
        std::string name;
        bool audible;  // the switch of its kind was on
        friend bool operator==(const Request&, const Request&) = default;
    };

    NullAudioPlayer() = default;

    const std::vector<Request>& Requests() const { return requests_; }
    // The names of the sounds that would have been heard, in order.
    std::vector<std::string> SoundsHeard() const;
    // How many times music output was started (a restart counts again).
    int MusicStarts() const { return musicStarts_; }
    void Clear() { requests_.clear(); }

protected:
    void ClipAdded(const std::string&, const Clip&) override {}
    void StartMusic(const std::string&, bool) override { ++musicStarts_; }
    void HaltMusic() override {}
    void StartSound(const std::string&) override {}
    void Requested(ClipKind kind, const std::string& name, bool audible) override {
        requests_.push_back({kind, name, audible});
    }

private:
    std::vector<Request> requests_;
    int musicStarts_ = 0;
};

}  // namespace platform::media
