/*
 * Hands scripted vendor answers and loose actions over to the current engine, which runs them
 * later on its main thread; with no engine, they are logged and dropped.
 */
#include "platform/vendors/VendorReply.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void PostToMainThread(std::function<void()> action) {
    if (auto* engine = Engine::TryCurrent()) {
        engine->Post(std::move(action));
    } else {
        Log::Warning("vendor notice dropped: no engine is running");
    }
}

void DeliverReply(const VendorReply& reply, std::function<void(const std::string&)> onResult,
                  std::function<void(const std::string&)> onFailure) {
    // Leaves before the engine lookup, so a reply that never comes logs no dropped-answer warning.
    if (reply.kind == VendorReply::Kind::Never) return;
    // Holds its own copy of the reply, since the caller's reference may be gone once the delay is
    // over.
    auto answer = [reply, onResult = std::move(onResult), onFailure = std::move(onFailure)] {
        if (reply.kind == VendorReply::Kind::Result) {
            if (onResult) onResult(reply.value);
        } else if (onFailure) {
            onFailure(reply.value);
        }
    };
    auto* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Warning("vendor answer dropped: no engine is running");
        return;
    }
    if (reply.delaySeconds > 0) {
        engine->InvokeAfterRealSeconds(reply.delaySeconds, std::move(answer));
    } else {
        engine->Post(std::move(answer));
    }
}

}  // namespace platform
