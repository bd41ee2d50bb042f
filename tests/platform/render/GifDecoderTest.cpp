/*
 * Encodes small GIFs in memory and feeds them to the decoder, first directly and then through a
 * worker thread. The decoder hands each composed frame to a sink, which can stop it by returning
 * false, and returns the info, an error text and a cancelled mark at the end. The worker posts its
 * reports to the engine, which runs the callbacks on the main thread in a later Step. Tests that
 * read results therefore start jobs, call WaitIdle so that decoding is over, and then step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/render/ImageWorker.h"
#include "platform/render/GifDecoder.h"
#include "tests/support/GifWriter.h"

using namespace platform;
using namespace platform::render;
using testing_support::GifTestFile;
using testing_support::GifTestFrame;
using testing_support::SolidFrame;
using testing_support::WriteGif;

namespace {

// Index 1 is red, 2 green and 3 blue; the frames below pick their colours by these indices.
const std::vector<GifColorType> kPalette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

// The sink keeps each frame and never asks to stop. Frames delivered before an error stay in the
// returned vector, so a caller needs result to tell a full decode from a broken one.
std::vector<GifFrame> DecodeAll(const std::string& bytes, GifDecoder::Result* result = nullptr) {
    std::vector<GifFrame> frames;
    auto r = GifDecoder::Decode(bytes, [&](GifFrame f) {
        frames.push_back(std::move(f));
        return true;
    });
    if (result) *result = r;
    return frames;
}

// n frames of one red pixel each, made by repeating the bytes of one frame.
std::string TinyFrames(int n) {
    const std::string one = WriteGif({1, 1, kPalette, {SolidFrame(1, 1, 1, 1)}, -1});
    const std::string two = WriteGif({1, 1, kPalette, {SolidFrame(1, 1, 1, 1), SolidFrame(1, 1, 1, 1)}, -1});
    // The two files differ by one frame block, so the difference of their sizes is the length of
    // that block. In the one-frame file it ends just before the trailer byte, which gives the
    // length of the head in front of it.
    const std::size_t frameBytes = two.size() - one.size();
    const std::size_t head = one.size() - 1 - frameBytes;  // the file ends with its trailer
    std::string out = one.substr(0, head);
    out.reserve(head + frameBytes * static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i) out.append(one, head, frameBytes);
    // The semicolon is byte 0x3B, the GIF trailer that was left out of the copied range.
    return out + ";";
}

Color Red() { return {255, 0, 0, 255}; }
Color Green() { return {0, 255, 0, 255}; }
Color Blue() { return {0, 0, 255, 255}; }

}  // namespace

TEST(GifDecoder, FramesComposeOverEarlierOnesWithTransparencyDelaysAndLoops) {
    GifTestFile file{4, 2, kPalette, {}, 0};
    file.frames.push_back(SolidFrame(4, 2, 1, 1));  // red, 0.01 s
    GifTestFrame patch = SolidFrame(2, 1, 2, 20);   // green patch, 0.2 s
    // Placed at (1,1) and two pixels wide, the patch covers (1,1) and (2,1). Pixel (0,0) lies
    // outside it and is still expected to be red, because the sink gets the whole composed screen
    // and not the patch alone.
    patch.left = 1;
    patch.top = 1;
    patch.indices = {2, 0};
    patch.transparentIndex = 0;  // its second pixel lets red through
    file.frames.push_back(patch);

    GifDecoder::Result result;
    auto frames = DecodeAll(WriteGif(file), &result);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.info.width, 4);
    EXPECT_EQ(result.info.height, 2);
    EXPECT_EQ(result.info.loopCount, 0);
    EXPECT_EQ(result.info.frameCount, 2);
    ASSERT_EQ(frames.size(), 2u);
    // GIF delays count hundredths of a second: 1 gives 0.01 s and 20 gives 0.2 s.
    EXPECT_FLOAT_EQ(frames[0].delaySeconds, 0.01f);
    EXPECT_FLOAT_EQ(frames[1].delaySeconds, 0.2f);
    EXPECT_EQ(frames[0].pixels->width, 4);
    EXPECT_EQ(frames[1].pixels->Pixel(0, 0), Red());
    EXPECT_EQ(frames[1].pixels->Pixel(1, 1), Green());
    EXPECT_EQ(frames[1].pixels->Pixel(2, 1), Red());
}

TEST(GifDecoder, DisposalClearsOrRestoresTheFramesArea) {
    struct Case {
        int disposal;
        Color afterPatch;  // pixel (0,0) in the third frame
    };
    // A disposal takes effect after its frame was shown, so the second frame is green at (0,0) in
    // each case. The third frame draws at (1,1) alone and so reveals what the patch left behind: a
    // cleared pixel, the red of the first frame, or the green itself.
    for (Case c : {Case{DISPOSE_BACKGROUND, Color::Transparent()}, Case{DISPOSE_PREVIOUS, Red()},
                   Case{DISPOSE_DO_NOT, Green()}}) {
        GifTestFile file{2, 2, kPalette, {}, -1};
        file.frames.push_back(SolidFrame(2, 2, 1, 10));
        GifTestFrame patch = SolidFrame(1, 1, 2, 10);
        patch.disposal = c.disposal;
        file.frames.push_back(patch);
        GifTestFrame corner = SolidFrame(1, 1, 3, 10);
        corner.left = 1;
        corner.top = 1;
        file.frames.push_back(corner);

        GifDecoder::Result result;
        auto frames = DecodeAll(WriteGif(file), &result);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(result.info.loopCount, -1);
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[1].pixels->Pixel(0, 0), Green()) << "disposal " << c.disposal;
        EXPECT_EQ(frames[2].pixels->Pixel(0, 0), c.afterPatch) << "disposal " << c.disposal;
        EXPECT_EQ(frames[2].pixels->Pixel(1, 1), Blue());
    }
}

TEST(GifDecoder, InterlacedRowsLandInTheirPlaces) {
    GifTestFile file{1, 10, kPalette, {}, -1};
    GifTestFrame frame = SolidFrame(1, 10, 0, 0);
    // Row y gets palette index 1 + y % 3, so neighbouring rows differ in colour. Ten rows reach
    // all four interlace passes: rows 0 and 8, then 4, then 2 and 6, then the odd ones.
    for (int y = 0; y < 10; ++y)
        frame.indices[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(1 + y % 3);
    frame.interlaced = true;
    file.frames.push_back(frame);
    auto frames = DecodeAll(WriteGif(file));
    ASSERT_EQ(frames.size(), 1u);
    for (int y = 0; y < 10; ++y) {
        const Color expected = y % 3 == 0 ? Red() : y % 3 == 1 ? Green() : Blue();
        EXPECT_EQ(frames[0].pixels->Pixel(0, y), expected) << "row " << y;
    }
}

TEST(GifDecoder, BadFilesEndInAnErrorText) {
    GifTestFile good{2, 2, kPalette, {SolidFrame(2, 2, 1, 10)}, -1};
    const std::string bytes = WriteGif(good);
    // The single frame is one pixel, so it is the stated screen size, one column more than 4096 x
    // 4096, that must be refused.
    GifTestFile huge{4097, 4096, kPalette, {SolidFrame(1, 1, 1, 1)}, -1};  // a screen over the cap

    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"empty", ""}, Case{"html", "<html>not found</html>"},
          Case{"signature only", "GIF89a"}, Case{"truncated", bytes.substr(0, bytes.size() / 2)},
          Case{"screen over the cap", WriteGif(huge)}}) {
        GifDecoder::Result result;
        DecodeAll(c.bytes, &result);
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
}

TEST(GifDecoder, ASinkThatSaysStopEndsTheDecode) {
    GifTestFile file{2, 2, kPalette, {SolidFrame(2, 2, 1, 10), SolidFrame(2, 2, 2, 10)}, -1};
    int seen = 0;
    // The condition ++seen < 1 is already false at the first frame, so the second is never
    // delivered.
    auto result = GifDecoder::Decode(WriteGif(file), [&](GifFrame) { return ++seen < 1; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(seen, 1);
}

TEST(ImageWorkerThreads, ReportsReachTheMainThreadInOrder) {
    Engine engine;
    GifTestFile file{3,
                     3,
                     kPalette,
                     {SolidFrame(3, 3, 1, 5), SolidFrame(3, 3, 2, 5), SolidFrame(3, 3, 3, 5)},
                     2};
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    bool wrongThread = false;
    ImageWorker::Callbacks callbacks;
    callbacks.onFrame = [&](const GifFrame& f) {
        // Or-ed together, so one call on a wrong thread is remembered to the end.
        wrongThread |= std::this_thread::get_id() != mainThread;
        seen.push_back("frame " + std::to_string(f.pixels->Pixel(0, 0).r));
    };
    callbacks.onInfo = [&](const GifInfo& info) {
        seen.push_back("info loops " + std::to_string(info.loopCount));
    };
    callbacks.onDone = [&](bool ok, const std::string&) { seen.push_back(ok ? "done" : "failed"); };

    auto& worker = ImageWorker::Of(engine);
    worker.Start(WriteGif(file), callbacks);
    auto bad = callbacks;
    // Cleared so that the bad job can add just its outcome to seen.
    bad.onFrame = nullptr;
    bad.onInfo = nullptr;
    bad.onDone = [&](bool ok, const std::string& error) {
        seen.push_back(ok ? "bad done" : "bad failed: " + error);
    };
    worker.Start("GIF89a garbage", bad);
    worker.WaitIdle();
    EXPECT_TRUE(seen.empty()) << "nothing is reported before the main thread's next frame";
    engine.Step(1.0 / 45);
    EXPECT_FALSE(wrongThread);
    // Three frames, the info, the good job's end and the bad job's failure make six. Green and
    // blue both have a red channel of 0, so the second and third frames both read "frame 0". The
    // info follows the frames, and the second job reports after the first.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], "frame 255");
    EXPECT_EQ(seen[1], "frame 0");
    EXPECT_EQ(seen[3], "info loops 2");
    EXPECT_EQ(seen[4], "done");
    EXPECT_EQ(seen[5].rfind("bad failed: ", 0), 0u);
}

TEST(ImageWorkerThreads, ACancelledJobReportsNothingMore) {
    Engine engine;
    GifTestFile file{2, 2, kPalette, {SolidFrame(2, 2, 1, 5), SolidFrame(2, 2, 2, 5)}, -1};
    int reports = 0;
    ImageWorker::Callbacks callbacks;
    callbacks.onFrame = [&](const GifFrame&) { ++reports; };
    callbacks.onInfo = [&](const GifInfo&) { ++reports; };
    callbacks.onDone = [&](bool, const std::string&) { ++reports; };
    auto& worker = ImageWorker::Of(engine);
    auto decoded = worker.Start(WriteGif(file), callbacks);
    auto queued = worker.Start(WriteGif(file), callbacks);
    // The worker may or may not have begun this job, depending on timing; either way none of its
    // reports may arrive.
    worker.Cancel(queued);
    worker.WaitIdle();  // the first has finished and posted; its reports wait for the frame
    // Cancelling before the step must also silence reports that are already posted.
    worker.Cancel(decoded);
    engine.StepFrames(2, 1.0 / 45);
    EXPECT_EQ(reports, 0);
}

TEST(ImageWorkerThreads, AnEngineGoingAwayStopsTheWorker) {
    // Held by pointer so that the engine can be destroyed while jobs are still waiting.
    auto engine = std::make_unique<Engine>();
    GifTestFile file{64, 64, kPalette, {}, -1};
    for (int i = 0; i < 20; ++i)
        file.frames.push_back(SolidFrame(64, 64, static_cast<std::uint8_t>(i % 4), 5));
    const std::string bytes = WriteGif(file);
    auto& worker = ImageWorker::Of(*engine);
    for (int i = 0; i < 5; ++i) worker.Start(bytes, {});
    engine.reset();  // joins the worker mid-queue without a report reaching anything
    // Getting here without a hang or a crash is the whole check.
    SUCCEED();
}

TEST(ImageWorkerThreads, AGifOfCountlessTinyFramesIsCutAtTheCapAndReportedInBatches) {
    Engine engine;
    engine.SetPostedBudget(0);  // one report a frame, so each frame shows what one report carries
    int frames = 0;
    bool done = false, ok = true;
    std::string error;
    ImageWorker::Callbacks callbacks;
    callbacks.onFrame = [&](const GifFrame&) { ++frames; };
    callbacks.onDone = [&](bool success, const std::string& text) { done = true, ok = success, error = text; };
    auto& worker = ImageWorker::Of(engine);
    // One-pixel frames cost next to nothing in pixels, so it is the limit on their number that
    // ends this decode.
    worker.Start(TinyFrames(300000), callbacks);
    worker.WaitIdle();
    std::vector<int> perFrame;
    // Each entry is the number of frames that one step delivered. The bound of 5000 steps keeps a
    // lost onDone from looping forever.
    while (!done && perFrame.size() < 5000) {
        const int before = frames;
        engine.Step(1.0 / 45);
        perFrame.push_back(frames - before);
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("more than " + std::to_string(GifDecoder::kMaxFrames) + " frames"), std::string::npos);
    // The job ends as failed, yet the frames decoded before the cut are all delivered.
    EXPECT_EQ(frames, GifDecoder::kMaxFrames);
    EXPECT_EQ(perFrame.front(), 1) << "the first frame comes alone, at once";
    EXPECT_LE(*std::max_element(perFrame.begin(), perFrame.end()), static_cast<int>(ImageWorker::kFramesPerReport));
    // Full batches need kMaxFrames / kFramesPerReport steps; the 3 on top leave room for the lone
    // first frame, a partly filled batch and the final outcome.
    EXPECT_LE(perFrame.size(), 3 + GifDecoder::kMaxFrames / ImageWorker::kFramesPerReport);
}

TEST(ImageWorkerThreads, OtherWorkRunsThereAndItsAnswerOnTheMainThread) {
    Engine engine;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workedOn, answeredOn;
    bool answered = false;
    auto& worker = ImageWorker::Of(engine);
    // The work runs on the worker thread and returns a second function, the answer, which a later
    // step calls on the main thread. WaitIdle comes before workedOn is read, so the worker's write
    // to it is finished by then.
    worker.Run([&]() -> std::function<void()> {
        workedOn = std::this_thread::get_id();
        return [&] { answeredOn = std::this_thread::get_id(), answered = true; };
    });
    // The work itself may have run by the time of the cancel. It is the returned answer that must
    // not be called, and calling it fails the test.
    auto cancelled = worker.Run([&]() -> std::function<void()> { return [&] { ADD_FAILURE() << "cancelled"; }; });
    worker.WaitIdle();
    worker.Cancel(cancelled);
    EXPECT_FALSE(answered);
    engine.Step(1.0 / 45);
    EXPECT_TRUE(answered);
    EXPECT_NE(workedOn, mainThread);
    EXPECT_EQ(answeredOn, mainThread);
}
