#pragma once
// What every back-end request carries: a random number, the marker and the operation.

#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

struct BaseRequestBean {
    BaseRequestBean();
    std::string random;  // 0..999998 in decimal, drawn at construction
    std::string new_;    // "new" on the wire
    std::string method;
};

// Writes the three members first; records that derive add their own after them.
void WriteBase(nlohmann::ordered_json& j, const BaseRequestBean& bean);

// A random integer 0..999998 as decimal text.
std::string RandomRequestNumber();

}  // namespace sdk
