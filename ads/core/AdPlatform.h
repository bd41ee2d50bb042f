#pragma once
// Where the ad layer runs, as the SDK's platform setting says (sdk/device/DevicePlatform.h).
// On a device the vendor SDKs (here their stand-ins) serve the ads; in the editor no SDK
// starts and shows answer at once (a reward video rewards, an interstitial reports closed).

#include "sdk/device/DevicePlatform.h"

namespace ads {

using AdHost = sdk::DeviceOs;

class AdPlatform {
public:
    static AdHost Host() { return sdk::DevicePlatform::Current(); }
    static void SetHost(AdHost host) { sdk::DevicePlatform::Set(host); }
    static bool IsDevice() { return Host() != AdHost::Editor; }
    static bool IsAndroid() { return Host() == AdHost::Android; }
    static bool IsEditor() { return Host() == AdHost::Editor; }
};

}  // namespace ads
