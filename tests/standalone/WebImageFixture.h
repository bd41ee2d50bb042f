#pragma once
// A loopback picture server, an engine driven frame by frame, and a data
// directory of the test's own, for the web image loader's tests.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/render/ImageWorker.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Files.h"
#include "platform/services/HttpClient.h"
#include "standalone/webimage/WebImageManager.h"
#include "tests/support/GifWriter.h"
#include "tests/support/TempDir.h"

namespace webimage_test {

// Serves fixed answers by path and counts the requests for each.
class PictureServer {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "application/octet-stream";
    };
    PictureServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
            auto it = answers_.find(req.path);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PictureServer() {
        // A stop before the loop has begun would be lost and the join would never end.
        while (!server_.is_running()) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }
    void Serve(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(mutex_);
        return hits_[path];
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> hits_;
};

inline std::string PngOf(int w, int h, platform::render::Color c) {
    return *platform::render::ImageCodec::EncodePng(platform::render::Image(w, h, c));
}

inline const std::vector<GifColorType>& Palette() {
    static const std::vector<GifColorType> p = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    return p;
}

class WebImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Files::SetDataDirectory(data.path());
        // In the shared client's place: the engine's frames poll it as they would the shared one.
        platform::HttpClient::InstallShared(&client);
    }
    void TearDown() override {
        platform::HttpClient::InstallShared(nullptr);
        platform::Files::SetDataDirectory({});
    }

    // Frames of 1/45 s until done() holds; false after 10 s of real time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            engine.Step(kFrame);
            if (done()) break;
            client.WaitForActivity(10);
        }
        return true;
    }
    // Lets the picture thread finish, then one frame hands its reports over.
    void FinishDecoding() {
        platform::render::ImageWorker::Of(engine).WaitIdle();
        engine.Step(kFrame);
    }
    // Lets the picture thread write what it was given to keep.
    void FinishWriting() { platform::render::ImageWorker::Of(engine).WaitIdle(); }

    static constexpr double kFrame = 1.0 / 45.0;
    // Torn down from the last: the engine, then the client (closing its kept-alive
    // connections, which the server would otherwise wait out), then the server.
    testing_support::TempDir data;
    PictureServer server;
    platform::HttpClient client;
    platform::Engine engine;
};

}  // namespace webimage_test
