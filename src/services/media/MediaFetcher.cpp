#include "services/media/MediaFetcher.h"

#include "engine/base/Time.h"
#include "engine/task/Wait.h"
#include "services/media/ImageCacheStore.h"

MediaFetcher::MediaFetcher(bool useCache, std::chrono::seconds maxAge)
    : _cacheStore(useCache ? std::make_shared<ImageCacheStore>(maxAge) : nullptr) {}

Task<IMediaFetcher::Picture> MediaFetcher::GetImage(std::string uri, Ref<Node> downloadContext) {
    if (_fakeResponseTime) co_await Wait::Seconds(*_fakeResponseTime);
    if (_cacheStore) {
        const std::optional<std::string> file = co_await _cacheStore->TryGetAsync(Time::Calendar(), ImageId(uri));
        if (const Picture cached = Decode(file)) co_return cached;
    }
    const Download download = co_await DownloadImage(uri);
    if (_cacheStore) _cacheStore->StoreAsync(Time::Calendar(), ImageId(uri), download.file);
    RequireContext(downloadContext);
    co_return download.picture;
}
