/*
 * Holds the one bridge in use and answers device questions from what a desktop system offers:
 * uname for model and brand, environment variables for language and random bits for the id.
 * Current() creates the desktop bridge on first need, unless Install() has already supplied
 * another.
 */
#include "platform/vendors/JavaDeviceBridge.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace platform {
namespace {
std::unique_ptr<JavaDeviceBridge>& Installed() {
    static std::unique_ptr<JavaDeviceBridge> bridge;
    return bridge;
}

// The system's name and processor; "Linux" alone when uname fails.
struct utsname System() {
    struct utsname name {};
    if (uname(&name) != 0) {
        std::snprintf(name.sysname, sizeof name.sysname, "Linux");
        name.machine[0] = '\0';
    }
    return name;
}
}  // namespace

JavaDeviceBridge& JavaDeviceBridge::Current() {
    auto& bridge = Installed();
    if (!bridge) bridge = std::make_unique<DesktopDeviceBridge>();
    return *bridge;
}

// Destroys the former bridge, so references from Current() must not be kept across this call.
// Installing null brings back a new desktop bridge at the next Current().
void JavaDeviceBridge::Install(std::unique_ptr<JavaDeviceBridge> bridge) { Installed() = std::move(bridge); }

void DesktopDeviceBridge::RequestUniqueId() {
    if (uniqueId_.empty()) {
        // The system's entropy, not the game's seeded random source: two installations
        // started with one seed must not share an id.
        std::random_device entropy;
        char text[48];
        // Eight prefix characters, 32 hex digits and the terminator take 41 of the 48 bytes.
        std::snprintf(text, sizeof text, "%s%08x%08x%08x%08x", kIdPrefix, entropy(), entropy(), entropy(), entropy());
        uniqueId_ = text;
    }
    // Runs the handler before RequestUniqueId returns, so it must be set beforehand.
    AnswerUniqueId(uniqueId_);
}

std::string DesktopDeviceBridge::LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" stops at the dot with one letter, so it gets the default too.
    const bool isCode = code.size() == 2 || code.size() == 3;
    if (!isCode || locale == "C" || locale == "POSIX") return kDefaultLanguage;
    return code;
}

std::string DesktopDeviceBridge::LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides: LC_ALL "C" gives the default even when LANG is
        // "pt_BR".
        if (value && *value) return LanguageOfLocale(value);
    }
    return kDefaultLanguage;
}

std::string DesktopDeviceBridge::DeviceModel() {
    const auto name = System();
    std::string model = name.sysname;
    if (name.machine[0]) model += std::string(" ") + name.machine;
    return model;
}

std::string DesktopDeviceBridge::Brand() { return System().sysname; }

}  // namespace platform
