#pragma once
// Stand-in for the phone's Java device library: exactly the calls the SDK's device
// information makes. The desktop implementation answers like a plain desktop machine;
// tests install a fake of their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class JavaDeviceBridge {
public:
    virtual ~JavaDeviceBridge() = default;

    // Asks for the device's unique id. The Java side answers later, once, through the
    // answer handler installed with SetUniqueIdHandler (on the main thread).
    virtual void RequestUniqueId() = 0;
    void SetUniqueIdHandler(std::function<void(const std::string&)> handler) {
        uniqueIdHandler_ = std::move(handler);
    }

    virtual std::string AndroidId() = 0;
    virtual std::string Country() = 0;
    virtual std::string NetworkType() = 0;
    virtual std::string PhoneScreen() = 0;
    virtual std::string Operator() = 0;
    virtual std::string OsVersionCode() = 0;
    virtual std::string OsVersionName() = 0;
    virtual std::string Mac() = 0;
    virtual std::string UserAgent() = 0;
    virtual std::string VersionCode() = 0;
    // The device locale's language code ("pt" on a Brazilian phone), the device's model
    // and its maker.
    virtual std::string LocaleLanguage() = 0;
    virtual std::string DeviceModel() = 0;
    virtual std::string Brand() = 0;

    virtual bool IsIpad() = 0;
    virtual bool IsVpn() = 0;
    virtual bool IsRoot() = 0;
    virtual bool IsNetAgency() = 0;
    virtual bool IsEmulator() = 0;
    // May throw (the Java side failed); the caller logs and answers false.
    virtual bool IsAppInstalled(const std::string& packageName) = 0;

    virtual void ShowToast(const std::string& text, float seconds) = 0;
    // The mail request: recipient, subject, body and attachment addresses. May throw.
    virtual void SendMail(const std::string& to, const std::string& subject, const std::string& body,
                          const std::vector<std::string>& attachments) = 0;
    // Opens the store page at the address.
    virtual void OpenStorePage(const std::string& address) = 0;

    // The bridge in use: the desktop one unless a test installed another.
    static JavaDeviceBridge& Current();
    static void Install(std::unique_ptr<JavaDeviceBridge> bridge);

protected:
    void AnswerUniqueId(const std::string& id) {
        if (uniqueIdHandler_) uniqueIdHandler_(id);
    }

private:
    std::function<void(const std::string&)> uniqueIdHandler_;
};

// A desktop machine: the language of its locale, its system and processor as model and
// maker, fixed facts otherwise, no toasts, mail or store. Its unique id is made once per
// bridge from the system's entropy and answered at once; the SDK stores it, so an
// installation keeps its id and two installations get two.
class DesktopDeviceBridge : public JavaDeviceBridge {
public:
    static constexpr const char* kIdPrefix = "desktop-";
    static constexpr const char* kDefaultLanguage = "en";

    void RequestUniqueId() override;
    std::string LocaleLanguage() override;
    std::string DeviceModel() override;
    std::string Brand() override;
    // The language code of a locale name as LC_ALL or LANG give it ("pt_BR.UTF-8" gives
    // "pt"); the default for an empty, "C" or "POSIX" locale or one that is not a code.
    static std::string LanguageOfLocale(const std::string& locale);
    std::string AndroidId() override { return "desktop"; }
    std::string Country() override { return "US"; }
    std::string NetworkType() override { return "wifi"; }
    std::string PhoneScreen() override { return "1280*720"; }
    std::string Operator() override { return ""; }
    std::string OsVersionCode() override { return "0"; }
    std::string OsVersionName() override { return "Linux"; }
    std::string Mac() override { return "02:00:00:00:00:00"; }
    std::string UserAgent() override { return "TileTray/desktop"; }
    std::string VersionCode() override { return "1"; }
    bool IsIpad() override { return false; }
    bool IsVpn() override { return false; }
    bool IsRoot() override { return false; }
    bool IsNetAgency() override { return false; }
    bool IsEmulator() override { return false; }
    bool IsAppInstalled(const std::string&) override { return false; }
    void ShowToast(const std::string&, float) override {}
    void SendMail(const std::string&, const std::string&, const std::string&,
                  const std::vector<std::string>&) override {}
    void OpenStorePage(const std::string&) override {}

private:
    std::string uniqueId_;
};

}  // namespace platform
