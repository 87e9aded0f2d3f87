/*
 * Takes analytics calls and appends events as lines of JSON to a local file. The distinct id and
 * the context are held in memory; Record builds the line, and Append makes room before it writes.
 */
#include "desktop/device/EventLog.h"

#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

std::string Now() {
    const Time::LocalDate now = Time::Local();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", now.year, now.month, now.day, now.hour, now.minute,
                       now.second, now.millisecond);
}

// As many whole lines as fit, from the end.
std::string_view LastLines(std::string_view text, size_t room) {
    if (text.size() <= room) return text;
    // The search starts at the edge of the last room bytes, so a line cut by that edge is skipped.
    // With three lines of 3 bytes and room for 5, it starts inside the second line and keeps only
    // the third.
    const size_t lineEnd = text.find('\n', text.size() - room);
    return lineEnd == text.npos ? "" : text.substr(lineEnd + 1);
}

}  // namespace

std::filesystem::path EventLog::File() {
    return Folders::Current().data / "events.jsonl";
}

Json EventLog::Answer(std::string_view method, const NativeLayer::Arguments& arguments) {
    // Answered before the first argument is read, since this question needs none.
    if (method == "getDistinctID") return _distinctId;
    const std::string first = arguments.at(0).String();
    if (method == "trackEvent") {
        Record(first, Json::Object());
    } else if (method == "trackEventWithProperties") {
        Record(first, Json::Parse(arguments.at(1).String()));
    } else if (method == "trackAdjustEvent") {
        Record("Attribution", Json::Object({{"token", first}}));
    } else if (method == "setDistinctID") {
        _distinctId = first;
    } else if (method == "registerSuperProperties") {
        _context = Json::Parse(first);
    }
    return {};
}

void EventLog::Record(const std::string& name, const Json& properties) {
    Json event = Json::Object({{"time", Now()}, {"event", name}, {"properties", properties}});
    // Handed over and emptied in one step, so later events go without a context until one is
    // registered again.
    if (!_context.IsNull()) event.Set("context", std::exchange(_context, {}));
    const std::string line = event.Dump() + "\n";
    // Longer lines are dropped silently. Append may keep half the limit in old lines, so a new
    // line of at most the other half still fits: 262144 + 262144 = 524288 bytes.
    if (line.size() > kLargestSize / 2) return;

    const bool failed = !Append(line);
    if (failed && !_failing) Log::Warning("Events cannot be written to {}", File().string());
    // Remembered so that a run of failures logs one warning; after a success the next failure is
    // logged again.
    _failing = failed;
}

bool EventLog::Append(const std::string& line) {
    std::error_code missing;
    const uintmax_t size = std::filesystem::file_size(File(), missing);
    // A file that does not exist yet skips the trimming, and opening it for appending creates it.
    if (!missing && size + line.size() > kLargestSize) {
        const std::string old = Files::Read(File()).value_or("");
        if (Files::Write(File(), LastLines(old, kLargestSize / 2))) return false;
    }
    std::ofstream file(File(), std::ios::app);
    return (file << line << std::flush).good();
}
