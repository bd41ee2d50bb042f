// The game's executable: a window by default, or headless with a fixed frame step.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/GameApp.h"
#include "platform/core/AssetDirectory.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "platform/services/InstanceLock.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (!options.Parse(argc, argv)) {
        std::fputs(app::AppOptions::Usage(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(app::AppOptions::Usage(), stdout);
        return 0;
    }

    const auto self = platform::AssetDirectory::Executable(argv[0]);
    const auto assets = platform::AssetDirectory::Locate(self, TT_SHARE_NAME);
    if (!assets) {
        platform::Log::Error("tiletray: no assets in " + (self.parent_path() / ".." / "share" / TT_SHARE_NAME).lexically_normal().string() +
                             " and " + platform::AssetDirectory::kVariable + " names no folder");
        return 1;
    }
    platform::AssetDirectory::Set(*assets);
    platform::Log::Info("assets from " + assets->string());

    // One copy per data folder: a second one would share the store and the offline files
    // with the first; it says so and leaves every file as it is.
    platform::Files::SetDataFolderName(app::GameApp::kDataFolder);
    const auto data = platform::Files::DataDirectory();
    platform::InstanceLock instance(data / app::GameApp::kInstanceLockFile);
    if (instance.outcome() == platform::InstanceLock::Outcome::HeldByOther) {
        platform::Log::Error("tiletray: the game is already running on the data folder " + data.string() +
                             "; this copy exits");
        return 1;
    }

    auto start = std::chrono::steady_clock::now();
    app::GameApp game(options);
    if (!game.Start()) return 1;
    int status = game.Run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto frames = game.engine().time().frameCount;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    platform::Log::Info("ran " + std::to_string(frames) + " frames in " + std::to_string(seconds) + " s, peak memory " +
                        std::to_string(usage.ru_maxrss) + " KiB");
    // Nobody sees a headless run: its last line says where it got to.
    if (options.headless) std::printf("%s\n", game.ReachedLine().c_str());
    return status;
}
