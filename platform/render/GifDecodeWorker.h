#pragma once
// The engine's GIF decoding thread. Jobs run one after another on a worker of
// below-normal priority; everything a job reports (each frame, the file's
// information, the end) is handed to the main thread through Engine::Post and runs
// there in the next frame. A cancelled job reports nothing more from the moment
// Cancel returns, and stops decoding at its next frame.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/render/GifDecoder.h"

namespace platform::render {

class GifDecodeWorker : public EngineService {
  public:
    using JobId = std::uint64_t;
    struct Callbacks {
        std::function<void(const GifFrame&)> onFrame;
        std::function<void(const GifInfo&)> onInfo;
        // Last of all: success, or the error text of a file that did not decode.
        std::function<void(bool ok, const std::string& error)> onDone;
    };

    explicit GifDecodeWorker(Engine& engine);
    ~GifDecodeWorker() override;

    static GifDecodeWorker& Of(Engine& engine) { return engine.Service<GifDecodeWorker>(); }

    // Queues a decode of the bytes; the worker starts with the first job.
    JobId Start(std::string bytes, Callbacks callbacks);
    // Main thread only. Unknown or finished jobs are ignored.
    void Cancel(JobId id);

    // Blocks until every queued job has been decoded and its reports posted (tests).
    void WaitIdle();

  private:
    struct Job {
        JobId id;
        std::string bytes;
        std::shared_ptr<Callbacks> callbacks;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    void Run();
    void Post(const std::shared_ptr<std::atomic<bool>>& cancelled, std::function<void()> report);
    void Forget(JobId id);

    Engine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::shared_ptr<std::atomic<bool>> current_;  // the cancel flag of the job being decoded
    // Cancel flags of the jobs whose last report has not run yet.
    std::map<JobId, std::shared_ptr<std::atomic<bool>>> flags_;
    bool busy_ = false;
    bool stopping_ = false;
    JobId nextId_ = 1;
    std::thread thread_;
};

}  // namespace platform::render
