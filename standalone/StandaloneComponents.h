#pragma once
// Names the stand-alone utilities' components for templates. Whatever opens a scene that
// holds them calls it first (tests in their fixtures; registering again replaces).
//
// Type names and fields:
//   Demo  buttons {operation: button ref}: each button's click runs that operation of
//         the component (Demo.h lists them)
//   PictureImage  color, raycastTarget: draws the picture a WebImage puts in it
//   WebImage  url (shown from the start), setNativeSize, box [w, h] (the picture is
//             fitted into it), playbackSpeed, ignoreTimeScale, sharedTexture,
//             filterMode ("point" | "bilinear" | "trilinear"), wrapMode ("repeat" |
//             "clamp" | "mirror" | "mirrorOnce")

#include "platform/assets/ComponentRegistry.h"

namespace standalone {

void RegisterStandaloneComponents(
    platform::ComponentRegistry& registry = platform::ComponentRegistry::Global());

}  // namespace standalone
