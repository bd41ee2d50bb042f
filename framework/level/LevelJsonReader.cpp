/*
 * Parses board JSON in one forward pass over the text, with a single cursor and no tree. Document
 * starts at the root object; Object and Array handle the punctuation and call back into lambdas
 * that pick a field by key and fill the board in place through Record, Vector, Int and Float. Each
 * step returns false at the first thing it does not take, and that false travels up until TryRead
 * drops the half-filled board. The cursor is not wound back, so a reader serves for one attempt.
 */
#include "framework/level/LevelJsonReader.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace framework {
namespace {

// Bounds the recursion of SkipValue, so a deeply nested unknown value ends in a refusal instead of
// using up the stack.
constexpr int kMaxDepth = 64;

// Holds only pointers into the caller's text, and the keys it hands out are views of the same
// text, so that text must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(LevelConfig& board) {
        SkipSpace();
        unsigned seen = 0;
        if (!Object([&](std::string_view key) {
                if (key == "random")
                    return Once(seen, 1) && NullOr([&] {
                               return Array([&] {
                                   // The element is added before it is read, so a null in the list
                                   // still yields a record with its defaults, here type 1 and
                                   // count 1.
                                   board.random.emplace_back();
                                   return Record(board.random.back());
                               });
                           });
                if (key == "pieces")
                    return Once(seen, 2) && NullOr([&] {
                               return Array([&] {
                                   board.pieces.emplace_back();
                                   return Record(board.pieces.back());
                               });
                           });
                // Unknown members are dropped, but their value must still be well formed, as the
                // cursor has to land right behind it.
                return SkipValue(0);
            }))
            return false;
        SkipSpace();
        // Only space may follow the root object; any other trailing text refuses the whole
        // document.
        return p_ == end_;
    }

private:
    // A member given twice is left to the general reader, which keeps the last one.
    static bool Once(unsigned& seen, unsigned bit) {
        // Every key of one object needs a bit of its own. A second "pos" in a piece finds bit 1
        // already set and fails.
        if (seen & bit) return false;
        seen |= bit;
        return true;
    }

    bool Record(RandomPieceConfig& c) {
        unsigned seen = 0;
        return NullOr([&] {
            return Object([&](std::string_view key) {
                if (key == "type") return Once(seen, 1) && NullOr([&] { return Int(c.type); });
                if (key == "count") return Once(seen, 2) && NullOr([&] { return Int(c.count); });
                return SkipValue(1);
            });
        });
    }

    bool Record(LevelItemConfig& c) {
        // Lives outside the lambdas so that it lasts for all members of this piece, and starts
        // afresh for the next one.
        unsigned seen = 0;
        return NullOr([&] {
            return Object([&](std::string_view key) {
                if (key == "pos") return Once(seen, 1) && NullOr([&] { return Vector(c.pos); });
                if (key == "type") return Once(seen, 2) && NullOr([&] { return Int(c.type); });
                if (key == "eulerAngles") return Once(seen, 4) && NullOr([&] { return Vector(c.eulerAngles); });
                return SkipValue(1);
            });
        });
    }

    bool Vector(LevelVector3& v) {
        unsigned seen = 0;
        return Object([&](std::string_view key) {
            if (key == "x") return Once(seen, 1) && NullOr([&] { return Float(v.x); });
            if (key == "y") return Once(seen, 2) && NullOr([&] { return Float(v.y); });
            if (key == "z") return Once(seen, 4) && NullOr([&] { return Float(v.z); });
            return SkipValue(2);
        });
    }

    template <class Body>
    bool NullOr(Body body) {
        // A null counts as read and leaves the target at its default. On any other value Literal
        // consumes nothing, so body starts at the same character.
        if (Literal("null")) return true;
        return body();
    }

    // {"key": value, ...}; member(key) reads the value. Space after each value is skipped here.
    template <class Member>
    bool Object(Member member) {
        if (p_ == end_ || *p_ != '{') return false;
        ++p_;
        SkipSpace();
        // The empty object is settled before the loop, because the loop demands a key each time
        // round. That is also why {"x":1,} fails: after the comma, String meets the brace instead
        // of a quote.
        if (p_ != end_ && *p_ == '}') return ++p_, true;
        while (true) {
            std::string_view key;
            if (!String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            // The callback must consume exactly one value, since the next character after space
            // has to be a comma or the closing brace.
            if (!member(key)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') return ++p_, true;
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    template <class Element>
    bool Array(Element element) {
        if (p_ == end_ || *p_ != '[') return false;
        ++p_;
        SkipSpace();
        if (p_ != end_ && *p_ == ']') return ++p_, true;
        while (true) {
            if (!element()) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') return ++p_, true;
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    // Plain ASCII texts only: no escapes, no control characters, nothing that needs UTF-8 checks.
    bool String(std::string_view& out) {
        if (p_ == end_ || *p_ != '"') return false;
        const char* start = ++p_;
        while (p_ != end_ && *p_ != '"') {
            auto c = static_cast<unsigned char>(*p_);
            // With escapes refused, the raw bytes between the quotes are the text itself, so a
            // view is enough and nothing is copied.
            if (c == '\\' || c < 0x20 || c >= 0x80) return false;
            ++p_;
        }
        if (p_ == end_) return false;
        out = std::string_view(start, static_cast<std::size_t>(p_ - start));
        ++p_;
        return true;
    }

    // The span of a JSON number, checked against the JSON grammar; integral says whether it
    // has neither fraction nor exponent.
    bool Number(std::string_view& span, bool& integral) {
        const char* start = p_;
        integral = true;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (p_ == end_) return false;
        // A leading zero ends the integer part: for 012 the span is just 0, and the caller then
        // fails on the 1 where it wants a comma or a closing bracket.
        if (*p_ == '0') {
            ++p_;
        } else if (*p_ >= '1' && *p_ <= '9') {
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        } else {
            return false;
        }
        if (p_ != end_ && *p_ == '.') {
            integral = false;
            ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            integral = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || *p_ < '0' || *p_ > '9') return false;
            while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        }
        span = std::string_view(start, static_cast<std::size_t>(p_ - start));
        return true;
    }

    bool Int(int& out) {
        std::string_view span;
        bool integral;
        // Judged by spelling, not by value: 2.0 and 2e0 are refused although both are whole.
        if (!Number(span, integral) || !integral) return false;
        std::int64_t value = 0;
        auto [ptr, ec] = std::from_chars(span.data(), span.data() + span.size(), value);
        if (ec != std::errc() || ptr != span.data() + span.size()) return false;
        // Reading into 64 bits first lets 3000000000 parse and then fail here instead of wrapping
        // in the cast; numbers too long even for 64 bits have already failed in from_chars.
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(value);
        return true;
    }

    // Narrowed from the integer or the double it reads as, the way the general reader does
    // (so "-0" is a plain zero).
    bool Float(float& out) {
        std::string_view span;
        bool integral;
        if (!Number(span, integral)) return false;
        const char* last = span.data() + span.size();
        if (integral) {
            // The length includes a minus sign. Fifteen digits stay below 10^15 and so below 2^53,
            // which makes the step through double exact and leaves the rounding to the float cast.
            if (span.size() > 15) return false;  // beyond the integers a double holds exactly
            std::int64_t value = 0;
            auto [ptr, ec] = std::from_chars(span.data(), last, value);
            if (ec != std::errc() || ptr != last) return false;
            out = static_cast<float>(static_cast<double>(value));
            return true;
        }
        double value = 0;
        auto [ptr, ec] = std::from_chars(span.data(), last, value);
        if (ec != std::errc() || ptr != last) return false;
        // Casting a double beyond the float range is undefined, so a value such as 1e39 is refused
        // before the cast.
        if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(value);
        return true;
    }

    // Moves the cursor only on a full match. The length is compared first because a string view
    // need not end in a terminator.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        return true;
    }

    // Checks and passes over one value of any kind. Its strings obey the same limits as keys, so
    // an escape inside an unknown member refuses the whole document too. Callers inside records
    // start at a higher depth, which counts towards the limit.
    bool SkipValue(int depth) {
        if (depth > kMaxDepth || p_ == end_) return false;
        switch (*p_) {
            case '{': return Object([&](std::string_view) { return SkipValue(depth + 1); });
            case '[': return Array([&] { return SkipValue(depth + 1); });
            case '"': {
                std::string_view ignored;
                return String(ignored);
            }
            case 't': return Literal("true");
            case 'f': return Literal("false");
            case 'n': return Literal("null");
            default: {
                std::string_view span;
                bool integral;
                return Number(span, integral);
            }
        }
    }

    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Next unread character; it equals end_ when the text is used up, so that is tested before
    // each dereference.
    const char* p_;
    const char* end_;
};

}  // namespace

std::optional<LevelConfig> LevelJsonReader::TryRead(std::string_view json) {
    LevelConfig board;
    Reader reader(json);
    // Success needs the entire text to be taken, so a partly filled board does not leave this
    // function. Empty text gives none, as Object finds no brace.
    if (!reader.Document(board)) return std::nullopt;
    return board;
}

}  // namespace framework
