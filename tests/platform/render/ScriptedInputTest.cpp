/*
 * Feeds script text and files to ScriptedInput and checks which events come back from Poll and
 * when. An event is handed out once, so the tests poll with rising frame numbers and depend on the
 * order of those calls. Where log lines are checked, a LogCapture stands before the parse that
 * writes them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/ScriptedInput.h"

namespace platform::render {
namespace {

using Type = InputEvent::Type;

TEST(ScriptedInputTest, TapsAndEventsComeOutOnTheirFrames) {
    ScriptedInput input = ScriptedInput::FromText(
        "# level 1\n"
        "\n"
        "5 100 200\n"
        "3 down 10.5 20 2\r\n"
        "4 move 11 21 2\n"
        "4 up 12 22 2\n"
        "7 key Return\n"
        "7 text Hello world\n"
        "9 quit\n");
    // Taps and key lines make two events, a press and a release, and the other lines one: 2 + 1 +
    // 1 + 1 + 2 + 1 + 1 = 9.
    EXPECT_EQ(input.EventCount(), 9u);
    EXPECT_EQ(input.LastFrame(), 9);
    EXPECT_TRUE(input.Poll(2).empty());

    // The script lists frame 5 before frame 3, yet frame 3 comes out first: the frame number
    // decides, not the line's place.
    auto f3 = input.Poll(3);
    ASSERT_EQ(f3.size(), 1u);
    EXPECT_EQ(f3[0].type, Type::PointerDown);
    EXPECT_EQ(f3[0].position, (Vec2{10.5f, 20}));
    // This script line ends in \r\n; the carriage return must not spoil its last field, the id.
    EXPECT_EQ(f3[0].pointerId, 2);

    auto f4 = input.Poll(4);
    ASSERT_EQ(f4.size(), 2u);
    EXPECT_EQ(f4[0].type, Type::PointerMove);
    EXPECT_EQ(f4[1].type, Type::PointerUp);

    auto f5 = input.Poll(5);
    ASSERT_EQ(f5.size(), 1u);
    EXPECT_EQ(f5[0].type, Type::PointerDown);
    EXPECT_EQ(f5[0].position, (Vec2{100, 200}));
    EXPECT_EQ(f5[0].pointerId, 0);
    // The tap lets go one frame later; skipped frames are caught up.
    auto f8 = input.Poll(8);
    // Frame 6 gives the tap's release, frame 7 the key's press and release and then the text: 1 +
    // 2 + 1 = 4.
    ASSERT_EQ(f8.size(), 4u);
    EXPECT_EQ(f8[0].type, Type::PointerUp);
    EXPECT_EQ(f8[1].type, Type::KeyDown);
    EXPECT_EQ(f8[1].key, "Return");
    EXPECT_EQ(f8[2].type, Type::KeyUp);
    EXPECT_EQ(f8[3].type, Type::Text);
    EXPECT_EQ(f8[3].text, "Hello world");
    EXPECT_FALSE(input.Finished());
    auto f9 = input.Poll(9);
    ASSERT_EQ(f9.size(), 1u);
    EXPECT_EQ(f9[0].type, Type::Quit);
    EXPECT_TRUE(input.Finished());
    EXPECT_TRUE(input.Poll(100).empty());
}

TEST(ScriptedInputTest, PauseAndResumeLinesComeOutAsTheAppsLife) {
    ScriptedInput input = ScriptedInput::FromText("12 resume\n10 pause\n11 pause now\n");
    ASSERT_EQ(input.EventCount(), 2u) << "a pause takes no words after it";
    auto f10 = input.Poll(10);
    ASSERT_EQ(f10.size(), 1u);
    EXPECT_EQ(f10[0].type, Type::Pause);
    auto f12 = input.Poll(12);
    ASSERT_EQ(f12.size(), 1u);
    EXPECT_EQ(f12[0].type, Type::Resume);
}

TEST(ScriptedInputTest, BadLinesAreLoggedWithTheirNumberAndSkipped) {
    LogCapture log;
    ScriptedInput input = ScriptedInput::FromText(
        "x 1 2\n"         // 1: no frame
        "-1 1 2\n"        // 2: negative frame
        "1 5\n"           // 3: tap without y
        "1 down 1\n"      // 4: no y
        "1 down 1 2 -3\n" // 5: bad id
        "1 jump 1 2\n"    // 6: unknown
        "1 key\n"         // 7: no name
        "1 up 1 2 3 4\n"  // 8: too many
        "2 3 4\n");       // 9: fine
    // The ninth line alone parses, and as a tap it counts twice.
    EXPECT_EQ(input.EventCount(), 2u);
    for (int line = 1; line <= 8; ++line)
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Input script line " + std::to_string(line) + " skipped"))
            << line;
    EXPECT_FALSE(log.Contains("line 9"));
}

TEST(ScriptedInputTest, ReadsFilesAndReportsAMissingOne) {
    std::string path = std::string(TT_BINARY_DIR) + "/scripted_input_test.txt";
    {
        // The inner scope closes the stream, so the line is on disk before FromFile reads it.
        std::ofstream file(path);
        file << "0 1 1\n";
    }
    EXPECT_EQ(ScriptedInput::FromFile(path).EventCount(), 2u);
    LogCapture log;
    EXPECT_EQ(ScriptedInput::FromFile(path + ".missing").EventCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read the input script"));
}

}  // namespace
}  // namespace platform::render
