#pragma once
// The readers of the components that templates name, registered in one place for the app
// and for the template fuzzer, so the fuzzer reads templates as the program does.

namespace platform {
class ComponentRegistry;
}

namespace app {

// Every reader of the game's templates: the toolkit's, the framework's, the game's, the
// reward layer's and the ad layer's.
void RegisterTemplateComponents(platform::ComponentRegistry& registry);

// The stand-alone tools' readers (the SDK test screen, web pictures). Their components log
// in and download as they start, so only the running program registers them.
void RegisterToolComponents(platform::ComponentRegistry& registry);

}  // namespace app
