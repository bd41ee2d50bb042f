/*
 * Drives the settings dialog from opening to close. Start looks up the template's children, then
 * pushes the three stored switches through the same handlers that a tap uses, so the local store,
 * the audio player and the haptics agree from the beginning. A switch handler sets the live
 * service and writes the store, while the panel buttons just show or hide their panel. The
 * switches and panels are reached through handles that may be empty, and an absent one is skipped.
 */
#include "game/views/SettingView.h"

#include "framework/data/LocalData.h"
#include "framework/text/AnalyticsEvents.h"
#include "framework/text/SoundNames.h"
#include "framework/ui/CustomToggle.h"
#include "game/core/GameHost.h"
#include "game/views/ViewBinding.h"
#include "platform/media/AudioPlayer.h"
#include "platform/media/Haptics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace game {

using framework::AnalyticsEvents;
using framework::LocalData;
using framework::SoundNames;
using platform::Delegate;
using platform::media::AudioPlayer;

namespace {

void Track(const char* event) { GameHost::Current().Track(event); }

// Sets the switch to the stored value (its handlers run when that changes it), then runs
// its handlers once more with that value.
void Apply(framework::CustomToggle* custom, bool stored) {
    // The wrapper and its inner toggle can each be absent; in either case no handler runs and the
    // stored value is not applied.
    platform::ui::Toggle* toggle = custom ? custom->tg.get() : nullptr;
    if (!toggle) return;
    toggle->SetIsOn(stored);
    // If the template's switch is on and the stored value is true, SetIsOn changes nothing, so
    // this call is what carries the value to the handlers.
    toggle->onValueChanged.Invoke(stored);
}

}  // namespace

void SettingView::Start() {
    BindViews();
    if (auto* p = privatePanel_.get()) p->SetActive(false);
    if (auto* p = userPanel_.get()) p->SetActive(false);
    if (auto* t = music_.get()) t->Init(Delegate<bool>::Bind(this, &SettingView::OnMusicChanged));
    if (auto* t = sound_.get()) t->Init(Delegate<bool>::Bind(this, &SettingView::OnSoundChanged));
    if (auto* t = vibrate_.get()) t->Init(Delegate<bool>::Bind(this, &SettingView::OnVibrateChanged));
    // The handlers must be in place before this, since Apply relies on them to pass the stored
    // values on. They also track, click and write the same value back, so those effects occur on
    // opening too.
    Apply(music_.get(), LocalData::GetMusic());
    Apply(sound_.get(), LocalData::GetSoundEffects());
    Apply(vibrate_.get(), LocalData::GetVibrate());
    Track(AnalyticsEvents::setting_ui_show);
}

// Looks children up by their names in the template, so a rename there needs the same rename here.
// It has to run before the rest of Start, which works on the handles filled here.
void SettingView::BindViews() {
    framework::PrefabBinder* binder = BindViewsOf(*this);
    // Without a binder the handles stay empty; Start then skips the panels and switches but still
    // tracks the show event.
    if (!binder) return;
    using platform::ui::Button;
    binder->SetButton<Button>("Button_Private", Delegate<>::Bind(this, &SettingView::OnPrivateClick));
    binder->SetButton<Button>("Button_User", Delegate<>::Bind(this, &SettingView::OnUserClick));
    binder->SetButton<Button>("Button_Close", Delegate<>::Bind(this, &SettingView::OnCloseClick));
    binder->SetButton<Button>("Button_PrivateClose", Delegate<>::Bind(this, &SettingView::OnPrivateCloseClick));
    binder->SetButton<Button>("Button_UserClose", Delegate<>::Bind(this, &SettingView::OnUserCloseClick));
    privatePanel_ = BoundObject(*binder, "GameObj_Image_Private");
    userPanel_ = BoundObject(*binder, "GameObj_Image_User");
    music_ = binder->GetObj<framework::CustomToggle>("Toggle_Music");
    sound_ = binder->GetObj<framework::CustomToggle>("Toggle_SoundEffect");
    vibrate_ = binder->GetObj<framework::CustomToggle>("Toggle_Vibrate");
    animator_ = binder->GetObj<platform::ui::Animator>("Animator_SettingView");
}

void SettingView::OnMusicChanged(bool on) {
    Track(AnalyticsEvents::setting_music_switch);
    AudioPlayer::Shared().SetMusicOn(on);
    LocalData::SetMusic(on);
    AudioPlayer::Shared().PlaySound(SoundNames::click);
}

void SettingView::OnSoundChanged(bool on) {
    Track(AnalyticsEvents::setting_sound_switch);
    // The setting changes before the click is requested, so the request is made under the new
    // value, not the old one.
    AudioPlayer::Shared().SetSoundOn(on);
    LocalData::SetSoundEffects(on);
    AudioPlayer::Shared().PlaySound(SoundNames::click);
}

void SettingView::OnVibrateChanged(bool on) {
    Track(AnalyticsEvents::setting_vibration_switch);
    // The flag lives in two places, the store for the next opening and Haptics for the running
    // game; both must change together.
    LocalData::SetVibrate(on);
    platform::media::Haptics::Shared().SetActive(on);
    AudioPlayer::Shared().PlaySound(SoundNames::click);
}

void SettingView::OnPrivateClick() {
    Track(AnalyticsEvents::setting_policy_click);
    AudioPlayer::Shared().PlaySound(SoundNames::click);
    // Leaves the terms panel as it is; the two panels open and close independently.
    if (auto* p = privatePanel_.get()) p->SetActive(true);
}

void SettingView::OnPrivateCloseClick() {
    AudioPlayer::Shared().PlaySound(SoundNames::clickClose);
    if (auto* p = privatePanel_.get()) p->SetActive(false);
}

void SettingView::OnUserClick() {
    Track(AnalyticsEvents::setting_terms_click);
    AudioPlayer::Shared().PlaySound(SoundNames::click);
    if (auto* p = userPanel_.get()) p->SetActive(true);
}

void SettingView::OnUserCloseClick() {
    AudioPlayer::Shared().PlaySound(SoundNames::clickClose);
    if (auto* p = userPanel_.get()) p->SetActive(false);
}

void SettingView::OnCloseClick() {
    Track(AnalyticsEvents::setting_ui_close);
    AudioPlayer::Shared().PlaySound(SoundNames::clickClose);
    PlayClose(animator_.get());
}

}  // namespace game
