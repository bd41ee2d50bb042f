/*
 * Serves picture and GIF requests from two separate queues, each with its own busy flag. A routine
 * takes the address at the front of its queue, fetches it or finds its cache file, and hands slow
 * work to the picture thread. Each routine path has to end in OnImageLoaded or OnGifLoaded,
 * directly or through a worker's answer, because only those clear the busy flag, remove the
 * answered tasks and start the next address. Worker jobs leave the queues and the picture map
 * alone: they hold their own data and return a closure that delivers the result.
 */
#include "standalone/webimage/WebImageManager.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/GifDecoder.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/ImageWorker.h"
#include "platform/services/Files.h"
#include "platform/services/Crypto.h"

namespace standalone {
namespace {

platform::HttpClient& Client() { return platform::HttpClient::Shared(); }

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool IsWebAddress(const std::string& address) {
    return StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://");
}

// 32 lower-case hex digits, then the extension.
bool IsCacheFileName(const std::string& name, std::string_view extension) {
    // The length test comes first because it makes substr(32) and begin() + 32 valid; with ".png"
    // only names of 36 characters go on to the digit check.
    if (name.size() != 32 + extension.size() || name.substr(32) != extension) return false;
    return std::all_of(name.begin(), name.begin() + 32,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void LogFailure(const std::string& what, const std::string& address, const std::string& why) {
    platform::Log::Error("WebImageManager: " + what + " " + address + ": " + why);
}

}  // namespace

struct WebImageManager::Fetch {
    platform::HttpClient::RequestId id = 0;
    bool done = false;
    platform::HttpResponse response;

    // Empty when the answer is usable.
    std::string Failure() const {
        // The transport result is checked before the status, since a request that got no answer
        // has no meaningful status. After that 204 passes, while 304 and 404 fail as "HTTP status
        // 304" and "HTTP status 404".
        if (response.result != platform::HttpResult::Ok) return response.error;
        if (response.status < 200 || response.status > 299)
            return "HTTP status " + std::to_string(response.status);
        return {};
    }
};

WebImageManager& WebImageManager::Instance() {
    platform::Engine& engine = platform::Engine::Current();
    // The lookup goes through the current engine, not a static pointer, so a manager is not
    // carried over from one engine to another.
    if (auto* existing = engine.FindObjectOfType<WebImageManager>(true)) return *existing;
    platform::GameObject* object = engine.CreateObject(kObjectName);
    object->DontDestroyOnLoad();
    return *object->AddComponent<WebImageManager>();
}

// Both paths are empty until this has run, and the cache file names are built on them.
void WebImageManager::Awake() {
    dataDirectory_ = platform::Files::DataDirectory();
    cacheDirectory_ = dataDirectory_ / kCacheFolder;
}

// Cancels just the downloads still under way: a routine removes its id from requests_ as soon as
// its wait ends.
void WebImageManager::OnDestroy() {
    for (auto id : requests_) Client().Cancel(id);
    requests_.clear();
}

std::filesystem::path WebImageManager::ImageCacheFile(const std::string& address) const {
    return cacheDirectory_ / (platform::Crypto::Md5Hex(address) + ".png");
}

std::filesystem::path WebImageManager::GifCacheFile(const std::string& address) const {
    return dataDirectory_ / (platform::Crypto::Md5Hex(address) + ".bat");
}

bool WebImageManager::IsImageCached(const std::string& address) const {
    return !address.empty() && platform::Files::Exists(ImageCacheFile(address));
}

// GIF bytes are not held in memory by this class, so deleting the file is enough to forget them.
void WebImageManager::DropCachedGif(const std::string& address) {
    if (!address.empty()) platform::Files::Delete(GifCacheFile(address));
}

std::filesystem::path WebImageManager::OwnCacheFile(const std::string& address) const {
    if (!StartsWithNoCase(address, kFileScheme)) return {};
    std::filesystem::path path(address.substr(std::string_view(kFileScheme).size()));
    if (path.parent_path() != cacheDirectory_ || !IsCacheFileName(path.filename().string(), ".png"))
        return {};
    return path;
}

// --- still pictures

void WebImageManager::LoadImage(const std::string& address, PictureCallback callback,
                                platform::GameObject* context) {
    if (address.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    // This form of the address becomes the task's Url, which is also the key for matching waiting
    // tasks and for spriteCache_.
    std::string url = address;
    // Only a file that is there stands in for the address: a picture kept in memory
    // whose file could not be written is downloaded again and answered from memory.
    if (IsImageCached(address)) url = std::string(kFileScheme) + ImageCacheFile(address).string();
    // Whether a context was given is stored apart from the handle, because a handle to a destroyed
    // object would otherwise look like a request made without one.
    imageTasks_.push_back(Task{std::move(url), std::move(callback), context, context != nullptr});
    StartNextImageTask();
}

// The front task stays in the queue while its address loads, so requests for the same address that
// arrive meanwhile are answered with it by OnImageLoaded.
void WebImageManager::StartNextImageTask() {
    if (imageBusy_ || imageTasks_.empty()) return;
    imageBusy_ = true;
    StartRoutine(DownloadTexture(imageTasks_.front().Url));
}

// The callback shares ownership of the Fetch, so an answer can still be stored after the waiting
// routine is gone. A caller must erase the id from requests_ when its wait ends.
std::shared_ptr<WebImageManager::Fetch> WebImageManager::Get(const std::string& address) {
    auto fetch = std::make_shared<Fetch>();
    platform::HttpRequest request;
    request.url = address;
    fetch->id = Client().Send(std::move(request), [fetch](const platform::HttpResponse& response) {
        fetch->response = response;
        fetch->done = true;
    });
    requests_.push_back(fetch->id);
    return fetch;
}

// GCC 12 destroys a lambda written inside a co_await expression twice, so every
// wait below is built first and awaited by name.
platform::Routine WebImageManager::DownloadTexture(std::string address) {
    // The address is the routine's own copy. A reference to the front task's Url would dangle
    // across the waits and once OnImageLoaded erases that task.
    std::filesystem::path ownFile = OwnCacheFile(address);
    if (ownFile.empty() && !IsWebAddress(address)) {
        co_await platform::NextFrame{};  // answered in a later frame, as a download is
        platform::Log::Error("WebImageManager: refused the picture address " + address +
                             ": only http, https and own cache files load");
        OnImageLoaded(address, nullptr);
        co_return;
    }
    // Stays empty for a cache file, which the worker reads itself.
    std::string bytes;
    if (ownFile.empty()) {
        std::shared_ptr<Fetch> fetch = Get(address);
        platform::WaitUntil downloaded([fetch] { return fetch->done; });
        co_await downloaded;
        std::erase(requests_, fetch->id);
        const std::string failure = fetch->Failure();
        if (!failure.empty()) {
            LogFailure("picture download failed for", address, failure);
            OnImageLoaded(address, nullptr);
            co_return;
        }
        bytes = std::move(fetch->response.body);
    }
    // The routine ends here with imageBusy_ still set; the worker's answer clears it through
    // OnImageLoaded. All three values are moved away, so nothing after this may use them.
    DecodeOffThread(std::move(address), std::move(bytes), std::move(ownFile));
}

void WebImageManager::DecodeOffThread(std::string address, std::string bytes, std::filesystem::path ownFile) {
    // The manager may be destroyed while the job waits or runs, so the job holds a handle, which
    // is tested only in the closure that answers.
    platform::Handle<WebImageManager> self(this);
    platform::render::ImageWorker::Of(engine()).Run(
        [self, address = std::move(address), bytes = std::move(bytes),
         ownFile = std::move(ownFile)]() mutable -> std::function<void()> {
            // Stays null on a failed read or decode, and the address is then answered with no
            // picture.
            std::shared_ptr<platform::render::Image> texture;
            std::optional<std::string> read;
            if (!ownFile.empty()) read = platform::Files::ReadAll(ownFile);
            if (!ownFile.empty() && !read) {
                LogFailure("cannot read the cached picture", address, ownFile.string());
            } else {
                // The downloaded bytes are used only when no file was named, as a failed read has
                // already taken the branch above.
                platform::render::DecodedImage decoded = platform::render::ImageCodec::Decode(read ? *read : bytes);
                if (decoded.ok()) {
                    texture = std::make_shared<platform::render::Image>(std::move(decoded.image));
                } else {
                    LogFailure("the picture does not decode from", address, decoded.error);
                    // A damaged cache file would fail every later load; the next one downloads again.
                    if (!ownFile.empty()) platform::Files::Delete(ownFile);
                }
            }
            return [self, address, texture] {
                if (self) self->OnImageLoaded(address, texture);
            };
        });
}

void WebImageManager::KeepOffThread(std::filesystem::path file,
                                    std::shared_ptr<const platform::render::Image> picture,
                                    std::shared_ptr<const std::string> bytes) {
    platform::render::ImageWorker::Of(engine()).Run(
        [file = std::move(file), picture = std::move(picture), bytes = std::move(bytes)]() -> std::function<void()> {
            // A picture takes precedence over bytes. If encoding fails no file is written, so
            // IsImageCached stays false and a later load goes to the network again.
            if (picture) {
                if (auto png = platform::render::ImageCodec::EncodePng(*picture)) platform::Files::WriteAtomic(file, *png);
            } else if (bytes) {
                platform::Files::WriteAtomic(file, *bytes);
            }
            return nullptr;
        });
}

void WebImageManager::OnImageLoaded(const std::string& address,
                                    std::shared_ptr<platform::render::Image> texture) {
    // Cleared before the callbacks, so one that calls LoadImage can start its download at once;
    // StartNextImageTask at the end then finds the flag set and returns.
    imageBusy_ = false;
    std::shared_ptr<Picture> picture;
    // The picture in memory is looked up first, even when this load failed, so users of one
    // address share one Picture. A failure is not remembered, and a later request tries again.
    if (auto it = spriteCache_.find(address); it != spriteCache_.end()) {
        picture = it->second;
    } else if (texture) {
        auto made = std::make_shared<Texture>();
        made->pixels = texture;
        picture = Picture::Over(std::move(made), pivot_);
        spriteCache_[address] = picture;
        KeepOffThread(ImageCacheFile(address), texture, nullptr);
    }

    // Taken out of the queue before any callback runs, so a callback may queue again.
    std::vector<Task> answered;
    // Walks from the back, so the newest request is answered first: a queue of A1, B, A2 answers
    // A2, then A1, and leaves B. erase returns the element after the removed one, and the next
    // --it steps to the one before it.
    for (auto it = imageTasks_.end(); it != imageTasks_.begin();) {
        --it;
        if (it->Url != address) continue;
        answered.push_back(std::move(*it));
        it = imageTasks_.erase(it);
    }
    // The context is tested right before its own callback, so a task is also dropped when an
    // earlier callback in this loop destroyed its object.
    for (Task& task : answered)
        if (task.Answerable()) task.callback(picture);
    StartNextImageTask();
}

// --- GIF bytes

void WebImageManager::LoadGif(const std::string& address, BytesCallback callback,
                              platform::GameObject* context) {
    gifTasks_.push_back(GifTask{address, std::move(callback), context, context != nullptr});
    StartNextGifTask();
}

void WebImageManager::StartNextGifTask() {
    if (gifBusy_ || gifTasks_.empty()) return;
    gifBusy_ = true;
    StartRoutine(DownloadGifBytes(gifTasks_.front().Url));
}

// The worker never writes to the shared result. The returned closure fills it in, setting done
// last, so the waiting routine needs no lock.
std::shared_ptr<WebImageManager::CachedGif> WebImageManager::ReadGifOffThread(std::filesystem::path file) {
    auto cached = std::make_shared<CachedGif>();
    platform::render::ImageWorker::Of(engine()).Run([cached, file = std::move(file)]() -> std::function<void()> {
        std::optional<std::string> read;
        if (platform::Files::Exists(file)) read = platform::Files::ReadAll(file);
        bool damaged = false;
        std::shared_ptr<const std::string> bytes;
        if (read && platform::render::GifDecoder::HasGifSignature(*read)) {
            bytes = std::make_shared<const std::string>(std::move(*read));
        } else if (read) {
            damaged = true;
            platform::Files::Delete(file);
        }
        return [cached, bytes = std::move(bytes), damaged] {
            cached->bytes = bytes;
            cached->damaged = damaged;
            cached->done = true;
        };
    });
    return cached;
}

// The cache file is tried before the address is checked, so the network and its scheme rule matter
// only when no usable file exists.
platform::Routine WebImageManager::DownloadGifBytes(std::string address) {
    const std::filesystem::path file = GifCacheFile(address);
    std::shared_ptr<CachedGif> cached = ReadGifOffThread(file);
    platform::WaitUntil read([cached] { return cached->done; });
    co_await read;
    if (cached->bytes) {
        OnGifLoaded(address, cached->bytes);
        co_return;
    }
    if (cached->damaged) LogFailure("dropped a damaged cached GIF of", address, file.filename().string());
    if (!IsWebAddress(address)) {
        co_await platform::NextFrame{};
        LogFailure("refused the GIF address", address, "only http and https load");
        OnGifLoaded(address, nullptr);
        co_return;
    }
    std::shared_ptr<Fetch> fetch = Get(address);
    platform::WaitUntil downloaded([fetch] { return fetch->done; });
    co_await downloaded;
    std::erase(requests_, fetch->id);
    const std::string failure = fetch->Failure();
    if (!failure.empty()) {
        LogFailure("GIF download failed for", address, failure);
        OnGifLoaded(address, nullptr);
        co_return;
    }
    // Checked before it is kept: a page of HTML kept as the GIF would fail every later load.
    if (!platform::render::GifDecoder::HasGifSignature(fetch->response.body)) {
        LogFailure("the download is not a GIF:", address,
                   "the body does not start with a GIF signature");
        OnGifLoaded(address, nullptr);
        co_return;
    }
    // The body moves into one shared string that both the file job and the callbacks read, so the
    // answer does not wait for the write.
    auto bytes = std::make_shared<const std::string>(std::move(fetch->response.body));
    KeepOffThread(file, nullptr, bytes);
    OnGifLoaded(address, std::move(bytes));
}

// Keeps the same order as OnImageLoaded: flag, removal, callbacks, next task. The bytes are not
// stored here, so a later request reads the cache file.
void WebImageManager::OnGifLoaded(const std::string& address,
                                  std::shared_ptr<const std::string> bytes) {
    gifBusy_ = false;
    std::vector<GifTask> answered;
    for (auto it = gifTasks_.end(); it != gifTasks_.begin();) {
        --it;
        if (it->Url != address) continue;
        answered.push_back(std::move(*it));
        it = gifTasks_.erase(it);
    }
    for (GifTask& task : answered)
        if (task.Answerable()) task.callback(bytes);
    StartNextGifTask();
}

}  // namespace standalone
