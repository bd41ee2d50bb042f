#pragma once
// Where the ad layer runs. On a device the vendor SDKs (here their stand-ins) serve the
// ads; in the editor no SDK starts and shows answer at once (a reward video rewards, an
// interstitial reports closed). This build is the Android one unless a test says otherwise.

namespace ads {

enum class AdHost { Android, IPhone, Editor };

class AdPlatform {
public:
    static AdHost Host();
    static void SetHost(AdHost host);
    static bool IsDevice() { return Host() != AdHost::Editor; }
    static bool IsAndroid() { return Host() == AdHost::Android; }
    static bool IsEditor() { return Host() == AdHost::Editor; }
};

}  // namespace ads
