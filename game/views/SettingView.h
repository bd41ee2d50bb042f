#pragma once
// The settings dialog: music, sound and vibration switches kept in the local store, the
// privacy policy and terms panels, and a close that plays the closing animation.

#include "framework/ui/QvView.h"

namespace framework {
class CustomToggle;
}
namespace platform::ui {
class Animator;
}

namespace game {

class SettingView : public framework::QvView<SettingView> {
public:
    void Start() override;

    void BindViews();
    void OnMusicChanged(bool on);
    void OnSoundChanged(bool on);
    void OnVibrateChanged(bool on);
    void OnPrivateClick();
    void OnPrivateCloseClick();
    void OnUserClick();
    void OnUserCloseClick();
    void OnCloseClick();

    framework::CustomToggle* musicToggle() const { return music_.get(); }
    framework::CustomToggle* soundToggle() const { return sound_.get(); }
    framework::CustomToggle* vibrateToggle() const { return vibrate_.get(); }
    platform::GameObject* privatePanel() const { return privatePanel_.get(); }
    platform::GameObject* userPanel() const { return userPanel_.get(); }

private:
    platform::Handle<framework::CustomToggle> music_, sound_, vibrate_;
    platform::Handle<platform::GameObject> privatePanel_, userPanel_;
    platform::Handle<platform::ui::Animator> animator_;
};

}  // namespace game
