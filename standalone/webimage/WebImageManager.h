#pragma once
// Downloads pictures and GIF bytes for WebImage, one request of each kind at a
// time, and answers every waiting request for the same address together. Still
// pictures are kept in memory and as PNG files under <data>/ImageCache; GIF bytes
// are kept as they came, in <data>/<md5>.bat. Cache file names are always the MD5
// of the address, so no address can choose where a file goes.
//
// Every request is answered once: with the picture (or bytes), or with none when the
// load failed. Only a request whose context object is gone by then is dropped
// unanswered. Decoding, reading and encoding pictures and writing the cache files run
// on the engine's picture thread (ImageWorker), never on the main thread.
//
// Only http and https addresses reach the network. A "file://" address is read
// only when it names one of this cache's own PNG files (the form LoadImage itself
// uses for a cached picture); any other is refused with a logged error.
//
// Downloads go through the shared HTTP client, which every engine's frame polls, so a
// scene of pictures alone (no SDK) downloads as well as the game does.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/render/Image.h"
#include "platform/scene/Vector2.h"
#include "platform/services/HttpClient.h"
#include "standalone/webimage/Picture.h"

namespace standalone {

class WebImageManager : public platform::Component {
  public:
    using PictureCallback = std::function<void(const std::shared_ptr<Picture>&)>;
    using BytesCallback = std::function<void(const std::shared_ptr<const std::string>&)>;

    // A request whose context object is gone by the time of the answer is dropped; one
    // made without a context is always answered.
    struct Task {
        std::string Url;
        PictureCallback callback;
        platform::Handle<platform::GameObject> context;
        bool hasContext = false;
        bool Answerable() const { return callback && (!hasContext || context); }
    };
    struct GifTask {
        std::string Url;
        BytesCallback callback;
        platform::Handle<platform::GameObject> context;
        bool hasContext = false;
        bool Answerable() const { return callback && (!hasContext || context); }
    };

    static constexpr const char* kObjectName = "[WebImageManager]";
    static constexpr const char* kCacheFolder = "ImageCache";
    static constexpr const char* kFileScheme = "file://";

    // The current engine's manager, made (and kept across scene loads) on first use.
    static WebImageManager& Instance();

    void LoadImage(const std::string& address, PictureCallback callback,
                   platform::GameObject* context);
    void LoadGif(const std::string& address, BytesCallback callback, platform::GameObject* context);
    // The PNG cache file of the address exists.
    bool IsImageCached(const std::string& address) const;
    // Forgets the kept bytes of a GIF that turned out not to decode, so the next
    // request downloads it again.
    void DropCachedGif(const std::string& address);

    const std::filesystem::path& cacheDirectory() const { return cacheDirectory_; }
    std::filesystem::path ImageCacheFile(const std::string& address) const;
    std::filesystem::path GifCacheFile(const std::string& address) const;
    const std::map<std::string, std::shared_ptr<Picture>>& spriteCache() const {
        return spriteCache_;
    }
    std::size_t pendingImageTasks() const { return imageTasks_.size(); }
    std::size_t pendingGifTasks() const { return gifTasks_.size(); }

    void Awake() override;
    void OnDestroy() override;

  private:
    struct Fetch;

    void StartNextImageTask();
    platform::Routine DownloadTexture(std::string address);
    // Reads (a cache file of ours, when given) and decodes on the picture thread, then
    // answers the address on the main thread.
    void DecodeOffThread(std::string address, std::string bytes, std::filesystem::path ownFile);
    // Writes a cache file on the picture thread.
    void KeepOffThread(std::filesystem::path file, std::shared_ptr<const platform::render::Image> picture,
                       std::shared_ptr<const std::string> bytes);
    void OnImageLoaded(const std::string& address,
                       std::shared_ptr<platform::render::Image> texture);

    // What the picture thread found in a GIF cache file: its bytes, none when there is
    // no file, or none and `damaged` when the file was no GIF (it is deleted there).
    struct CachedGif {
        bool done = false;
        bool damaged = false;
        std::shared_ptr<const std::string> bytes;
    };

    void StartNextGifTask();
    std::shared_ptr<CachedGif> ReadGifOffThread(std::filesystem::path file);
    platform::Routine DownloadGifBytes(std::string address);
    void OnGifLoaded(const std::string& address, std::shared_ptr<const std::string> bytes);

    // GET of an http(s) address; the routine waits on the result, checked once a frame.
    std::shared_ptr<Fetch> Get(const std::string& address);
    // The cache file a "file://" address names, when it is one of ours; empty otherwise.
    std::filesystem::path OwnCacheFile(const std::string& address) const;

    std::deque<Task> imageTasks_;
    std::deque<GifTask> gifTasks_;
    std::map<std::string, std::shared_ptr<Picture>> spriteCache_;
    bool imageBusy_ = false;
    bool gifBusy_ = false;
    std::filesystem::path dataDirectory_;
    std::filesystem::path cacheDirectory_;
    platform::Vector2 pivot_{0.5f, 0.5f};
    std::vector<platform::HttpClient::RequestId> requests_;
};

}  // namespace standalone
