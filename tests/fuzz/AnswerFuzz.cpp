// The back-end answer: the envelope's decryption, the parse, the log mask and every answer
// record, through the answer step every request ends in. The input is the answer's plain
// text; it is also sent enciphered (as the back-end does) and as an error status's body.

#include <cstdlib>

#include "sdk/crypto/StringCategory.h"
#include "sdk/http/BaseHttp.h"
#include "sdk/http/FYRBeans.h"
#include "sdk/http/GameConfigBeans.h"
#include "sdk/http/LogMask.h"
#include "sdk/http/TolmBeans.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

class AnswerService : public sdk::HttpService {
public:
    AnswerService() { Init(); }
    void Init() override { baseUrl = "https://api.tiletray.games"; }

    void Feed(const std::string& body, long status) {
        platform::HttpResponse response;
        response.result = platform::HttpResult::Ok;
        response.status = status;
        response.body = body;
        int completions = 0;
        Answer("/fuzz", response, Adapt<sdk::FYRResponse>([&](bool, const sdk::FYRResponse&) { ++completions; }));
        Answer("/fuzz", response, Adapt<sdk::TolmResponseBean>([&](bool, const sdk::TolmResponseBean&) { ++completions; }));
        Answer("/fuzz", response,
               Adapt<sdk::GameConfigResponse>([&](bool, const sdk::GameConfigResponse&) { ++completions; }));
        Answer("/fuzz", response, Adapt<sdk::BaseJsonResponseBean>([&](bool, const sdk::BaseJsonResponseBean& a) {
                   ++completions;
                   (void)a.data.dump();  // what Get hands its caller
               }));
        if (completions != 4) std::abort();  // every answer ends in exactly one completion
    }

protected:
    const std::string& AuthorizationToken() const override { return token_; }

private:
    std::string token_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static AnswerService service;
    const std::string text(fuzz::Text(data, size));
    (void)sdk::LogMask::Json(text);
    if (sdk::StringCategory::IsBase64String(text)) (void)sdk::StringCategory::URLSafe(text);
    service.Feed(text, 200);
    if (!text.empty()) service.Feed(service.Encrypt(text), 200);
    service.Feed(text, 500);
    return 0;
}
