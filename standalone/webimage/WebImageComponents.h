#pragma once
// Names the web image loader's components for templates. Whatever opens a scene that
// holds them calls it first (the app, tests in their fixtures; registering again replaces).
//
// Type names and fields:
//   PictureImage  color, raycastTarget: draws the picture a WebImage puts in it
//   WebImage  url (shown from the start), setNativeSize, box [w, h] (the picture is
//             fitted into it), playbackSpeed, ignoreTimeScale, sharedTexture,
//             filterMode ("point" | "bilinear" | "trilinear"), wrapMode ("repeat" |
//             "clamp" | "mirror" | "mirrorOnce")

#include "platform/assets/ComponentRegistry.h"

namespace standalone {

void RegisterWebImageComponents(
    platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace standalone
