#pragma once
// Where the app runs: a phone build (Android, iPhone) or the engine's editor. The desktop
// build is the Android app: its platform header, statistics records, device information,
// attribution start and ad networks say so. This one setting selects the platform for the
// SDK and the ad layer alike; tests may play another.

namespace sdk {

enum class DeviceOs { Android, IPhone, Editor };

class DevicePlatform {
public:
    static DeviceOs Current();
    static void Set(DeviceOs os);
    static bool IsAndroid() { return Current() == DeviceOs::Android; }
    static bool IsIPhone() { return Current() == DeviceOs::IPhone; }
    static bool IsEditor() { return Current() == DeviceOs::Editor; }
};

}  // namespace sdk
