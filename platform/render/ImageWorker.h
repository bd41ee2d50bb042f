#pragma once
// The engine's picture thread: GIF decodes and other picture work (decoding and
// encoding still pictures, writing their files) run one after another on a worker of
// below-normal priority, so none of it takes time from the frame loop. Whatever a job
// reports is handed to the main thread through Engine::Post and runs there in a later
// frame. A cancelled job reports nothing more from the moment Cancel returns, and a
// GIF stops decoding at its next frame.
//
// A GIF's frames are reported in batches: the first alone (the picture shows at
// once), then up to kFramesPerReport in each report.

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
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/GifDecoder.h"

namespace platform::render {

class ImageWorker : public EngineService {
  public:
    using JobId = std::uint64_t;
    struct Callbacks {
        std::function<void(const GifFrame&)> onFrame;
        std::function<void(const GifInfo&)> onInfo;
        // Last of all: success, or the error text of a file that did not decode.
        std::function<void(bool ok, const std::string& error)> onDone;
    };
    // Runs on the worker; the answer it gives (if any) runs on the main thread.
    using Work = std::function<std::function<void()>()>;

    static constexpr std::size_t kFramesPerReport = 16;

    explicit ImageWorker(Engine& engine);
    ~ImageWorker() override;

    static ImageWorker& Of(Engine& engine) { return engine.Service<ImageWorker>(); }

    // Queues a decode of the GIF bytes; the worker starts with the first job.
    JobId Start(std::string bytes, Callbacks callbacks);
    // Queues other picture work.
    JobId Run(Work work);
    // Main thread only. Unknown or finished jobs are ignored.
    void Cancel(JobId id);

    // Blocks until every queued job has run and its reports are posted (tests).
    void WaitIdle();

  private:
    struct Job {
        JobId id = 0;
        std::string bytes;
        std::shared_ptr<Callbacks> callbacks;  // a GIF decode
        Work work;                             // otherwise
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    JobId Queue(Job job);
    void RunLoop();
    void Decode(Job& job);
    void Post(const std::shared_ptr<std::atomic<bool>>& cancelled, std::function<void()> report);
    void Forget(JobId id);

    Engine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::shared_ptr<std::atomic<bool>> current_;  // the cancel flag of the job running
    // Cancel flags of the jobs whose last report has not run yet.
    std::map<JobId, std::shared_ptr<std::atomic<bool>>> flags_;
    bool busy_ = false;
    bool stopping_ = false;
    JobId nextId_ = 1;
    std::thread thread_;
};

}  // namespace platform::render
