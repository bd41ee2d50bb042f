#pragma once
// The SDK's build configuration: back-end addresses, keys, ad unit ids and switches.
// It is a JSON asset packed with the app (the resource "QueltConfig", config/QueltConfig.json
// in the asset folder), read once on first use through AssetUtils; everything else reads
// it through the static accessors.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

class QueltConfig {
public:
    // The asset's fields, under these names in the JSON file.
    std::string serverUrl;
    std::string statUrl;
    std::string appKey;
    std::string appSecret;
    std::string fyrAppId;
    std::string afDevKey;
    std::string iosAppId;
    std::string oneLinkID;
    std::string nmKey;
    bool useLocalValueConfig = false;
    bool forceLocalValueConfig = false;
    std::string localValueConfig;
    std::string maxAppKey;  // Base64 of the envelope cipher keyed from serverUrl
    std::string insUnitId;
    std::string videoUnitId;
    std::string bannerUnitId;
    std::string openUnitId;
    bool debug = true;
    bool printLog = true;

    static constexpr const char* sdk_Version_Name = "1.0.0";
    static constexpr const char* sdk_Version_Code = "1";
    // What stands in the text form in place of a secret.
    static constexpr const char* kSecretMask = "******";

    // The loaded asset; when it cannot be loaded the next read tries again and the
    // readers below answer with the defaults of an empty asset.
    static std::shared_ptr<const QueltConfig> Instance();
    // Replaces the asset; none makes the next read load the packed one again.
    static void SetInstance(std::shared_ptr<const QueltConfig> config);
    // Reads an asset; none (and an error log) when the file is missing or not a JSON
    // object. A field of the wrong type is logged and keeps its default.
    static std::optional<QueltConfig> Load(const std::filesystem::path& path);
    static std::optional<QueltConfig> Parse(std::string_view json, std::string_view origin = "QueltConfig");

    static std::string AppKey();
    static std::string AppSecret();
    static std::string FyrAppId();
    static std::string AfDevKey();
    static std::string IOSAppId();
    static std::string OneLinkID();
    static std::string NetMarvelKey();
    static std::string VideoUnitId();
    static std::string InsUnitId();
    static std::string BannerUnitId();
    static std::string OpenUnitId();
    static bool IsDebug();
    static bool IsPrintLog();
    static bool UseLocalValueConfig();
    static bool ForceLocalValueConfig();
    static std::string LocalValueConfig();
    // The addresses with the scheme the debug switch picks.
    static std::string ServerUrl();
    static std::string StatUrl();
    // The MAX key decrypted; the stored text itself when it does not decrypt.
    static std::string MaxAppKey();
    static std::string SDKVersionName() { return sdk_Version_Name; }
    static std::string SDKVersionCode() { return sdk_Version_Code; }

    // The text form logged at start-up; secrets are masked.
    std::string ToString() const;
    std::string ServerUrlOf() const { return WithScheme(serverUrl, debug); }
    std::string StatUrlOf() const { return WithScheme(statUrl, debug); }

    // The scheme rule: "http://" under debug, "https://" otherwise, in place of the
    // stored scheme; a value starting with "http" but with neither scheme is kept.
    static std::string WithScheme(std::string_view stored, bool debug);
    // True for a plain-http address whose host is not this machine.
    static bool IsPlainHttpToRemote(std::string_view url);
};

}  // namespace sdk
