#pragma once
// Which phone build this is. The desktop build is the Android app: its platform header,
// statistics records, device information and strategy request say so. Tests may play
// another platform.

namespace sdk {

enum class DeviceOs { Android, IPhone, Editor };

class DevicePlatform {
public:
    static DeviceOs Current();
    static void Set(DeviceOs os);
    static bool IsAndroid() { return Current() == DeviceOs::Android; }
    static bool IsIPhone() { return Current() == DeviceOs::IPhone; }
};

}  // namespace sdk
