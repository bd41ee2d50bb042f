/*
 * Passes each log line through a level filter and then to one process-wide destination, either an
 * installed sink or standard error. The filter is an atomic read without a lock, while the sink is
 * read, replaced and called under a single mutex. LogCapture plugs itself in as that sink and
 * keeps its lines under its own mutex, so it sees only what the filter lets through.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
std::atomic<int> gFilter{static_cast<int>(LogLevel::Info)};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

}  // namespace

// The sink runs with the sink mutex held, so lines from several threads arrive one at a time. A
// sink must therefore not log or call SetSink itself: the mutex is not recursive.
void Log::Write(LogLevel level, std::string_view message) {
    if (static_cast<int>(level) < gFilter.load()) return;
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void Log::SetFilter(LogLevel minimum) { gFilter.store(static_cast<int>(minimum)); }
LogLevel Log::Filter() { return static_cast<LogLevel>(gFilter.load()); }

void Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

LogCapture::LogCapture() : previousFilter_(Log::Filter()) {
    Log::SetSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Taking the sink mutex here waits for a line still being delivered; after that no call can
    // reach this object through the captured pointer.
    Log::SetSink({});
    Log::SetFilter(previousFilter_);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace platform
