/*
 * Keeps each answer as a JSON file that wraps the answer's text with the request string, a
 * timestamp and a format version. A write replaces the request's file; a read passes through the
 * version, request and age checks before the inner text is parsed. The functions work only on
 * files and share no state in memory.
 */
#include "services/account/VoskServerCache.h"

#include <charconv>

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"
#include "engine/base/Time.h"
#include "services/Ticks.h"

namespace Vosk::Server {
namespace {

// Hashing gives a short, valid file name whatever characters the request string holds. Two
// requests could share a name, so the entry also stores the full string.
std::filesystem::path FileOf(const std::string& requestString) {
    return VoskServerCache::GetCacheRootDirectory() / (Codec::Md5Hex(requestString) + ".json");
}

Json Required(const Json& entry, std::string_view key) {
    if (!entry.Has(key)) throw JsonError(fmt::format("Missing key {} in token {}", key, entry.Dump()));
    return entry[key];
}

// The whole text must be a number, or the entry is stale. With a maximum of 60 seconds, an entry
// 60 seconds old is fresh and one 61 seconds old is not.
bool IsFresh(const std::string& timestamp, std::chrono::seconds maxAge) {
    int64_t stored = 0;
    const char* end = timestamp.data() + timestamp.size();
    const std::from_chars_result read = std::from_chars(timestamp.data(), end, stored);
    return read.ec == std::errc() && read.ptr == end && Ticks::Of(Time::Calendar()) - Ticks::Unpack(stored) <= maxAge;
}

std::optional<Json> ReadEntry(const Json& entry, const std::string& requestString, MaxAge maxAge) {
    // The version comes first, so an entry in another format is a quiet miss before its other keys
    // are required.
    if (Required(entry, "cacheVersion").Int() != VoskServerCache::CACHE_VERSION) return {};
    if (const std::string stored = Required(entry, "requestString").String(); stored != requestString) {
        Log::Warning("Seems to be a hash collision between {} and {}. The caching will work poorly", requestString,
                     stored);
        return {};
    }
    // The timestamp is read only when an age is given.
    if (maxAge && !IsFresh(Required(entry, "timestamp").String(), *maxAge)) return {};
    const Json body = Json::Parse(Required(entry, "cachedJSON").String());
    if (!body.IsObject()) body.Fail("is not an object");
    return body;
}

}  // namespace

std::filesystem::path VoskServerCache::GetCacheRootDirectory() {
    return Folders::Current().cache / "VoskServerCache";
}

void VoskServerCache::CacheJSONResponse(const std::string& requestString, const Json& json) {
    const Json entry = Json::Object({
        {"cachedJSON", json.Dump()},
        {"requestString", requestString},
        {"timestamp", std::to_string(Ticks::Pack(Time::Calendar(), Ticks::kUtc))},
        {"cacheVersion", CACHE_VERSION},
    });
    // If the write fails, the file is removed, so that a later read misses instead of finding an
    // older or partial answer.
    if (const std::error_code error = Files::Write(FileOf(requestString), entry.Dump())) {
        Log::Error("Could not cache the answer to {}: {}", requestString, error.message());
        ClearCache(requestString);
    }
}

std::optional<Json> VoskServerCache::GetCachedJSONResponse(const std::string& requestString, MaxAge useCacheMaxAge) {
    const std::optional<std::string> text = Files::Read(FileOf(requestString));
    // A file that can't be read is an ordinary miss and is not logged, unlike one with bad
    // content.
    if (!text) return {};
    try {
        return ReadEntry(Json::Parse(*text), requestString, useCacheMaxAge);
    } catch (const JsonError& error) {
        Log::Error("Failed to get cached json for requestString {} because of error {} trace {}", requestString,
                   error.what(), Process::CallStack());
        return {};
    }
}

void VoskServerCache::ClearCache(const std::string& requestString) {
    std::error_code ignored;
    std::filesystem::remove(FileOf(requestString), ignored);
}

void VoskServerCache::ClearAllCaches() {
    std::error_code ignored;
    std::filesystem::remove_all(GetCacheRootDirectory(), ignored);
}

}  // namespace Vosk::Server
