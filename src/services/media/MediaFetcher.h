#pragma once

#include <chrono>

#include "services/media/IMediaFetcher.h"

class ImageCacheStore;

// The plain fetcher: every call gets a picture of its own, with no queue and no limit.
class MediaFetcher : public IMediaFetcher {
public:
    MediaFetcher(bool useCache, std::chrono::seconds maxAge);

    Task<Picture> GetImage(std::string uri, Ref<Node> downloadContext) override;
    void ReturnImage(const Picture& /*image*/) override {}

private:
    std::shared_ptr<ImageCacheStore> _cacheStore;
};
