#pragma once

#include <chrono>
#include <deque>
#include <map>

#include "services/media/IMediaFetcher.h"

class ImageCacheStore;

// The game's fetcher: a few downloads at a time, and one picture for all who ask for an address. It lets go of a
// picture when that is returned, and of all when the scene changes.
class MediaFetcherQueueRunner : public IMediaFetcher {
public:
    MediaFetcherQueueRunner(bool useCache, std::chrono::seconds maxAge, int maxNumberOfRunners);

    Task<Picture> GetImage(std::string uri, Ref<Node> downloadContext) override;
    void ReturnImage(const Picture& image) override;
    void ClearMediaFetchItems();
    void PrintMediaItems() const;

private:
    struct MediaQueueItem {
        void Release();

        std::string uri;
        Picture image;
        std::vector<TaskSource<>> awaiters;
        bool alive = true;
    };

    Task<Picture> LoadCached(std::string uri);
    // Lets one caller through in each frame.
    Task<> ClaimDecoder();
    Task<> RunDownloads();
    Task<> Serve(MediaQueueItem* item);

    std::shared_ptr<ImageCacheStore> _cacheStore;
    int _maxNumberOfRunners;
    int _numberOfActiveRunners = 0;
    int _lastClaimedFrame = -1;
    std::map<std::string, MediaQueueItem> _mediaItems;  // never shrinks, so pointers into it last
    std::deque<MediaQueueItem*> _queue;
};
