/*
 * Drives the web image manager through its public calls against a loopback server, with real
 * decoding and a real cache directory. A request waits in a queue, is fetched from the network or
 * the disk, is handled on the picture thread and is answered in a later frame; the cache file is
 * written on that thread too. Tests therefore step frames until the answer is in, and wait for the
 * thread before they look at the disk. Failures follow the same path but are answered with null,
 * and the tests check that the queue then moves on. WorkerGate holds the thread still to make the
 * order of these stages visible.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/render/ImageWorker.h"
#include "sdk/crypto/StringCategory.h"
#include "standalone/webimage/WebImageManager.h"
#include "tests/standalone/WebImageFixture.h"

using namespace platform;
using namespace standalone;
using namespace webimage_test;

namespace {

class WebImageManagerTest : public WebImageTest {
  protected:
    void SetUp() override {
        WebImageTest::SetUp();
        // Two good pictures and two bad answers. /page.png succeeds as a download but carries
        // HTML, so it fails only at decoding, while /gone.png fails by its status. Blue often
        // serves as the request behind another, to show that the queue moves on.
        server.Serve("/red.png", {200, PngOf(4, 2, {255, 0, 0, 255})});
        server.Serve("/blue.png", {200, PngOf(3, 3, {0, 0, 255, 255})});
        server.Serve("/page.png", {200, "<html>moved</html>", "text/html"});
        server.Serve("/gone.png", {404, "not here"});
        owner = engine.CreateObject("owner");
    }
    WebImageManager& manager() { return WebImageManager::Instance(); }

    GameObject* owner = nullptr;
};

// A loopback port nobody listens on.
int ClosedPort() {
    // The zeroed address asks for port 0, so the system picks a free port, and getsockname tells
    // which. The socket is closed without ever listening, so a connection to that port is refused
    // at once instead of running into a timeout.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace

TEST_F(WebImageManagerTest, OneDownloadAnswersEveryRequestForTheAddressAndIsKeptOnDisk) {
    const std::string url = server.Url("/red.png");
    std::vector<std::shared_ptr<Picture>> answers;
    // All three requests are made before a frame runs, so they are waiting together when the
    // download starts.
    manager().LoadImage(
        url, [&](const auto& p) { answers.push_back(p); }, owner);
    manager().LoadImage(
        url, [&](const auto& p) { answers.push_back(p); }, owner);
    // A request made without a context object is answered as well.
    manager().LoadImage(
        url, [&](const auto& p) { answers.push_back(p); }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));

    EXPECT_EQ(server.Hits("/red.png"), 1);
    ASSERT_TRUE(answers[0]);
    // The pointers are equal, not just the pixels: the requests share one picture object.
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], answers[2]);
    EXPECT_EQ(answers[0]->size(), (Vector2{4, 2}));
    EXPECT_EQ(answers[0]->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(answers[0]->texture->pixels->Pixel(1, 1), (render::Color{255, 0, 0, 255}));
    EXPECT_EQ(manager().pendingImageTasks(), 0u);

    // The answer arrives before the file is written, so the picture thread must be idle before the
    // disk is checked.
    FinishWriting();
    const auto file = data.path() / "ImageCache" / (sdk::StringCategory::MD5(url) + ".png");
    EXPECT_EQ(manager().ImageCacheFile(url), file);
    EXPECT_TRUE(manager().IsImageCached(url));
    auto kept = render::ImageCodec::Decode(*Files::ReadAll(file));
    ASSERT_TRUE(kept.ok());
    // PNG loses nothing, so the decoded file must match the picture byte for byte.
    EXPECT_EQ(kept.image.rgba, answers[0]->texture->pixels->rgba);
}

TEST_F(WebImageManagerTest, ALaterRequestLoadsTheCacheFileAndKeepsItUnderTheFileAddress) {
    const std::string url = server.Url("/red.png");
    std::shared_ptr<Picture> first, second;
    manager().LoadImage(
        url, [&](const auto& p) { first = p; }, owner);
    ASSERT_TRUE(RunUntil([&] { return first != nullptr; }));
    // Without this wait the second request could come before the cache file exists and would not
    // test the disk path.
    FinishWriting();

    manager().LoadImage(
        url, [&](const auto& p) { second = p; }, owner);
    ASSERT_TRUE(RunUntil([&] { return second != nullptr; }));
    EXPECT_EQ(server.Hits("/red.png"), 1) << "the second picture comes from the disk";
    EXPECT_EQ(second->texture->pixels->rgba, first->texture->pixels->rgba);

    // Loading from the disk adds a second entry under the file address, so one picture ends up
    // under two keys: its web address and its cache file.
    const std::string fileAddress = "file://" + manager().ImageCacheFile(url).string();
    EXPECT_EQ(manager().spriteCache().count(url), 1u);
    EXPECT_EQ(manager().spriteCache().count(fileAddress), 1u);
    FinishWriting();
    EXPECT_TRUE(manager().IsImageCached(fileAddress));
}

TEST_F(WebImageManagerTest, ARequestWhoseObjectIsGoneGetsNoAnswerAndTheQueueGoesOn) {
    GameObject* leaving = engine.CreateObject("leaving");
    bool leftAnswered = false;
    std::shared_ptr<Picture> blue;
    manager().LoadImage(
        server.Url("/red.png"), [&](const auto&) { leftAnswered = true; }, leaving);
    manager().LoadImage(
        server.Url("/blue.png"), [&](const auto& p) { blue = p; }, owner);
    // The object goes before any frame has run, while its request is still queued. The download
    // takes place all the same, as the single hit shows; only the answer is dropped.
    engine.Destroy(leaving);
    ASSERT_TRUE(RunUntil([&] { return blue != nullptr; }));
    EXPECT_FALSE(leftAnswered);
    EXPECT_EQ(manager().pendingImageTasks(), 0u);
    EXPECT_EQ(server.Hits("/red.png"), 1);
}

TEST_F(WebImageManagerTest, FailedLoadsAreLoggedAnsweredOnceWithNothingKeepNothingAndTheQueueGoesOn) {
    const std::string cache = manager().cacheDirectory().string();
    struct Case {
        std::string address;
        std::string logged;
    };
    // The first three fail while being fetched or decoded, the other four are refused by address.
    // The path with ".." has a name shaped like a cache file, 32 characters and .png, but leaves
    // the directory; notes.png is inside it but lacks such a name.
    const std::vector<Case> cases = {
        {server.Url("/gone.png"), "HTTP status 404"},
        {server.Url("/page.png"), "does not decode"},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x.png", "download failed"},
        {"ftp://127.0.0.1/x.png", "refused"},
        {"file:///etc/passwd", "refused"},
        {"file://" + cache + "/../" + std::string(32, 'a') + ".png", "refused"},
        {"file://" + cache + "/notes.png", "refused"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so an error logged for an earlier address cannot satisfy
        // the checks of a later one.
        LogCapture log;
        int failedAnswers = 0;
        // Starts as a real picture, so a null at the end proves that the callback delivered it.
        std::shared_ptr<Picture> failed = std::make_shared<Picture>();
        std::shared_ptr<Picture> after;
        manager().LoadImage(
            c.address,
            [&](const auto& p) {
                ++failedAnswers;
                failed = p;
            },
            owner);
        manager().LoadImage(
            server.Url("/blue.png"), [&](const auto& p) { after = p; }, owner);
        ASSERT_TRUE(RunUntil([&] { return after != nullptr; })) << c.address;
        // A file wrongly kept would be written on the picture thread, so the check for the cache
        // waits until that thread is done.
        FinishWriting();
        EXPECT_EQ(failedAnswers, 1) << c.address;
        EXPECT_EQ(failed, nullptr) << c.address;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.address;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.address)) << c.address;
        EXPECT_FALSE(manager().IsImageCached(c.address)) << c.address;
        EXPECT_EQ(manager().spriteCache().count(c.address), 0u) << c.address;
    }
}

TEST_F(WebImageManagerTest, AnEmptyAddressIsAnsweredAtOnceWithNoPicture) {
    int calls = 0;
    std::shared_ptr<Picture> answer = std::make_shared<Picture>();
    manager().LoadImage(
        "",
        [&](const auto& p) {
            ++calls;
            answer = p;
        },
        owner);
    // No frame has been stepped, so the callback must have run inside LoadImage itself.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(manager().pendingImageTasks(), 0u);
}

TEST_F(WebImageManagerTest, ADamagedCacheFileIsDroppedAndTheNextRequestDownloadsAgain) {
    const std::string url = server.Url("/red.png");
    // Puts unreadable bytes exactly where the manager looks for this address, so the first request
    // takes the disk path.
    Files::WriteAtomic(manager().ImageCacheFile(url), "not a png");
    LogCapture log;
    int answers = 0;
    std::shared_ptr<Picture> damaged = std::make_shared<Picture>();
    manager().LoadImage(
        url,
        [&](const auto& p) {
            ++answers;
            damaged = p;
        },
        owner);
    // Waits for the queue to empty, not for a picture, because the expected answer is null. The
    // damaged file is deleted, but this request does not turn to the network; the next one does.
    ASSERT_TRUE(RunUntil([&] { return manager().pendingImageTasks() == 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(damaged, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not decode"));
    EXPECT_FALSE(manager().IsImageCached(url));

    std::shared_ptr<Picture> picture;
    manager().LoadImage(
        url, [&](const auto& p) { picture = p; }, owner);
    ASSERT_TRUE(RunUntil([&] { return picture != nullptr; }));
    // One hit over both requests: the server was asked only once the bad file was gone.
    EXPECT_EQ(server.Hits("/red.png"), 1);
    FinishWriting();
    EXPECT_TRUE(manager().IsImageCached(url));
}

TEST_F(WebImageManagerTest, GifBytesAreKeptAsTheyCameAndReadBackWithoutADownload) {
    const std::string gif =
        testing_support::WriteGif({2, 2, Palette(), {testing_support::SolidFrame(2, 2, 1, 10)}, 0});
    server.Serve("/a.gif", {200, gif, "image/gif"});
    const std::string url = server.Url("/a.gif");
    std::vector<std::string> answers;
    auto keep = [&](const std::shared_ptr<const std::string>& b) { answers.push_back(*b); };
    manager().LoadGif(url, keep, owner);
    manager().LoadGif(url, keep, owner);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(server.Hits("/a.gif"), 1);
    EXPECT_EQ(answers[0], gif);
    FinishWriting();

    // GIFs lie directly in the data directory as .bat files, apart from the ImageCache folder.
    // Their bytes are stored unchanged, whereas pictures are written as PNG.
    const auto file = data.path() / (sdk::StringCategory::MD5(url) + ".bat");
    EXPECT_EQ(manager().GifCacheFile(url), file);
    EXPECT_EQ(Files::ReadAll(file), gif);

    manager().LoadGif(url, keep, owner);
    EXPECT_EQ(answers.size(), 2u) << "the kept GIF is read on the picture thread, not in the call";
    FinishDecoding();
    EXPECT_EQ(answers.size(), 3u) << "a kept GIF is answered once the picture thread has read it";
    EXPECT_EQ(answers.back(), gif);
    EXPECT_EQ(server.Hits("/a.gif"), 1);
}

TEST_F(WebImageManagerTest, ADownloadThatIsNotAGifIsNotKept) {
    server.Serve("/page.gif", {200, "<html>login</html>", "text/html"});
    const std::string url = server.Url("/page.gif");
    LogCapture log;
    int answers = 0;
    // Starts with a value, so null afterwards can only have come from the callback.
    std::shared_ptr<const std::string> bytes = std::make_shared<const std::string>("x");
    manager().LoadGif(
        url,
        [&](const auto& b) {
            ++answers;
            bytes = b;
        },
        owner);
    ASSERT_TRUE(RunUntil([&] { return manager().pendingGifTasks() == 0; }));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(bytes, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a GIF"));
    EXPECT_FALSE(Files::Exists(manager().GifCacheFile(url)));
}

namespace {
// Holds the picture thread until it opens (at the latest when it goes out of scope).
class WorkerGate {
  public:
    // Queues a job that blocks the thread, so everything queued after it waits. The job holds its
    // own share of the state, which therefore outlives the gate if the thread is still leaving the
    // wait. It returns an empty function, as it has nothing to hand back to a frame.
    explicit WorkerGate(render::ImageWorker& worker) {
        worker.Run([state = state_]() -> std::function<void()> {
            std::unique_lock lock(state->mutex);
            // The wait checks the flag first, so a gate opened before the thread got here does not
            // block, and a spurious wake-up does not let it through.
            state->opened.wait(lock, [&] { return state->open; });
            return nullptr;
        });
    }
    // Opens even when a failed ASSERT leaves the test early; otherwise the picture thread would
    // stay blocked for good.
    ~WorkerGate() { Open(); }
    void Open() {
        {
            // The inner block releases the mutex before notifying, so the woken thread can take it
            // at once.
            std::lock_guard lock(state_->mutex);
            state_->open = true;
        }
        state_->opened.notify_all();
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
}  // namespace

TEST_F(WebImageManagerTest, ThreadsStillPicturesAreDecodedAndKeptOnThePictureThread) {
    const std::string url = server.Url("/red.png");
    auto& worker = render::ImageWorker::Of(engine);
    // Must be queued before the request, so that the decode job lands behind it.
    WorkerGate beforeDecode(worker);
    std::shared_ptr<Picture> picture;
    manager().LoadImage(
        url, [&](const auto& p) { picture = p; }, owner);
    ASSERT_TRUE(RunUntil([&] { return server.Hits("/red.png") == 1 && client.InFlight() == 0; }));
    // Gives the manager several frames in which it could have answered, so a missing picture means
    // that it waits for the thread and not just for the next frame.
    engine.StepFrames(5, kFrame);
    EXPECT_FALSE(picture) << "the download is in, but the picture thread has not decoded it";

    WorkerGate beforeKeeping(worker);  // queued behind the decode
    beforeDecode.Open();
    // The thread now decodes and then stops at the second gate. The picture can be handed over,
    // while the write is queued behind that gate and cannot have happened yet.
    ASSERT_TRUE(RunUntil([&] { return picture != nullptr; }));
    EXPECT_EQ(picture->texture->pixels->Pixel(0, 0), (render::Color{255, 0, 0, 255}));
    EXPECT_FALSE(manager().IsImageCached(url)) << "the PNG is written on the picture thread";
    beforeKeeping.Open();
    FinishWriting();
    EXPECT_TRUE(manager().IsImageCached(url));
}

TEST_F(WebImageManagerTest, TheManagerIsOneObjectKeptAcrossSceneLoads) {
    WebImageManager* first = &manager();
    EXPECT_EQ(first->gameObject().name(), "[WebImageManager]");
    EXPECT_EQ(first->cacheDirectory(), data.path() / "ImageCache");
    // A scene load and a frame in which destruction could take effect; the same pointer afterwards
    // means that callers may keep using the manager across scenes.
    engine.LoadScene();
    engine.Step(kFrame);
    EXPECT_EQ(&manager(), first);
}
