// The local back-end's control API: a scripted rule whose members are of the wrong kind is
// refused at once, naming the member, rather than breaking every answer it would match;
// what it received keeps the client's headers apart from what it knows of the connection.

#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "tests/support/DevServerProcess.h"

namespace devserver_test {
namespace {

using nlohmann::json;

TEST(ScriptRules, ARuleWithAMemberOfTheWrongKindIsRefusedNamingItAndNothingChanges) {
    testing_support::DevServerProcess server;
    struct Case {
        json rule;
        const char* member;
    };
    for (const Case& c : {Case{{{"path", "/afid"}, {"times", "x"}}, "times"}, Case{{{"times", 0}}, "times"},
                          Case{{{"times", 1.5}}, "times"}, Case{{{"reward", "no"}}, "reward"},
                          Case{{{"path", 3}}, "path"}, Case{{{"status", "500"}}, "status"},
                          Case{{{"status", 1000}}, "status"}, Case{{{"delayMs", -1}}, "delayMs"},
                          Case{{{"dropData", 1}}, "dropData"}, Case{{{"form", "xml"}}, "form"},
                          Case{{{"form", "raw"}, {"body", 7}}, "body"}, Case{{{"adStrategy", 1}}, "adStrategy"}}) {
        try {
            server.Script(c.rule);
            ADD_FAILURE() << "accepted " << c.rule.dump();
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("answered 400"), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("\"") + c.member + "\""), std::string::npos) << what;
        }
    }
    // None of them was kept: the services answer as by default.
    httplib::Client client("127.0.0.1", server.Port());
    auto answer = client.Post("/afid", "", "text/plain");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // A rule of the right kinds still goes in, with the members an answer may carry in any kind.
    EXPECT_NO_THROW(server.Script({{"path", "/afid"}, {"times", 2}, {"code", "not a number"}, {"status", 503}}));
}

TEST(ScriptRules, WhatWasReceivedKeepsTheClientsHeadersApartFromTheConnection) {
    testing_support::DevServerProcess server;
    httplib::Client client("127.0.0.1", server.Port());
    ASSERT_TRUE(client.Post("/afid", {{"X-Client", "yes"}}, "", "text/plain"));
    const json received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    bool clientHeader = false;
    for (const auto& pair : received[0]["headers"]) {
        const std::string name = pair[0];
        EXPECT_TRUE(name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            << name;
        clientHeader = clientHeader || (name == "X-Client" && pair[1] == "yes");
    }
    EXPECT_TRUE(clientHeader);
    const json& connection = received[0]["connection"];
    EXPECT_EQ(connection["REMOTE_ADDR"], "127.0.0.1");
    EXPECT_EQ(connection["LOCAL_PORT"], std::to_string(server.Port()));
}

}  // namespace
}  // namespace devserver_test
