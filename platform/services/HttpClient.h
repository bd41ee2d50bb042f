#pragma once
// Asynchronous HTTP on libcurl's multi interface. Nothing runs behind the caller's back:
// Poll() moves every transfer on and calls the completions of finished ones, on the
// thread that polls (the main thread, once per frame). Timeouts are measured on the
// engine's monotonic clock, so a test with a manual clock decides when a request expires.
//
// TLS always verifies the peer's certificate and host name; only the set of trusted
// authorities can be changed (SetCaBundle).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpHeader {
    std::string name;
    std::string value;  // an empty value goes out as an empty header, not dropped
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;  // sent in this order
    std::string body;
    std::optional<double> timeoutSeconds;  // none: the client's default
};

enum class HttpResult {
    Ok,                // an HTTP answer arrived (any status)
    ConnectionFailed,  // refused, unreachable or the name did not resolve
    Timeout,
    TooLarge,   // the answer passed the size cap
    TlsFailed,  // handshake failed or the certificate was not trusted
    Failed,     // any other transport failure
};

struct HttpResponse {
    HttpResult result = HttpResult::Failed;
    long status = 0;  // 0 when no HTTP status line arrived
    std::string body;
    std::string error;  // transport failure text; empty when result is Ok
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;
    // Sees the raw header block of every request as it goes on the wire.
    using SentHeadersObserver = std::function<void(const std::string& url, std::string_view raw)>;

    static constexpr double kDefaultTimeoutSeconds = 10.0;
    static constexpr std::size_t kDefaultMaxResponseBytes = 8u << 20;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The process's client, which every engine's frame polls (in its network phase), so
    // its answers arrive for every user whether or not the SDK runs. Its CA bundle starts
    // from the TT_HTTP_CA_BUNDLE environment setting when that is set.
    static HttpClient& Shared();
    // Puts `client` in the shared one's place (tests), polled by the frames the same way;
    // none gives the process's own back.
    static void InstallShared(HttpClient* client);

    // Starts a request; the completion runs exactly once, from a later Poll().
    RequestId Send(HttpRequest request, Completion done);
    // Drops a request in flight; its completion is never called. False when unknown.
    bool Cancel(RequestId id);

    // Advances transfers and runs the completions of finished ones. Never blocks.
    void Poll();
    // Blocks until some transfer has socket activity or maxMilliseconds pass (tools and
    // tests that wait for a real server; the frame loop does not call it).
    void WaitForActivity(int maxMilliseconds);
    std::size_t InFlight() const;
    // Moves transfers on, blocking, until none is left on the wire or maxSeconds of real
    // time pass; their completions wait for the next Poll(). True when none is left.
    bool Settle(double maxSeconds);
    // Lockstep (replays): Poll() only runs the completions of transfers that Settle()
    // finished, so each answer arrives in the frame after its request, however fast
    // the server is.
    void SetLockstep(bool on) { lockstep_ = on; }

    void SetDefaultTimeout(double seconds);
    double DefaultTimeout() const { return defaultTimeout_; }
    void SetMaxResponseBytes(std::size_t bytes);
    std::size_t MaxResponseBytes() const { return maxResponseBytes_; }
    // File of trusted certificate authorities (PEM); empty: the system's store.
    void SetCaBundle(std::string path);
    const std::string& CaBundle() const { return caBundle_; }
    void SetSentHeadersObserver(SentHeadersObserver observer);

    struct Transfer;  // one request in flight (internal)

private:
    static constexpr int kSettleWaitMilliseconds = 20;
    void Finish(Transfer& transfer, HttpResult result, std::string error);
    // Moves transfers on and sets finished and expired ones aside, calling nothing.
    void Advance();

    void* multi_ = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    std::vector<std::unique_ptr<Transfer>> finished_;
    RequestId nextId_ = 1;
    bool polling_ = false;
    bool lockstep_ = false;
    double defaultTimeout_ = kDefaultTimeoutSeconds;
    std::size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
    std::string caBundle_;
    SentHeadersObserver observer_;
};

}  // namespace platform
