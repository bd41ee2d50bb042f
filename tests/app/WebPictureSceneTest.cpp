// A scene of our own with nothing but web pictures, opened by the program (--scene with a
// template file) with no SDK in it: the engine's frames move the download, the picture is
// kept in the cache and drawn; pictures whose headers state a huge size are refused
// before they are decoded, and the program's memory stays low.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Image.h"
#include "platform/render/ImageCodec.h"
#include "platform/services/Crypto.h"
#include "platform/services/Files.h"
#include "tests/app/ProgramRun.h"
#include "tests/standalone/WebImageFixture.h"
#include "tests/support/JpegWriter.h"
#include "tests/support/TempDir.h"

namespace app_test {
namespace {

using platform::render::Color;

// Without a sanitizer's own memory the program holds far less than this.
constexpr long kPeakLimitKiB = 100 * 1024;

// A full-screen canvas with one WebImage per address, each 300 x 300 units, one under
// the other from the middle. Their objects carry no image: the WebImage adds its own.
std::filesystem::path WriteScene(const testing_support::TempDir& home, const std::vector<std::string>& urls) {
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < urls.size(); ++i)
        children.push_back({{"name", "Picture" + std::to_string(i)},
                            {"components",
                             {{{"type", "RectTransform"},
                               {"sizeDelta", {300, 300}},
                               {"anchoredPosition", {0, -350.0 * static_cast<double>(i)}}},
                              {{"type", "WebImage"}, {"url", urls[i]}}}}});
    const nlohmann::json scene = {
        {"name", "WebPictureScene"},
        {"components",
         {{{"type", "RectTransform"},
           {"anchorMin", {0, 0}},
           {"anchorMax", {1, 1}},
           {"sizeDelta", {0, 0}},
           {"anchoredPosition", {0, 0}}},
          {{"type", "Canvas"}, {"referenceResolution", {720, 1280}}, {"screenMatchMode", "expand"}}}},
        {"children", children}};
    const auto file = home / "WebPictureScene.json";
    std::ofstream(file) << scene.dump(2);
    return file;
}

class WebPictureScene : public ::testing::Test {
protected:
    testing_support::TempDir home;
    webimage_test::PictureServer server;
};

TEST_F(WebPictureScene, ThePictureDownloadsWithoutTheSdkIsKeptAndDrawn) {
    server.Serve("/green.png", {200, webimage_test::PngOf(32, 32, {20, 200, 60, 255}), "image/png"});
    const std::string url = server.Url("/green.png");
    const auto scene = WriteScene(home, {url});
    const auto shot = home / "shot.png";
    // Real time, at the program's pace: two seconds.
    const std::string out = RunHeadless(home.path(), "--scene " + scene.string() + " --step 0 --frames 90 --screenshot " +
                                                         shot.string());
    ASSERT_NE(out.find("exit=0"), std::string::npos) << Tail(out);
    EXPECT_EQ(out.find("QueltSDK"), std::string::npos) << "the scene has no SDK";
    EXPECT_EQ(server.Hits("/green.png"), 1);
    EXPECT_TRUE(platform::Files::Exists(home / "tiletray" / "ImageCache" /
                                        (platform::Crypto::Md5Hex(url) + ".png")))
        << Tail(out);

    // The picture fills its 300 x 300 box in the middle of the 720 x 1280 screen.
    const auto bytes = platform::Files::ReadAll(shot);
    ASSERT_TRUE(bytes) << Tail(out);
    const platform::render::DecodedImage picture = platform::render::ImageCodec::Decode(*bytes);
    ASSERT_TRUE(picture.ok()) << picture.error;
    for (auto [x, y] : {std::pair{360, 640}, std::pair{260, 540}, std::pair{460, 740}}) {
        const Color c = picture.image.Pixel(x, y);
        EXPECT_NEAR(c.r, 20, 8) << x << "," << y;
        EXPECT_NEAR(c.g, 200, 8) << x << "," << y;
        EXPECT_NEAR(c.b, 60, 8) << x << "," << y;
    }
}

TEST_F(WebPictureScene, PicturesStatingAHugeSizeAreRefusedBeforeDecodingAndMemoryStaysLow) {
    std::string png = webimage_test::PngOf(16, 16, {255, 0, 0, 255});
    for (int i = 16; i < 24; ++i) png[i] = i % 4 < 2 ? '\0' : '\xff';  // 65535 x 65535
    server.Serve("/huge.png", {200, png, "image/png"});
    server.Serve("/huge.jpg", {200, testing_support::JpegStating(testing_support::JpegOf(16, 16, 0, 0, 255), 30000, 30000),
                               "image/jpeg"});
    const auto scene = WriteScene(home, {server.Url("/huge.jpg"), server.Url("/huge.png")});
    const MeasuredRun run = RunHeadlessMeasured(home.path(), "--scene " + scene.string() + " --step 0 --frames 45");
    ASSERT_NE(run.output.find("exit=0"), std::string::npos) << Tail(run.output);
    EXPECT_EQ(server.Hits("/huge.jpg"), 1);
    EXPECT_EQ(server.Hits("/huge.png"), 1);
    EXPECT_EQ(Count(run.output, "the picture is larger than the cap"), 2) << Tail(run.output);
    RecordProperty("peak_kib", std::to_string(run.peakKiB));
    EXPECT_GT(run.peakKiB, 0);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(run.peakKiB, kPeakLimitKiB);
#else
    // A sanitizer's shadow memory comes on top: measured against the same scene with a
    // small picture that decodes. Decoding either hostile file would take gigabytes.
    server.Serve("/small.png", {200, webimage_test::PngOf(16, 16, {0, 255, 0, 255}), "image/png"});
    const auto small = WriteScene(home, {server.Url("/small.png"), server.Url("/small.png")});
    const MeasuredRun baseline = RunHeadlessMeasured(home.path(), "--scene " + small.string() + " --step 0 --frames 45");
    EXPECT_LT(run.peakKiB, baseline.peakKiB + kPeakLimitKiB / 2) << baseline.peakKiB;
#endif
}

}  // namespace
}  // namespace app_test
