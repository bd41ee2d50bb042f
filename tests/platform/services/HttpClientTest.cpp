/*
 * Runs the HTTP client against real servers on loopback and checks what each request reports back.
 * A LocalServer answers on its own thread, while the test thread sends requests and polls the
 * client, which is where completions run. Record() turns an Outcome into such a completion and
 * counts the calls, so a request that completes twice is noticed. HeldAnswer keeps a response back
 * until the test releases it, which gives the timeout and ordering tests a fixed point to work
 * from. Data shared with the server thread is atomic or guarded by a mutex.
 */
#include "platform/services/HttpClient.h"

#include <httplib.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "tests/support/HttpPump.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestCa.h"

using namespace platform;
using testing_support::ClosedPort;
using testing_support::PumpUntil;

namespace {

// An in-process server on a free loopback port, run on its own thread.
template <class Server>
class LocalServer {
public:
    // Passes the arguments on to the server, as the plain one is built without any and the HTTPS
    // one needs its certificate and key paths.
    template <class... Args>
    explicit LocalServer(Args&&... args) : server(std::forward<Args>(args)...) {}
    // Routes are registered before this call, since the server thread starts using them from here
    // on. The port is known when it returns, so a test can build its URL at once.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        // Connections wait in the bound socket's backlog until the loop accepts them.
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LocalServer() {
        // Stopping ends the listen loop, and the join then waits for the thread to leave it. A
        // server that was not started has no thread to join.
        server.stop();
        if (thread.joinable()) thread.join();
    }
    Server server;
    int port = 0;
    std::thread thread;
};

// An HTTPS server with the certificate given, answering "secure" at /hello.
class SecureHello : public LocalServer<httplib::SSLServer> {
public:
    explicit SecureHello(const testing_support::TestCa::Issued& certificate)
        : LocalServer(certificate.cert.c_str(), certificate.key.c_str()) {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure", "text/plain");
        });
        // Comes after the route, so the first connection already finds it.
        Start();
    }
};

// A handler that holds its answer until the test lets it go (or 30 s pass).
class HeldAnswer {
public:
    ~HeldAnswer() { Release(); }
    void Serve(httplib::Response& res) {
        // Set before waiting, so once Entered() is true the request has reached the server while
        // its answer is still held back.
        entered_ = true;
        std::unique_lock lock(mutex_);
        // The condition is checked before the first wait as well, so a release that came earlier
        // is not missed, and a spurious wake-up goes back to waiting.
        wake_.wait_for(lock, std::chrono::seconds(30), [&] { return released_; });
        res.set_content("late", "text/plain");
    }
    bool Entered() const { return entered_; }
    void Release() {
        {
            // The flag changes under the lock, so the change cannot fall between the handler's
            // check and its wait. The lock is gone before the notify, so a woken handler does not
            // block on it.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    // Atomic because the test thread reads it without taking the mutex.
    std::atomic<bool> entered_{false};
};

// The count shows a missing or repeated completion, and the thread id shows where the completion
// ran.
struct Outcome {
    int calls = 0;
    HttpResponse response;
    std::thread::id thread;
};

// The completion keeps a reference, so the outcome must stay in place until the request has
// completed or been cancelled.
HttpClient::Completion Record(Outcome& outcome) {
    return [&outcome](const HttpResponse& response) {
        ++outcome.calls;
        outcome.response = response;
        outcome.thread = std::this_thread::get_id();
    };
}

}  // namespace

TEST(HttpClient, SendsMethodHeadersInOrderAndBodyAndCompletesOnThePollingThread) {
    LocalServer<httplib::Server> local;
    // The handler fills these variables on a server thread, and the test reads them on its own.
    std::mutex mutex;
    httplib::Headers seenHeaders;
    std::string seenBody, seenMethod;
    local.server.Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        seenHeaders = req.headers;
        seenBody = req.body;
        seenMethod = req.method;
        res.status = 201;
        res.set_content("answer", "text/plain");
    });
    local.Start();

    HttpClient client;
    std::string raw;
    // The block is a view, so its text is copied into a string that outlives the callback.
    client.SetSentHeadersObserver([&](const std::string&, std::string_view block) { raw = block; });
    Outcome outcome;
    HttpRequest request;
    request.method = "POST";
    request.url = "http://127.0.0.1:" + std::to_string(local.port) + "/echo";
    // The names are deliberately out of alphabetical order, so a client that sorted its headers
    // would fail the comparison below.
    request.headers = {{"Zeta", "1"}, {"Empty", ""}, {"Alpha", "two words"}};
    request.body = "payload";
    client.Send(request, Record(outcome));
    EXPECT_EQ(outcome.calls, 0);  // nothing completes outside Poll
    ASSERT_TRUE(PumpUntil(client, [&] { return outcome.calls > 0; }));

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(outcome.response.result, HttpResult::Ok);
    EXPECT_EQ(outcome.response.status, 201);
    EXPECT_EQ(outcome.response.body, "answer");
    EXPECT_EQ(client.InFlight(), 0u);

    std::lock_guard lock(mutex);
    EXPECT_EQ(seenMethod, "POST");
    EXPECT_EQ(seenBody, "payload");
    // The server library drops empty header values on parsing; the wire block shows them.
    EXPECT_EQ(seenHeaders.find("Alpha")->second, "two words");
    const auto zeta = raw.find("Zeta: 1\r\n");
    // A header without a value is still sent, as its name and a colon directly followed by the
    // line end.
    const auto empty = raw.find("Empty:\r\n");
    const auto alpha = raw.find("Alpha: two words\r\n");
    ASSERT_NE(zeta, std::string::npos) << raw;
    ASSERT_NE(empty, std::string::npos) << raw;
    ASSERT_NE(alpha, std::string::npos) << raw;
    // Offsets in the sent block prove the order; the server's parsed header map does not keep it.
    EXPECT_LT(zeta, empty);
    EXPECT_LT(empty, alpha);
}

TEST(HttpClient, AHeaderWithALineBreakOrNulIsRefusedBeforeAnythingIsSent) {
    LocalServer<httplib::Server> local;
    // Counts the requests that get through to the handler, which runs on a server thread.
    std::atomic<int> arrived{0};
    local.server.Get("/any", [&](const httplib::Request&, httplib::Response& res) {
        ++arrived;
        res.set_content("ok", "text/plain");
    });
    local.Start();
    const std::string url = "http://127.0.0.1:" + std::to_string(local.port) + "/any";
    // The NUL case gives its length of 5, since the text would otherwise end at the NUL and the
    // header would be a valid one.
    struct Case {
        const char* what;
        HttpHeader header;
    } cases[] = {{"CR LF in a value", {"accesstoken", "zz9\r\nX-Injected: yes"}},
                 {"LF alone", {"Channel", "a\nX-Injected: yes"}},
                 {"CR alone", {"Channel", "a\rb"}},
                 {"NUL in a value", {"accesstoken", std::string("zz9\0X", 5)}},
                 {"line break in a name", {"X-A\r\nX-Injected", "yes"}},
                 {"empty name", {"", "yes"}}};
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        LogCapture log;
        Outcome outcome;
        // The bad header comes second, after a valid one, so checking just the first would not be
        // enough.
        client.Send({"GET", url, {{"Accept", "*/*"}, c.header}}, Record(outcome));
        ASSERT_TRUE(PumpUntil(client, [&] { return outcome.calls > 0; }));
        EXPECT_EQ(outcome.response.result, HttpResult::Failed);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << outcome.response.error;
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.text.find("zz9"), std::string::npos) << line.text;  // values stay out of the log
            // The explicit length of 3 puts the NUL into the set of characters searched for; the
            // raw bytes must not reach the log, where a line break could pass for a new entry.
            EXPECT_EQ(line.text.find_first_of(std::string_view("\r\n\0", 3)), std::string::npos) << line.text;
        }
    }
    EXPECT_EQ(arrived.load(), 0);
    // A tab and other text stay sendable.
    Outcome fine;
    client.Send({"GET", url, {{"X-Note", "a\tb c"}}}, Record(fine));
    ASSERT_TRUE(PumpUntil(client, [&] { return fine.calls > 0; }));
    EXPECT_EQ(fine.response.result, HttpResult::Ok) << fine.response.error;
    // Also shows that the server was reachable and the counter works, so the zero above means the
    // requests were really held back.
    EXPECT_EQ(arrived.load(), 1);
}

TEST(HttpClient, ReportsHttpErrorStatusesAndRefusedConnections) {
    LocalServer<httplib::Server> local;
    local.server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("broken", "text/plain");
    });
    local.Start();

    HttpClient client;
    Outcome failed, refused;
    client.Send({"GET", "http://127.0.0.1:" + std::to_string(local.port) + "/fail"},
                Record(failed));
    client.Send({"GET", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"},
                Record(refused));
    // Both requests are in flight together, and the failure of one leaves the other's answer
    // intact.
    ASSERT_TRUE(PumpUntil(client, [&] { return failed.calls && refused.calls; }));

    // Ok means that an HTTP answer arrived, whatever its status; callers must look at the status
    // to tell a 500 from a success.
    EXPECT_EQ(failed.response.result, HttpResult::Ok);
    EXPECT_EQ(failed.response.status, 500);
    EXPECT_EQ(failed.response.body, "broken");
    EXPECT_EQ(refused.calls, 1);
    EXPECT_EQ(refused.response.result, HttpResult::ConnectionFailed);
    // Without an answer there is no status, so it stays 0 and the error text carries the reason.
    EXPECT_EQ(refused.response.status, 0);
    EXPECT_FALSE(refused.response.error.empty());
}

TEST(HttpClient, TimesOutOnTheEngineClockWithOneCompletion) {
    // Time for the timeout moves only through Advance, so the test neither waits ten seconds nor
    // depends on the speed of the machine.
    ManualClock clock;
    LocalServer<httplib::Server> local;
    HeldAnswer held;
    local.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        held.Serve(res);
    });
    local.Start();

    HttpClient client;
    Outcome outcome;
    client.Send({"GET", "http://127.0.0.1:" + std::to_string(local.port) + "/slow"},
                Record(outcome));
    // Waits until the server holds the request, so the timeout hits one that is really under way.
    ASSERT_TRUE(PumpUntil(client, [&] { return held.Entered(); }));
    // The two advances bracket the default limit: after 9.9 seconds the request is still open,
    // after 10.1 it has timed out.
    clock.Advance(9.9);
    client.Poll();
    EXPECT_EQ(outcome.calls, 0);
    clock.Advance(0.2);
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response.result, HttpResult::Timeout);
    EXPECT_EQ(client.InFlight(), 0u);
    // The late answer is let go after the timeout, and the poll that follows must not complete the
    // request again.
    held.Release();
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
}

TEST(HttpClient, PerRequestTimeoutOverridesTheDefault) {
    ManualClock clock;
    LocalServer<httplib::Server> local;
    HeldAnswer held;
    local.server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        held.Serve(res);
    });
    local.Start();

    HttpClient client;
    client.SetDefaultTimeout(60);
    Outcome outcome;
    HttpRequest request{"GET", "http://127.0.0.1:" + std::to_string(local.port) + "/slow"};
    // At 2.5 seconds the request's own limit of 2 has passed and the default of 60 is far off, so
    // a timeout proves which one was used.
    request.timeoutSeconds = 2;
    client.Send(request, Record(outcome));
    ASSERT_TRUE(PumpUntil(client, [&] { return held.Entered(); }));
    clock.Advance(2.5);
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.response.result, HttpResult::Timeout);
}

TEST(HttpClient, AnswersAboveTheCapFailOnce) {
    LocalServer<httplib::Server> local;
    // Five times the cap of 1000 set below.
    const std::string big(5000, 'x');
    local.server.Get("/sized", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(big, "text/plain");
    });
    local.server.Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
        // A chunked answer does not announce its length, so the cap has to be applied to the bytes
        // as they arrive; the sized one states its length in a header.
        res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            sink.write(big.data(), big.size());
            sink.done();
            return true;
        });
    });
    local.Start();

    for (const char* path : {"/sized", "/chunked"}) {
        SCOPED_TRACE(path);
        HttpClient client;
        client.SetMaxResponseBytes(1000);
        Outcome outcome;
        client.Send({"GET", "http://127.0.0.1:" + std::to_string(local.port) + path},
                    Record(outcome));
        ASSERT_TRUE(PumpUntil(client, [&] { return outcome.calls > 0; }));
        // One more poll gives a second, wrong completion the chance to show up.
        client.Poll();
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.response.result, HttpResult::TooLarge);
        // The part received before the limit is not handed out.
        EXPECT_TRUE(outcome.response.body.empty());
    }
}

TEST(HttpClient, CancelledRequestsNeverComplete) {
    HttpClient client;
    Outcome outcome;
    const auto id =
        client.Send({"GET", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/"},
                    Record(outcome));
    EXPECT_TRUE(client.Cancel(id));
    // The id is gone after the first cancel, so the second finds nothing to cancel.
    EXPECT_FALSE(client.Cancel(id));
    client.Poll();
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, VerifiesTheServerCertificateAgainstTheConfiguredAuthorities) {
    testing_support::TempDir folder;
    // Two separate authorities: the first one signs both servers' certificates, the second signs
    // neither and serves as the wrong bundle.
    testing_support::TestCa trusted(folder / "trusted");
    testing_support::TestCa stranger(folder / "stranger");

    SecureHello local(trusted.server);
    ASSERT_TRUE(local.server.is_valid());
    // The trusted authority's certificate for some other host, on a server of its own.
    SecureHello misnamed(trusted.Issue("other-host", "DNS:other.example"));
    ASSERT_TRUE(misnamed.server.is_valid());

    struct Case {
        const char* name;
        std::string bundle;
        std::string host;
        int port;
        HttpResult expected;
    };
    const Case cases[] = {
        {"trusted authority, address", trusted.caCert.string(), "127.0.0.1", local.port, HttpResult::Ok},
        {"trusted authority, name", trusted.caCert.string(), "localhost", local.port, HttpResult::Ok},
        {"unknown authority", stranger.caCert.string(), "127.0.0.1", local.port, HttpResult::TlsFailed},
        {"system store", "", "127.0.0.1", local.port, HttpResult::TlsFailed},
        {"trusted authority, another host's certificate", trusted.caCert.string(), "127.0.0.1", misnamed.port,
         HttpResult::TlsFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new client per case, so no open connection or authority setting carries over from the
        // one before.
        HttpClient client;
        client.SetCaBundle(c.bundle);
        Outcome outcome;
        client.Send({"GET", "https://" + c.host + ":" + std::to_string(c.port) + "/hello"},
                    Record(outcome));
        ASSERT_TRUE(PumpUntil(client, [&] { return outcome.calls > 0; }));
        EXPECT_EQ(outcome.response.result, c.expected) << outcome.response.error;
        // A refused certificate leaves no body to compare, so the text is checked just for the
        // accepted cases.
        if (c.expected == HttpResult::Ok) {
            EXPECT_EQ(outcome.response.body, "secure");
        }
    }
}

TEST(HttpClient, InLockstepAnswersAreTakenInTheOrderTheyWereAskedFor) {
    LocalServer<httplib::Server> local;
    HeldAnswer held;
    // The server handles requests on several threads, so this held route does not stop the second
    // one from answering.
    local.server.Get("/first", [&](const httplib::Request&, httplib::Response& res) { held.Serve(res); });
    local.server.Get("/second", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("quick", "text/plain");
    });
    local.Start();

    HttpClient client;
    // Without lockstep the quick second answer could complete before the held first one.
    client.SetLockstep(true);
    std::vector<std::string> order;
    const std::string base = "http://127.0.0.1:" + std::to_string(local.port);
    client.Send({"GET", base + "/first"}, [&](const HttpResponse& r) { order.push_back("first " + r.body); });
    client.Send({"GET", base + "/second"}, [&](const HttpResponse& r) { order.push_back("second " + r.body); });
    // The second answer comes off the wire while the first is held.
    for (int i = 0; i < 600 && !held.Entered(); ++i) client.Settle(0.05);
    // Stops here if the first request did not arrive within the 600 rounds above, as the remaining
    // checks would mean nothing.
    ASSERT_TRUE(held.Entered());
    // Settle reports false while an answer is outstanding. The wait also gives the second answer
    // time to come in first.
    EXPECT_FALSE(client.Settle(0.3));
    held.Release();
    // Returns true once both answers are in, well before the 30 seconds are used up in a normal
    // run.
    ASSERT_TRUE(client.Settle(30));
    client.Poll();
    // The completions follow the order of the Send calls, although the second answer was ready
    // earlier.
    EXPECT_EQ(order, (std::vector<std::string>{"first late", "second quick"}));
}
