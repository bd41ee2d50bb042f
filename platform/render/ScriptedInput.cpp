/*
 * Turns a text script into a list of events sorted by frame, then hands them out as the frame
 * count passes them. FromText splits the script into lines and words, checks a line completely
 * before adding its events, and logs the lines it skips. Poll walks the sorted list with one index
 * that only moves forward, so a script plays once.
 */
#include "platform/render/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform::render {
namespace {

// Cuts the next word off the front of rest and leaves the remainder, with its leading blanks, in
// rest. An empty result means no word was left.
std::string_view NextWord(std::string_view& rest) {
    std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    std::size_t end = rest.find_first_of(" \t", start);
    std::string_view word = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
    return word;
}

template <class T>
bool ParseNumber(std::string_view word, T& out) {
    // The whole word has to be a number: "12abc" stops at the "a" and fails, and so does "3.5"
    // when T is a whole-number type.
    if (word.empty()) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

ScriptedInput ScriptedInput::FromText(std::string_view script) {
    using Type = InputEvent::Type;
    ScriptedInput input;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= script.size()) {
        std::size_t end = script.find('\n', pos);
        std::string_view line = script.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // Without a further newline pos moves past the end, which stops the loop. After a final
        // newline pos equals the size, so one last empty line is read and ignored.
        pos = end == std::string_view::npos ? script.size() + 1 : end + 1;
        ++lineNumber;
        // Files are read in binary mode, so a "\r\n" ending leaves its "\r" here; it would
        // otherwise stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        std::string_view first = NextWord(rest);
        if (first.empty() || first.front() == '#') continue;

        auto fail = [&](const char* why) {
            Log::Error("Input script line " + std::to_string(lineNumber) + " skipped (" + why + "): " +
                       std::string(line));
        };
        std::int64_t frame = 0;
        if (!ParseNumber(first, frame) || frame < 0) {
            fail("no frame number");
            continue;
        }
        std::string_view verb = NextWord(rest);
        auto pointer = [&](std::string_view xWord, Type type) -> bool {
            float x = 0, y = 0;
            int id = 0;
            // The caller has already taken x from rest, so these two calls, run in this order,
            // yield y and the optional id.
            std::string_view yWord = NextWord(rest), idWord = NextWord(rest);
            if (!ParseNumber(xWord, x) || !ParseNumber(yWord, y)) return false;
            if (!idWord.empty() && (!ParseNumber(idWord, id) || id < 0)) return false;
            if (!NextWord(rest).empty()) return false;
            // Added only after all checks, so a bad line leaves no event behind.
            input.events_.push_back({frame, InputEvent::Pointer(type, {x, y}, id)});
            return true;
        };
        float probe = 0;
        // A number in the verb's place means the short tap form, and that number is already its x.
        if (ParseNumber(verb, probe)) {
            // "<frame> <x> <y>": a tap.
            std::string_view yWord = NextWord(rest);
            float x = probe, y = 0;
            if (!ParseNumber(yWord, y) || !NextWord(rest).empty()) {
                fail("a tap needs x and y");
                continue;
            }
            input.events_.push_back({frame, InputEvent::Pointer(Type::PointerDown, {x, y})});
            // The release gets a later frame than the press, so a caller polling frame by frame
            // sees the pointer held for one frame. It may now lie after events of lines still to
            // come; the sort below puts it right.
            input.events_.push_back({frame + 1, InputEvent::Pointer(Type::PointerUp, {x, y})});
        } else if (verb == "down" || verb == "move" || verb == "up") {
            Type type = verb == "down" ? Type::PointerDown : verb == "up" ? Type::PointerUp : Type::PointerMove;
            if (!pointer(NextWord(rest), type)) fail("expected x y [id]");
        } else if (verb == "key") {
            std::string_view name = NextWord(rest);
            if (name.empty() || !NextWord(rest).empty()) {
                fail("expected one key name");
                continue;
            }
            InputEvent down, up;
            down.type = Type::KeyDown;
            up.type = Type::KeyUp;
            down.key = up.key = std::string(name);
            input.events_.push_back({frame, down});
            input.events_.push_back({frame, up});
        } else if (verb == "text") {
            std::size_t start = rest.find_first_not_of(" \t");
            if (start == std::string_view::npos) {
                fail("no text");
                continue;
            }
            InputEvent text;
            text.type = Type::Text;
            // Blanks inside and after the text are kept; those before it are dropped.
            text.text = std::string(rest.substr(start));
            input.events_.push_back({frame, text});
        } else if ((verb == "quit" || verb == "pause" || verb == "resume") && NextWord(rest).empty()) {
            InputEvent event;
            event.type = verb == "quit" ? Type::Quit : verb == "pause" ? Type::Pause : Type::Resume;
            input.events_.push_back({frame, event});
        } else {
            // Also reached by quit, pause or resume with extra words after them.
            fail("unknown event");
        }
    }
    // The sort has to be stable to keep file order within a frame. "10 5 5" followed by "11 down 8
    // 8" gives the tap's release before the new press, both on frame 11.
    std::stable_sort(input.events_.begin(), input.events_.end(),
                     [](const Timed& a, const Timed& b) { return a.frame < b.frame; });
    return input;
}

ScriptedInput ScriptedInput::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read the input script " + path);
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    return FromText(text.str());
}

std::vector<InputEvent> ScriptedInput::Poll(std::int64_t frame) {
    // Relies on the sorted list: the loop stops at the first event still in the future. A jump
    // from frame 3 to 10 returns the events of 4 to 10 together.
    std::vector<InputEvent> due;
    while (next_ < events_.size() && events_[next_].frame <= frame) due.push_back(events_[next_++].event);
    return due;
}

}  // namespace platform::render
