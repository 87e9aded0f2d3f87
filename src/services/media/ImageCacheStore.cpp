/*
 * Keeps picture files in one folder beside a JSON list of ids and storing times. The Async forms
 * run Store and TryGet on a worker, and one lock keeps these and ClearCache apart. The list is
 * read from disk when first needed and then kept in memory. Store writes the picture before the
 * list, and TryGet consults the list before the file.
 */
#include "services/media/ImageCacheStore.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/task/Wait.h"

namespace fs = std::filesystem;

namespace {

void LogFailure(std::string_view action, std::string_view message) {
    Log::Error("An error occured while trying to {} cache: {}", action, message);
}

}  // namespace

ImageCacheStore::ImageCacheStore(std::chrono::seconds maxAge)
    : _maxAge(maxAge), _folder(Folders::Current().data / CACHE_DIR_PATH) {}

Task<> ImageCacheStore::StoreAsync(Ticks::Instant currentTime, int imageId, std::string data) {
    // The shared pointer keeps the store alive until the worker is done, even if its owner lets go
    // meanwhile.
    return RunOnWorker([self = shared_from_this(), currentTime, imageId, data = std::move(data)] {
        self->Store(currentTime, imageId, data);
    });
}

Task<std::optional<std::string>> ImageCacheStore::TryGetAsync(Ticks::Instant currentTime, int imageId) {
    return RunOnWorker(
        [self = shared_from_this(), currentTime, imageId] { return self->TryGet(currentTime, imageId); });
}

void ImageCacheStore::Store(Ticks::Instant currentTime, int imageId, std::string_view data) {
    const std::scoped_lock lock(_storeLock);
    Entries& entries = GetEntries("store");
    // The picture goes first: if writing it fails, no new entry is made for a file that isn't
    // there.
    std::error_code error = Files::Write(GetImageSavePath(imageId), data);
    if (!error) {
        // Storing an id again renews its entry instead of adding a second one.
        const auto found = std::ranges::find(entries, imageId, &ImageCacheEntry::imageId);
        (found == entries.end() ? entries.emplace_back() : *found) = {imageId, Ticks::Pack(currentTime, Ticks::kLocal)};
        error = StoreEntries(entries);
    }
    if (error) LogFailure("store", error.message());
}

std::optional<std::string> ImageCacheStore::TryGet(Ticks::Instant currentTime, int imageId) {
    const std::scoped_lock lock(_storeLock);
    const Entries& entries = GetEntries("fetch");
    const auto found = std::ranges::find(entries, imageId, &ImageCacheEntry::imageId);
    // An entry is stale as soon as it reaches the greatest age: with 60 seconds, one stored at
    // 12:00:00 is a miss from 12:01:00 on. Its entry and file stay in place.
    if (found == entries.end() || Ticks::Of(currentTime) >= Ticks::Unpack(found->timeStamp) + _maxAge) return {};
    return Files::Read(GetImageSavePath(imageId));
}

void ImageCacheStore::ClearCache() {
    const std::scoped_lock lock(_storeLock);
    Log::Info("Deleteing image cache: {}", _folder.string());
    std::error_code error;
    const std::vector<fs::path> files(fs::directory_iterator(_folder, error), fs::directory_iterator{});
    // A folder that does not exist ends here too, with nothing to clear and no failure logged.
    if (error) return;
    Log::Info("Found {} files", files.size());
    for (const fs::path& file : files) {
        Log::Info("Deleting {}", file.string());
    }
    fs::remove_all(_folder, error);
    if (error) LogFailure("clear", error.message());
}

fs::path ImageCacheStore::GetImageSavePath(int imageId) const {
    return _folder / fmt::format("cache_{}.png", imageId);
}

ImageCacheStore::Entries& ImageCacheStore::GetEntries(std::string_view action) {
    if (_entries) return *_entries;
    // Made before reading, so that a missing or damaged list counts as loaded and is not read
    // again.
    Entries& entries = _entries.emplace();
    const std::optional<std::string> text = Files::Read(GetEntriesSavePath());
    if (!text) return entries;
    try {
        for (const Json& entry : Json::Parse(*text, CACHE_FILE_PATH)["entries"].Items()) {
            entries.push_back({entry["imageId"].Int(), entry["_timeStamp"].Int64()});
        }
    } catch (const JsonError& error) {
        LogFailure(action, error.what());
        // Drops what was read before the error, so a damaged list counts as empty.
        entries.clear();
    }
    return entries;
}

std::error_code ImageCacheStore::StoreEntries(const Entries& entries) const {
    Json list = Json::Array();
    for (const ImageCacheEntry& entry : entries) {
        // GetEntries reads these same names.
        list.Push(Json::Object({{"imageId", entry.imageId}, {"_timeStamp", entry.timeStamp}}));
    }
    return Files::WriteAtomically(GetEntriesSavePath(), Json::Object({{"entries", list}}).Dump());
}
