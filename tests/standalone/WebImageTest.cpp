/*
 * Drives a web image component from URL to screen against a local test server. The fixture serves
 * a few tiny files and puts the component beside an image component on one object. A test sets an
 * address, runs the engine until bytes or a picture arrive, lets decoding finish if the file is a
 * GIF, then steps game time to see which frame shows. The two.gif frames differ in their red
 * channel, so one pixel tells them apart. Other tests clear or destroy the component midway and
 * check that late results change nothing.
 */
#include <cmath>
#include <set>

#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "standalone/webimage/WebImage.h"
#include "tests/standalone/WebImageFixture.h"

using namespace platform;
using namespace standalone;
using namespace webimage_test;
using testing_support::GifTestFile;
using testing_support::SolidFrame;
using testing_support::WriteGif;

namespace {

class WebImageComponentTest : public WebImageTest {
  protected:
    void SetUp() override {
        WebImageTest::SetUp();
        server.Serve("/wide.png", {200, PngOf(4, 2, {255, 0, 0, 255})});
        // Red for 0.01 s (played at the default 0.1 s), green for 0.2 s, looping forever.
        server.Serve(
            "/two.gif",
            {200,
             WriteGif({2, 2, Palette(), {SolidFrame(2, 2, 1, 1), SolidFrame(2, 2, 2, 20)}, 0})});
        // Differs from two.gif in size, frame count and loop count, so values left over from the
        // earlier GIF would show.
        server.Serve("/blue.gif", {200, WriteGif({3, 1, Palette(), {SolidFrame(3, 1, 3, 10)}, 5})});
        // The signature is enough for the bytes to be taken as a GIF, so the failure comes only
        // when they are decoded.
        server.Serve("/broken.gif", {200, "GIF89a this is no picture"});
        GameObject* object = engine.CreateObject("web image");
        // The image goes on before the web image, which would otherwise add one of its own.
        image = object->AddComponent<PictureImage>();
        web = object->AddComponent<WebImage>();
        engine.Step(kFrame);
    }

    // The colour shown now (red 255, green 0, ...), as the red channel of pixel (0, 0).
    int ShownRed() {
        // No channel value is negative, so -1 cannot be mistaken for a colour.
        if (!image->picture()) return -1;
        return image->picture()->texture->pixels->Pixel(0, 0).r;
    }
    void LoadGif(const std::string& path) {
        // Bytes of an earlier load are dropped first, so that the wait below ends on the bytes of
        // this one.
        web->ClearBytes();
        web->SetUrl(server.Url(path));
        ASSERT_TRUE(RunUntil([&] { return web->hasGifBytes(); }));
        FinishDecoding();
    }
    // The times (scaled game seconds) at which the shown frame changes, over `seconds`.
    std::vector<double> FrameChanges(double seconds, double step = 0.005) {
        // The index is compared after each step, so a recorded time can lag the real change by up
        // to one step, and changes that cancel out within a step go unseen. Keep the step well
        // below the shortest delay.
        std::vector<double> changes;
        int last = web->spriteIndex();
        const double end = engine.time().time + seconds;
        // The small slack keeps rounding in the summed steps from adding one step too many.
        while (engine.time().time < end - 1e-9) {
            engine.Step(step);
            if (web->spriteIndex() != last) {
                changes.push_back(engine.time().time);
                last = web->spriteIndex();
            }
        }
        return changes;
    }

    PictureImage* image = nullptr;
    WebImage* web = nullptr;
};

}  // namespace

TEST(WebImageFit, FitsTheBoxKeepingTheAspectRatio) {
    struct Case {
        Vector2 size, box, fitted;
    };
    // The smaller of the two ratios sets the scale: 4x2 in 50x50 has 12.5 and 25, giving 50x25,
    // and 10x10 in 40x20 has 4 and 2, giving 20x20.
    for (Case c : {Case{{4, 2}, {50, 50}, {50, 25}}, Case{{2, 4}, {50, 50}, {25, 50}},
                   Case{{10, 10}, {40, 20}, {20, 20}}, Case{{300, 100}, {30, 10}, {30, 10}}}) {
        Vector2 fitted = WebImage::FitSize(c.size, c.box);
        EXPECT_FLOAT_EQ(fitted.x, c.fitted.x);
        EXPECT_FLOAT_EQ(fitted.y, c.fitted.y);
    }
    // A picture or a box without area fits as nothing, never as a division by zero.
    const float nan = std::nanf("");
    for (Case c : {Case{{0, 0}, {50, 50}, {}}, Case{{4, 0}, {50, 50}, {}}, Case{{0, 4}, {50, 50}, {}},
                   Case{{4, 2}, {0, 0}, {}}, Case{{4, 2}, {50, 0}, {}}, Case{{4, 2}, {0, 50}, {}},
                   Case{{4, -2}, {50, 50}, {}}, Case{{nan, 2}, {50, 50}, {}}}) {
        Vector2 fitted = WebImage::FitSize(c.size, c.box);
        // NaN equals nothing, so this also fails if a 0/0 slips through as the result.
        EXPECT_EQ(fitted.x, 0) << c.size.x << "x" << c.size.y << " in " << c.box.x << "x" << c.box.y;
        EXPECT_EQ(fitted.y, 0) << c.size.x << "x" << c.size.y << " in " << c.box.x << "x" << c.box.y;
    }
}

TEST_F(WebImageComponentTest, AStillPictureLandsInTheImageAtItsNativeSizeOrFittedToTheBox) {
    web->SetUrl(server.Url("/wide.png"), true);
    ASSERT_TRUE(RunUntil([&] { return image->picture() != nullptr; }));
    EXPECT_EQ(image->size(), (Vector2{4, 2}));
    EXPECT_EQ(ShownRed(), 255);

    // The same address is loaded again, so the first picture has to go or the next wait would end
    // at once.
    image->SetPicture(nullptr);
    web->SetUrl(server.Url("/wide.png"), 50, 50);
    ASSERT_TRUE(RunUntil([&] { return image->picture() != nullptr; }));
    EXPECT_EQ(image->size(), (Vector2{50, 25}));

    // On a user-interface object the size is the rectangle's.
    GameObject* uiObject = engine.CreateObject("ui image");
    auto& rect = ui::RectTransform::Of(*uiObject);
    auto* uiImage = uiObject->AddComponent<PictureImage>();
    auto* uiWeb = uiObject->AddComponent<WebImage>();
    // Ratios of 25 and 10 for the 4x2 picture in this box: 10 wins, giving 40x20.
    uiWeb->SetUrl(server.Url("/wide.png"), 100, 20);
    ASSERT_TRUE(RunUntil([&] { return uiImage->picture() != nullptr; }));
    EXPECT_EQ(rect.sizeDelta(), (Vector2{40, 20}));
}

TEST_F(WebImageComponentTest, WithoutAnImageComponentItAddsOneAndShowsThePictureThere) {
    GameObject* bare = engine.CreateObject("bare");
    WebImage* alone = bare->AddComponent<WebImage>();
    // No engine step lies between, so the image has to be there as soon as the component is added.
    auto* added = bare->GetComponent<PictureImage>();
    ASSERT_NE(added, nullptr);
    alone->SetUrl(server.Url("/wide.png"), true);
    ASSERT_TRUE(RunUntil([&] { return added->picture() != nullptr; }));
    EXPECT_EQ(added->size(), (Vector2{4, 2}));
    // An object that has its image keeps that one.
    EXPECT_EQ(image->gameObject().GetComponents<PictureImage>().size(), 1u);
}

TEST_F(WebImageComponentTest, ThreadsDecodeTheGifAndFramesPlayAtTheirDelays) {
    LoadGif("/two.gif");
    ASSERT_EQ(web->gifTextures().size(), 2u);
    EXPECT_TRUE(web->isPlaying());
    EXPECT_EQ(web->width(), 2);
    EXPECT_EQ(web->height(), 2);
    EXPECT_EQ(web->loopCount(), 0);

    FrameChanges(0.5);  // past the first frame's catch-up
    // One round takes 0.1 + 0.2 = 0.3 s and changes frame twice, so 1.2 s holds about 8 changes;
    // asking for 6 leaves slack at the ends.
    auto at1 = FrameChanges(1.2);
    ASSERT_GE(at1.size(), 6u);
    for (std::size_t i = 1; i < at1.size(); ++i) {
        const double gap = at1[i] - at1[i - 1];
        // Each recorded time is late by up to one 0.005 s step, so a gap can be off by nearly that
        // much, and 0.006 just covers it.
        EXPECT_TRUE(std::fabs(gap - 0.1) < 0.006 || std::fabs(gap - 0.2) < 0.006) << "gap " << gap;
    }

    // Double speed halves the delays to 0.05 s and 0.1 s, so 0.6 s again holds about 8 changes.
    web->SetPlaybackSpeed(2);
    FrameChanges(0.3);
    auto at2 = FrameChanges(0.6);
    ASSERT_GE(at2.size(), 6u);
    for (std::size_t i = 1; i < at2.size(); ++i) {
        const double gap = at2[i] - at2[i - 1];
        EXPECT_TRUE(std::fabs(gap - 0.05) < 0.006 || std::fabs(gap - 0.1) < 0.006) << "gap " << gap;
    }
    EXPECT_FLOAT_EQ(web->playbackSpeed(), 2);
    // Zero does not freeze playback; the speed is held at a floor of 0.01.
    web->SetPlaybackSpeed(0);
    EXPECT_FLOAT_EQ(web->playbackSpeed(), 0.01f);
}

TEST_F(WebImageComponentTest, ThreadsSharedTextureIsRedrawnWhileOwnTexturesAreSwapped) {
    LoadGif("/two.gif");
    engine.StepFrames(2, 0.05);
    auto shared = image->picture();
    ASSERT_TRUE(shared);
    const auto revision = shared->texture->revision;
    std::set<int> colours;
    // 40 steps of 0.02 s make 0.8 s, more than two rounds of 0.3 s, so both frames come up.
    for (int i = 0; i < 40; ++i) {
        engine.Step(0.02);
        // With a shared texture the picture object stays the same from frame to frame; only its
        // pixels and the revision count change.
        EXPECT_EQ(image->picture(), shared);
        colours.insert(ShownRed());
    }
    EXPECT_GT(shared->texture->revision, revision);
    EXPECT_EQ(colours, (std::set<int>{0, 255}));

    web->Clear(true);
    EXPECT_FALSE(image->picture());
    // Set between clearing and loading, so that the new frames are made in this mode from the
    // start.
    web->SetSharedTexture(false);
    web->SetFilterMode(FilterMode::Point);
    LoadGif("/two.gif");
    std::set<Picture*> pictures;
    for (int i = 0; i < 40; ++i) {
        engine.Step(0.02);
        pictures.insert(image->picture().get());
    }
    // One picture for each of the two frames, reused on every round instead of being made anew.
    EXPECT_EQ(pictures.size(), 2u);
    EXPECT_EQ(image->picture()->texture->filterMode, FilterMode::Point);
    for (const auto& frame : web->gifTextures())
        EXPECT_FALSE(frame.pixels) << "held by the picture alone";
}

TEST_F(WebImageComponentTest, ThreadsTheSameGifAddressOnlyResumesAndStopShowsTheFirstFrame) {
    LoadGif("/two.gif");
    web->Pause();
    const int index = web->spriteIndex();
    // A full second, over three rounds of the GIF, in which a paused index must not move.
    engine.StepFrames(20, 0.05);
    EXPECT_EQ(web->spriteIndex(), index);

    web->SetUrl(server.Url("/two.gif"));
    EXPECT_TRUE(web->isPlaying());
    engine.StepFrames(20, 0.05);
    // Still a single request: setting the address that is already loaded starts playback again
    // without a second download.
    EXPECT_EQ(server.Hits("/two.gif"), 1);
    EXPECT_EQ(web->gifTextures().size(), 2u);

    // Unlike a pause, stopping goes back to frame 0 and redraws it at once, with no engine step
    // needed before the check.
    web->Stop();
    EXPECT_FALSE(web->isPlaying());
    EXPECT_EQ(web->spriteIndex(), 0);
    EXPECT_EQ(ShownRed(), 255);
}

TEST_F(WebImageComponentTest, ThreadsASecondGifReplacesTheFramesOfTheFirst) {
    LoadGif("/two.gif");
    LoadGif("/blue.gif");
    // One frame, not three: the new GIF's frames take the place of the old ones and are not added
    // to them.
    ASSERT_EQ(web->gifTextures().size(), 1u);
    EXPECT_EQ(web->width(), 3);
    EXPECT_EQ(web->loopCount(), 5);
    engine.StepFrames(3, 0.2);
    // The whole colour is compared, because green and blue both have a red channel of 0.
    EXPECT_EQ(image->picture()->texture->pixels->Pixel(0, 0), (render::Color{0, 0, 255, 255}));
}

TEST_F(WebImageComponentTest, ThreadsClearingDuringTheDecodeDropsEverythingItWouldReport) {
    web->SetUrl(server.Url("/two.gif"));
    ASSERT_TRUE(RunUntil([&] { return web->hasGifBytes(); }));
    // The bytes have arrived but the decode has not been waited for, so whatever it reports later
    // meets a cleared component.
    web->Clear(true);
    FinishDecoding();
    engine.StepFrames(5, 0.05);
    EXPECT_TRUE(web->gifTextures().empty());
    EXPECT_FALSE(web->isPlaying());
    EXPECT_FALSE(web->hasGifBytes());
    EXPECT_TRUE(web->currentUrl().empty());
    EXPECT_FALSE(image->picture());
}

TEST_F(WebImageComponentTest, ThreadsClearingDuringTheDownloadIsFinal) {
    for (const char* path : {"/two.gif", "/wide.png"}) {
        web->SetUrl(server.Url(path));
        // Cleared before the engine takes another step. The request still goes out, as the hit
        // count below shows, so its answer arrives with nobody wanting it.
        web->Clear(true);
        // The component is meant to stay empty and gives nothing to wait for, so the manager's
        // pending counts tell when the download is over.
        ASSERT_TRUE(RunUntil([&] {
            auto& manager = WebImageManager::Instance();
            return manager.pendingGifTasks() == 0 && manager.pendingImageTasks() == 0;
        }));
        FinishDecoding();
        engine.StepFrames(5, 0.05);
        EXPECT_EQ(server.Hits(path), 1) << path;
        EXPECT_FALSE(web->hasGifBytes()) << path << ": the late bytes were kept";
        EXPECT_TRUE(web->gifTextures().empty()) << path;
        EXPECT_FALSE(web->isPlaying()) << path;
        EXPECT_FALSE(image->picture()) << path << ": the late picture was shown";
    }
}

TEST_F(WebImageComponentTest, ThreadsDestroyingTheComponentDuringTheDecodeIsSafe) {
    web->SetUrl(server.Url("/two.gif"));
    ASSERT_TRUE(RunUntil([&] { return web->hasGifBytes(); }));
    // From here on web and image must not be used. The remaining steps only give the outstanding
    // decode a chance to report to the destroyed component, and getting to the end is the whole
    // check.
    engine.Destroy(&web->gameObject());
    FinishDecoding();
    engine.StepFrames(3, 0.05);
    SUCCEED();
}

TEST_F(WebImageComponentTest, ThreadsAGifThatDoesNotDecodeIsLoggedAndForgotten) {
    // Capturing has to begin before the load, or the error line could be missed.
    LogCapture log;
    web->SetUrl(server.Url("/broken.gif"));
    ASSERT_TRUE(RunUntil([&] { return web->hasGifBytes(); }));
    FinishDecoding();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "does not decode"));
    EXPECT_TRUE(web->gifTextures().empty());
    // The bad bytes must not be left in the cache file for this address either.
    EXPECT_FALSE(
        Files::Exists(WebImageManager::Instance().GifCacheFile(server.Url("/broken.gif"))));
}
