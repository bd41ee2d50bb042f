// The program itself, headless, against a back-end of our own: one that answers every
// request with hostile text, and a plain one that shows what each run sends.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "sdk/core/QueltSDK.h"
#include "sdk/http/BackendValues.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/DevServerProcess.h"
#include "tests/support/TempDir.h"

namespace {

using app_test::Tail;

// Runs the program on a fresh data folder for a few seconds of real time (the back-end
// answers in real time); its output, with the exit status last.
std::string RunAgainst(const testing_support::DevServerProcess& server, const std::string& arguments = {}) {
    testing_support::TempDir home;
    return app_test::RunHeadless(home.path(), "--step 0 --frames 135 --server " + server.BaseUrl() + " --stat " +
                                                  server.BaseUrl() + " " + arguments);
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

}  // namespace

TEST(HostileBackend, EveryAnswerHostileAndTheProgramPlaysOnInPlainMode) {
    testing_support::DevServerProcess server;
    struct Case {
        const char* name;
        nlohmann::json rule;
    };
    const Case cases[] = {
        {"100000 levels of nesting", {{"form", "raw"}, {"body", Nested(100000)}}},
        {"a success nested 100000 levels",
         {{"form", "raw"}, {"body", R"({"code":0,"msg":"","data":)" + Nested(100000) + "}"}}},
        {"code 2^32", {{"code", 4294967296LL}}},
        {"code -2^32", {{"code", -4294967296LL}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Reset();
        nlohmann::json rule = c.rule;
        rule["path"] = "*";
        server.Script(rule);
        const std::string out = RunAgainst(server, "--seed 7");
        const std::string tail = Tail(out, 3000);
        EXPECT_NE(out.find("ran 135 frames"), std::string::npos) << tail;
        EXPECT_NE(out.find("exit=0"), std::string::npos) << tail;
        // It did meet the hostile answer, and refused it.
        EXPECT_NE(out.find("request /login: the answer"), std::string::npos) << tail;
        // The start-up chain went on with its defaults: no user, plain mode, the game's
        // own start-up callback run.
        EXPECT_NE(out.find(R"("Reward":false)"), std::string::npos) << tail;
        EXPECT_NE(out.find(sdk::QueltSDK::kInitDoneLog), std::string::npos) << tail;
    }
}

TEST(HostileBackend, TwoFreshInstallsSendDifferentDeviceIdsAndRequestRandoms) {
    testing_support::DevServerProcess server;
    std::vector<std::string> deviceIds, randoms;
    for (int run = 0; run < 2; ++run) {
        server.Reset();
        const std::string out = RunAgainst(server);
        ASSERT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
        for (const auto& request : server.Received()) {
            if (request["path"] == sdk::backend::kPathLogin && request["json"].is_object()) {
                deviceIds.push_back(request["json"].value("googleAdvertisingId", ""));
                randoms.push_back(request["json"].value("random", ""));
                break;
            }
        }
    }
    ASSERT_EQ(randoms.size(), 2u);
    EXPECT_TRUE(deviceIds[0].rfind("desktop-", 0) == 0) << deviceIds[0];
    EXPECT_NE(deviceIds[0], deviceIds[1]);
    EXPECT_NE(randoms[0], randoms[1]);
}
