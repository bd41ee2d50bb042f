/*
 * Runs picture jobs on one background thread and sends their results to the main thread. Start and
 * Run both go through Queue, which gives the job an id and a shared cancel flag; RunLoop takes
 * jobs in order and either decodes a GIF or calls the work function. The mutex guards the queue,
 * the flag map and the running state, but is released while a job works. The flag is shared by the
 * job, the map and posted reports, so a cancel reaches a job at whichever stage it is.
 */
#include "platform/render/ImageWorker.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform::render {
namespace {
// Below normal: picture work must not take time from the frame loop.
constexpr int kWorkerNiceness = 5;
}  // namespace

ImageWorker::ImageWorker(Engine& engine) : engine_(engine) {}

// Jobs still queued are dropped, and a running GIF decode stops at its next frame. The join must
// come after the lock is released, because the worker needs the mutex to finish.
ImageWorker::~ImageWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& job : queue_) *job.cancelled = true;
        if (current_) *current_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

// The flag is registered before the worker can see the job, so the returned id can be cancelled at
// once. Ids start at 1.
ImageWorker::JobId ImageWorker::Queue(Job job) {
    std::lock_guard lock(mutex_);
    job.id = nextId_++;
    job.cancelled = std::make_shared<std::atomic<bool>>(false);
    flags_[job.id] = job.cancelled;
    const JobId id = job.id;
    queue_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { RunLoop(); });
    wake_.notify_one();
    return id;
}

ImageWorker::JobId ImageWorker::Start(std::string bytes, Callbacks callbacks) {
    Job job;
    job.bytes = std::move(bytes);
    job.callbacks = std::make_shared<Callbacks>(std::move(callbacks));
    return Queue(std::move(job));
}

ImageWorker::JobId ImageWorker::Run(Work work) {
    Job job;
    job.work = std::move(work);
    return Queue(std::move(job));
}

// A waiting job is removed outright; one already running can only be told through its flag.
void ImageWorker::Cancel(JobId id) {
    std::lock_guard lock(mutex_);
    if (auto flag = flags_.find(id); flag != flags_.end()) {
        *flag->second = true;
        flags_.erase(flag);
    }
    auto it = std::find_if(queue_.begin(), queue_.end(), [id](const Job& j) { return j.id == id; });
    if (it != queue_.end()) queue_.erase(it);
}

// Takes the mutex itself, so it must not be called with the lock held. An id that Cancel already
// erased does no harm.
void ImageWorker::Forget(JobId id) {
    std::lock_guard lock(mutex_);
    flags_.erase(id);
}

void ImageWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A job leaves the queue and sets busy_ under one lock, so there is no moment when a taken job
    // looks idle.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ImageWorker::Post(const std::shared_ptr<std::atomic<bool>>& cancelled, std::function<void()> report) {
    // The flag is read again on the main thread, where Cancel runs, so nothing is
    // reported once Cancel has returned.
    engine_.Post([cancelled, report = std::move(report)] {
        if (!*cancelled) report();
    });
}

// With 40 frames the reports hold 1, 16, 16 and 7, the last sent by the final flush.
void ImageWorker::Decode(Job& job) {
    auto callbacks = job.callbacks;
    auto cancelled = job.cancelled;
    // One report per batch of frames: a file of many small frames must not flood the
    // main thread with one report each.
    std::vector<GifFrame> batch;
    bool firstSent = false;
    auto flush = [&] {
        if (batch.empty()) return;
        Post(cancelled, [callbacks, frames = std::move(batch)] {
            if (callbacks->onFrame)
                for (const GifFrame& frame : frames) callbacks->onFrame(frame);
        });
        // A moved-from vector has no guaranteed content, so it is cleared before reuse.
        batch.clear();
        firstSent = true;
    };
    GifDecoder::Result result = GifDecoder::Decode(job.bytes, [&](GifFrame frame) {
        if (*cancelled) return false;
        batch.push_back(std::move(frame));
        if (!firstSent || batch.size() >= kFramesPerReport) flush();
        return true;
    });
    if (result.cancelled) {
        Forget(job.id);
        return;
    }
    // Runs for a failed decode too: frames made before the error are posted ahead of onDone.
    flush();
    if (result.ok())
        Post(cancelled, [callbacks, info = result.info] {
            if (callbacks->onInfo) callbacks->onInfo(info);
        });
    Post(cancelled, [this, id = job.id, callbacks, ok = result.ok(), error = result.error] {
        // Forget has released the mutex before onDone runs, so the callback can queue another job
        // without deadlock.
        Forget(id);
        if (callbacks->onDone) callbacks->onDone(ok, error);
    });
}

void ImageWorker::RunLoop() {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kWorkerNiceness);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is touched, so stopping wins over waiting jobs.
            if (stopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
            current_ = job.cancelled;
            busy_ = true;
        }
        if (job.callbacks) {
            Decode(job);
        } else if (!*job.cancelled) {
            std::function<void()> answer;
            // An exception leaving the thread function would end the program. After a failure
            // answer stays empty, and the job is simply forgotten.
            try {
                answer = job.work();
            } catch (const std::exception& e) {
                Log::Error(std::string("Picture work failed: ") + e.what());
            } catch (...) {
                Log::Error("Picture work failed");
            }
            if (answer) Post(job.cancelled, [this, id = job.id, answer = std::move(answer)] {
                Forget(id);
                answer();
            });
            else Forget(job.id);
        } else {
            Forget(job.id);
        }
        {
            std::lock_guard lock(mutex_);
            current_.reset();
            busy_ = false;
        }
        idle_.notify_all();
    }
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
    }
    idle_.notify_all();
}

}  // namespace platform::render
