/*
 * Decodes GIFs one at a time on a background thread and passes the results to the main thread as
 * posted reports. Start queues a job and wakes Run, which takes it off the queue, posts each frame
 * as it is decoded, then the file's information, then the end. The mutex guards the queue, the
 * flag table and the busy and stopping states. A job's cancel flag is atomic and shared by the
 * table, the job and its reports, so Cancel reaches a job at whichever stage it is.
 */
#include "platform/render/GifDecodeWorker.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace platform::render {
namespace {
// Below normal: decoding must not take time from the frame loop.
constexpr int kWorkerNiceness = 5;
}  // namespace

GifDecodeWorker::GifDecodeWorker(Engine& engine) : engine_(engine) {}

GifDecodeWorker::~GifDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& job : queue_) *job.cancelled = true;
        // Makes the decode in progress stop at its next frame, so the join below need not wait for
        // the whole file.
        if (current_) *current_ = true;
    }
    wake_.notify_all();
    // The lock has to be released by now, since Run takes it again on its way out.
    if (thread_.joinable()) thread_.join();
}

GifDecodeWorker::JobId GifDecodeWorker::Start(std::string bytes, Callbacks callbacks) {
    std::lock_guard lock(mutex_);
    // Ids count up from 1 and are not reused, so 0 never names a job.
    JobId id = nextId_++;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    flags_[id] = flag;
    queue_.push_back(
        Job{id, std::move(bytes), std::make_shared<Callbacks>(std::move(callbacks)), flag});
    // The first job creates the thread. Run blocks on the mutex until this call returns, so it
    // cannot see a half-made state.
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
    return id;
}

void GifDecodeWorker::Cancel(JobId id) {
    std::lock_guard lock(mutex_);
    // The flag stays in the table until the last report runs, so a job that is fully decoded but
    // not yet fully reported can still be silenced.
    if (auto flag = flags_.find(id); flag != flags_.end()) {
        *flag->second = true;
        flags_.erase(flag);
    }
    // A job still waiting is dropped without being decoded; a running one has already left the
    // queue.
    auto it = std::find_if(queue_.begin(), queue_.end(), [id](const Job& j) { return j.id == id; });
    if (it != queue_.end()) {
        queue_.erase(it);
    }
}

void GifDecodeWorker::Forget(JobId id) {
    std::lock_guard lock(mutex_);
    flags_.erase(id);
}

void GifDecodeWorker::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void GifDecodeWorker::Post(const std::shared_ptr<std::atomic<bool>>& cancelled,
                           std::function<void()> report) {
    // The flag is read again on the main thread, where Cancel runs, so nothing is
    // reported once Cancel has returned.
    engine_.Post([cancelled, report = std::move(report)] {
        if (!*cancelled) report();
    });
}

// On Linux niceness belongs to a thread, so using this thread's own id leaves the other threads'
// priority alone.
void GifDecodeWorker::Run() {
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kWorkerNiceness);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
            current_ = job.cancelled;
            // Set under the same lock as the pop, or WaitIdle could find an empty queue and no
            // busy worker while this job is about to start.
            busy_ = true;
        }
        auto callbacks = job.callbacks;
        auto cancelled = job.cancelled;
        GifDecoder::Result result = GifDecoder::Decode(job.bytes, [&](GifFrame frame) {
            if (*cancelled) return false;
            // The report owns its frame and shares the callbacks, so both outlast this job's turn
            // in the loop.
            Post(cancelled, [callbacks, frame = std::move(frame)] {
                if (callbacks->onFrame) callbacks->onFrame(frame);
            });
            return true;
        });
        if (!result.cancelled) {
            // Information is reported after the frames, and just for a file that decoded; a failed
            // one goes straight to onDone with its error.
            if (result.ok())
                Post(cancelled, [callbacks, info = result.info] {
                    if (callbacks->onInfo) callbacks->onInfo(info);
                });
            Post(cancelled, [this, id = job.id, callbacks, ok = result.ok(), error = result.error] {
                // Runs before onDone, so inside that callback the job already counts as finished
                // and cancelling it does nothing.
                Forget(id);
                if (callbacks->onDone) callbacks->onDone(ok, error);
            });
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
