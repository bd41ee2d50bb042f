#pragma once
// A throwaway certificate authority and a server certificate it signed for 127.0.0.1
// and localhost, made with the openssl command line in a folder of the caller's.

#include <filesystem>

namespace testing_support {

class TestCa {
public:
    // Throws std::runtime_error when openssl fails.
    explicit TestCa(const std::filesystem::path& folder);

    std::filesystem::path caCert;      // PEM, the file a client trusts
    std::filesystem::path serverCert;  // PEM, signed by caCert
    std::filesystem::path serverKey;   // PEM, unencrypted
};

}  // namespace testing_support
