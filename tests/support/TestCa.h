#pragma once
// A throwaway certificate authority and a server certificate it signed for 127.0.0.1
// and localhost, made with the openssl command line in a folder of the caller's (made
// when it is not there); it signs certificates for other hosts on request.

#include <filesystem>
#include <string>

namespace testing_support {

class TestCa {
public:
    // Throws std::runtime_error when openssl fails.
    explicit TestCa(const std::filesystem::path& folder);

    struct Issued {
        std::filesystem::path cert;  // PEM, signed by caCert
        std::filesystem::path key;   // PEM, unencrypted
    };
    // A server certificate named `name` in the folder, for the hosts of `subjectAltName`
    // ("DNS:other.example").
    Issued Issue(const std::string& name, const std::string& subjectAltName) const;

    std::filesystem::path caCert;  // PEM, the file a client trusts
    Issued server;                 // for 127.0.0.1 and localhost

private:
    std::filesystem::path folder_;
    std::filesystem::path caKey_;
};

}  // namespace testing_support
