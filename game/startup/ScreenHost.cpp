/*
 * Forwards toasts to ToastView and haptics to the shared Haptics object, keeping no state of its
 * own.
 */
#include "game/startup/ScreenHost.h"

#include "game/views/ToastView.h"
#include "platform/media/Haptics.h"

namespace game {

void ScreenHost::ShowToast(const std::string& text, float seconds) { ToastView::Show(text, seconds); }

void ScreenHost::PlayHaptic(platform::media::HapticType type) { platform::media::Haptics::Shared().Play(type); }

}  // namespace game
