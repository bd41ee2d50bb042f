/*
 * Runs HTTP requests on a curl multi handle that moves only when the client is polled or settled.
 * Send builds a Transfer and puts it in transfers_; Advance lets curl work, then Finish moves
 * completed and expired transfers to finished_; Poll takes that list and runs the completions. A
 * transfer sits in one of the two containers at a time, and its completion runs only from Poll.
 * Members are used without a lock, so one client belongs to one thread at a time. The shared
 * client is hooked into the engine's network phase once and can be swapped for another.
 */
#include "platform/services/HttpClient.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

// Everything curl points to while a request runs. curl keeps the address of this object and of its
// error buffer, so it lives on the heap and only its unique_ptr moves between transfers_ and
// finished_.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    Completion done;
    // A copy taken at Send, so a later change of the client's observer does not touch requests
    // under way.
    SentHeadersObserver observer;
    double deadline = 0;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    // True while the easy handle is in the multi handle, from which it must be removed before it
    // is cleaned up.
    bool attached = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResponse response;

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<HttpClient::Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the cap. With a cap of 8388608,
    // 8388000 bytes held and 1000 arriving make 8389000 and stop the transfer; an exact fit
    // passes.
    if (transfer->response.body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl abort the transfer
    }
    transfer->response.body.append(data, bytes);
    return bytes;
}

int WatchHeaders(CURL*, curl_infotype type, char* data, std::size_t size, void* user) {
    auto* transfer = static_cast<HttpClient::Transfer*>(user);
    // curl reports other kinds of debug data here too; only outgoing headers go to the observer.
    if (type == CURLINFO_HEADER_OUT && transfer->observer) {
        transfer->observer(transfer->url, std::string_view(data, size));
    }
    return 0;
}

HttpResult Classify(CURLcode code, bool tooLarge) {
    // Comes first because a transfer stopped by WriteBody ends with curl's write error, which the
    // switch would turn into Failed.
    if (tooLarge) return HttpResult::TooLarge;
    switch (code) {
        case CURLE_OK: return HttpResult::Ok;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpResult::ConnectionFailed;
        case CURLE_OPERATION_TIMEDOUT: return HttpResult::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return HttpResult::TooLarge;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS: return HttpResult::TlsFailed;
        default: return HttpResult::Failed;
    }
}

std::string HeaderLine(const HttpHeader& header) {
    // curl drops "Name:" as a request to remove a header; "Name;" sends it empty.
    if (header.value.empty()) return header.name + ";";
    return header.name + ": " + header.value;
}

bool HasHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (header.name.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            // The cast to unsigned char matters: tolower is undefined for negative char values
            // other than EOF.
            same = std::tolower(static_cast<unsigned char>(header.name[i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        }
        if (same) return true;
    }
    return false;
}

}  // namespace

HttpClient::HttpClient() {
    GlobalInit();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Requests still under way are dropped without their completions being called. Handles leave
    // the multi handle first, then the transfers free them, and the multi handle is cleaned up
    // last.
    for (auto& [id, transfer] : transfers_) {
        if (transfer->attached) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    }
    transfers_.clear();
    finished_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

namespace {
// Not owned: whoever installs a client must keep it alive until another, or null, is installed.
HttpClient* gInstalled = nullptr;

// Once for the process: every engine's frame then polls whichever client is shared.
void DriveSharedClient() {
    // The static's initialiser runs once, so repeated calls add no second hook. The hook asks
    // Shared() anew each frame and so follows InstallShared.
    static const bool driven = [] {
        Engine::DriveEveryFrame(FramePhase::Network, [] { HttpClient::Shared().Poll(); });
        return true;
    }();
    (void)driven;
}
}  // namespace

HttpClient& HttpClient::Shared() {
    DriveSharedClient();
    if (gInstalled) return *gInstalled;
    // Never destroyed: completions may still be queued while statics go away at exit.
    static HttpClient* client = [] {
        auto* shared = new HttpClient();
        if (const char* bundle = std::getenv("TT_HTTP_CA_BUNDLE")) shared->SetCaBundle(bundle);
        return shared;
    }();
    return *client;
}

void HttpClient::InstallShared(HttpClient* client) {
    DriveSharedClient();
    gInstalled = client;
}

// Copies the client's present settings into the transfer, so the setters affect only later
// requests. Nothing is reported from inside this call: even a request that cannot start gets its
// id and hears of the failure from a Poll.
HttpClient::RequestId HttpClient::Send(HttpRequest request, Completion done) {
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.id = nextId_++;
    t.url = request.url;
    t.done = std::move(done);
    t.observer = observer_;
    t.maxBytes = maxResponseBytes_;
    // A point in time and not a duration: sent at 100.0 with the default of 10 seconds, the
    // request expires in the first Advance at 110.0 or later.
    t.deadline = Clock::MonotonicSeconds() + request.timeoutSeconds.value_or(defaultTimeout_);
    t.easy = curl_easy_init();

    CURL* easy = t.easy;
    // Lets Advance get from the easy handle curl reports back to this Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are not followed: a 302 reaches the completion as Ok with status 302.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caBundle_.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    // Refuses early when the server announces a size over the cap; WriteBody covers answers whose
    // size is not known beforehand.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));
    if (t.observer) {
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &WatchHeaders);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, &t);
        // curl calls the debug function only in verbose mode.
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    }

    if (request.method == "GET" && request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
        } else {
            // Replaces just the verb, so PUT or DELETE, or a GET with a body, can use the post
            // fields below.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (!request.body.empty() || request.method == "POST") {
            // The size must be set before COPYPOSTFIELDS, which copies that many bytes; otherwise
            // curl would measure the body up to its first zero byte. The copy lets request go away
            // when Send returns.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    for (const auto& header : request.headers) {
        t.headers = curl_slist_append(t.headers, HeaderLine(header).c_str());
    }
    // Without this curl would label the body as a URL-encoded form.
    if (!request.body.empty() && !HasHeader(request.headers, "Content-Type")) {
        t.headers = curl_slist_append(t.headers, "Content-Type: application/octet-stream");
    }
    t.headers = curl_slist_append(t.headers, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);

    const RequestId id = t.id;
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        t.response.result = HttpResult::Failed;
        t.response.error = "the request could not be started";
        // Goes straight to finished_ with attached still false, so no later step tries to remove
        // it from the multi handle.
        finished_.push_back(std::move(transfer));
        return id;
    }
    t.attached = true;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// Looks only at requests still on the wire. One already in finished_ gives false, and its
// completion still runs.
bool HttpClient::Cancel(RequestId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return false;
    if (it->second->attached) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    }
    transfers_.erase(it);
    return true;
}

// Takes the transfer off the wire and queues it for Poll. The caller's reference stays valid
// because only the owning pointer moves, but the entry in transfers_ is gone, so no loop over that
// map may call this.
void HttpClient::Finish(Transfer& transfer, HttpResult result, std::string error) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
    transfer.attached = false;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = status;
    transfer.response.result = result;
    transfer.response.error = result == HttpResult::Ok ? std::string() : std::move(error);
    // A failure before any status line leaves no body. After one, as with a timeout in the middle
    // of an answer, the part received is kept beside the status and the error.
    if (result != HttpResult::Ok && result != HttpResult::TooLarge && status == 0) {
        transfer.response.body.clear();
    }
    if (result == HttpResult::TooLarge) transfer.response.body.clear();
    auto it = transfers_.find(transfer.id);
    finished_.push_back(std::move(it->second));
    transfers_.erase(it);
}

void HttpClient::Advance() {
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);

    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (!transfer) continue;
        // Read before Finish, because removing the handle from the multi handle invalidates the
        // message.
        const CURLcode code = message->data.result;
        std::string error = transfer->errorBuffer[0] ? transfer->errorBuffer
                                                     : curl_easy_strerror(code);
        if (transfer->tooLarge) error = "the answer is larger than the cap";
        Finish(*transfer, Classify(code, transfer->tooLarge), std::move(error));
    }

    const double now = Clock::MonotonicSeconds();
    // Gathered first, since Finish erases from the map being walked. Answers completed in this
    // same call were moved out above, so they do not count as expired even past their deadline.
    std::vector<Transfer*> expired;
    for (auto& [id, transfer] : transfers_) {
        if (now >= transfer->deadline) expired.push_back(transfer.get());
    }
    for (Transfer* transfer : expired) {
        Finish(*transfer, HttpResult::Timeout, "the request timed out");
    }
}

void HttpClient::Poll() {
    if (polling_) return;  // a completion that polls again must not re-enter
    polling_ = true;
    if (!lockstep_) Advance();

    // Completions may call Send or Cancel, so the list is taken out first; whatever they add to
    // finished_ waits for the next Poll. The response passed to a completion lives only until this
    // call ends.
    auto done = std::move(finished_);
    finished_.clear();
    // Answers come off the wire in whatever order the network gives; a replay takes them
    // in the order they were asked for, so the same taps always meet the same state.
    if (lockstep_)
        std::stable_sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    for (auto& transfer : done) {
        if (!transfer->done) continue;
        try {
            transfer->done(transfer->response);
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP completion failed: ") + e.what());
        } catch (...) {
            Log::Error("HTTP completion failed");
        }
    }
    // Reached even when a completion throws, since both handlers swallow the exception; otherwise
    // the client would stay blocked.
    polling_ = false;
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
    if (transfers_.empty()) return;
    int events = 0;
    // Returns early on socket activity, but moves no data itself: Advance has to follow.
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, maxMilliseconds, &events);
}

bool HttpClient::Settle(double maxSeconds) {
    // Real waiting, bounded by the real clock even when a test drives the engine's.
    using RealClock = std::chrono::steady_clock;
    const auto until = RealClock::now() + std::chrono::duration_cast<RealClock::duration>(
                                              std::chrono::duration<double>(maxSeconds));
    // Called from within a completion, this neither advances nor waits and only reports whether
    // the wire is empty.
    if (!polling_) Advance();
    while (!polling_ && !transfers_.empty() && RealClock::now() < until) {
        WaitForActivity(kSettleWaitMilliseconds);
        Advance();
    }
    return transfers_.empty();
}

// Counts answers that still wait for their completion as well as requests on the wire.
std::size_t HttpClient::InFlight() const { return transfers_.size() + finished_.size(); }

void HttpClient::SetDefaultTimeout(double seconds) { defaultTimeout_ = seconds; }
void HttpClient::SetMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
void HttpClient::SetCaBundle(std::string path) { caBundle_ = std::move(path); }
void HttpClient::SetSentHeadersObserver(SentHeadersObserver observer) {
    observer_ = std::move(observer);
}

}  // namespace platform
