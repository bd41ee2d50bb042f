#pragma once
// Vibration feedback. Phones have it; the desktop does not, so its form does
// nothing and reports no support. The active switch is the player's setting.

#include <memory>
#include <string_view>

namespace platform::media {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool IsSupported() const = 0;
    // Plays the pattern when active and supported.
    virtual void Play(HapticType type) = 0;

    // The process's haptics, used from the main thread: the desktop's until the app
    // installs another. Returns the one it replaces.
    static Haptics& Shared();
    static std::unique_ptr<Haptics> InstallShared(std::unique_ptr<Haptics> haptics);

    void SetActive(bool active) { active_ = active; }
    bool Active() const { return active_; }
    void SetDebug(bool debug) { debug_ = debug; }
    bool Debug() const { return debug_; }

private:
    bool active_ = true;
    bool debug_ = false;
};

class DesktopHaptics final : public Haptics {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticType) override {}
};

}  // namespace platform::media
