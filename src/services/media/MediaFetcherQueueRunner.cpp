#include "services/media/MediaFetcherQueueRunner.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Wait.h"
#include "services/media/ImageCacheStore.h"

namespace {

void PrepareForDrawing(Texture& picture) {
    picture.SetSampling({.mipmaps = true});
    picture.Handle();
}

}  // namespace

void MediaFetcherQueueRunner::MediaQueueItem::Release() {
    image.reset();
    alive = false;
}

MediaFetcherQueueRunner::MediaFetcherQueueRunner(bool useCache, std::chrono::seconds maxAge, int maxNumberOfRunners)
    : _cacheStore(useCache ? std::make_shared<ImageCacheStore>(maxAge) : nullptr),
      _maxNumberOfRunners(maxNumberOfRunners) {
    Scenes::Unloaded().Add(this, [this](const SceneInfo&) { ClearMediaFetchItems(); });
}

Task<IMediaFetcher::Picture> MediaFetcherQueueRunner::GetImage(std::string uri, Ref<Node> downloadContext) {
    MediaQueueItem& item = _mediaItems[uri];
    item.uri = uri;
    item.alive = true;
    if (!item.image && _cacheStore) {
        const Picture cached = co_await LoadCached(uri);
        // Another caller may have been quicker.
        if (!item.image) item.image = cached;
    }
    if (item.image) co_return item.image;

    const Task<> download = item.awaiters.emplace_back().GetTask();
    _queue.push_back(&item);
    if (_numberOfActiveRunners < _maxNumberOfRunners) RunDownloads();
    co_await download;
    RequireContext(downloadContext);
    co_return item.image;
}

void MediaFetcherQueueRunner::ReturnImage(const Picture& image) {
    for (auto& [uri, item] : _mediaItems) {
        if (image && item.image == image) item.Release();
    }
}

void MediaFetcherQueueRunner::ClearMediaFetchItems() {
    for (auto& [uri, item] : _mediaItems) {
        item.Release();
    }
}

void MediaFetcherQueueRunner::PrintMediaItems() const {
    std::string list;
    for (const auto& [uri, item] : _mediaItems) {
        list += list.empty() ? uri : ", " + uri;
    }
    Log::Info("{}", list);
}

Task<IMediaFetcher::Picture> MediaFetcherQueueRunner::LoadCached(std::string uri) {
    const std::optional<std::string> file = co_await _cacheStore->TryGetAsync(Time::Calendar(), ImageId(uri));
    if (!file) co_return nullptr;
    co_await ClaimDecoder();
    const Picture picture = Decode(file);
    if (!picture) co_return nullptr;
    co_await ClaimDecoder();
    PrepareForDrawing(*picture);
    co_return picture;
}

Task<> MediaFetcherQueueRunner::ClaimDecoder() {
    while (_lastClaimedFrame == Time::Frame()) {
        co_await Wait::NextFrame();
    }
    _lastClaimedFrame = Time::Frame();
}

Task<> MediaFetcherQueueRunner::RunDownloads() {
    ++_numberOfActiveRunners;
    while (!_queue.empty()) {
        MediaQueueItem* item = _queue.front();
        _queue.pop_front();
        co_await Serve(item);
    }
    --_numberOfActiveRunners;
}

Task<> MediaFetcherQueueRunner::Serve(MediaQueueItem* item) {
    if (_fakeResponseTime) co_await Wait::Seconds(*_fakeResponseTime);
    std::exception_ptr failure;
    try {
        const Download download = co_await DownloadImage(item->uri);
        if (_cacheStore) _cacheStore->StoreAsync(Time::Calendar(), ImageId(item->uri), download.file);
        if (item->alive && !item->image) {
            PrepareForDrawing(*download.picture);
            item->image = download.picture;
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    for (const TaskSource<>& awaiter : std::exchange(item->awaiters, {})) {
        if (failure) {
            awaiter.Fail(failure);
        } else {
            awaiter.Complete();
        }
    }
}
