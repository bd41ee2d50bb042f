#pragma once
// The envelope cipher every back-end service speaks, keyed by its own address.

#include <string>

namespace sdk {

class iHttp {
public:
    virtual ~iHttp() = default;
    virtual std::string Encrypt(const std::string& text) = 0;
    virtual std::string Decrypt(const std::string& text) = 0;
};

}  // namespace sdk
