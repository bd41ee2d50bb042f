#pragma once
// Names the game's screens and its start-up component ("Main") for templates. Call once at start-up (and in test
// fixtures), after the user interface's and the framework's registrations.
//
//   LoadingView, MainView, GameView, WelcomeView, SettingView, LoseView,
//   NormalWinView, RateUsView      m_cache (children bound by their PrefabBinder)
//   ToastView                      toast, contentText, canvasGroup (refs), m_cache
//   TopToastView                   toast, Button_Click, Text_Title, Text_Tips, canvasGroup (refs), m_cache
//   CutScenesView                  images1, images2 (refs), tex (a sprite name), m_cache

#include "platform/assets/ComponentRegistry.h"

namespace game {

void RegisterScreenComponents(platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace game
