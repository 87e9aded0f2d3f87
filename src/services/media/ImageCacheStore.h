#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "services/Ticks.h"

// Downloaded picture files on disk, with a list of when each was stored. Failures are logged and count as misses.
// Make it with make_shared, on the main thread; after that all but the two Async forms are safe from any thread.
class ImageCacheStore : public std::enable_shared_from_this<ImageCacheStore> {
public:
    static constexpr const char* CACHE_DIR_PATH = "imageCache";
    static constexpr const char* CACHE_FILE_PATH = "imagesEntries.json";

    explicit ImageCacheStore(std::chrono::seconds maxAge);

    Task<> StoreAsync(Ticks::Instant currentTime, int imageId, std::string data);
    Task<std::optional<std::string>> TryGetAsync(Ticks::Instant currentTime, int imageId);
    void Store(Ticks::Instant currentTime, int imageId, std::string_view data);
    std::optional<std::string> TryGet(Ticks::Instant currentTime, int imageId);
    void ClearCache();

    [[nodiscard]] const std::filesystem::path& GetDirPath() const { return _folder; }
    [[nodiscard]] std::filesystem::path GetEntriesSavePath() const { return _folder / CACHE_FILE_PATH; }
    [[nodiscard]] std::filesystem::path GetImageSavePath(int imageId) const;

private:
    struct ImageCacheEntry {
        int imageId = 0;
        int64_t timeStamp = 0;
    };
    using Entries = std::vector<ImageCacheEntry>;

    // Both need the lock. `action` is for the log.
    Entries& GetEntries(std::string_view action);
    [[nodiscard]] std::error_code StoreEntries(const Entries& entries) const;

    const std::chrono::seconds _maxAge;
    const std::filesystem::path _folder;
    std::mutex _storeLock;
    std::optional<Entries> _entries;
};
