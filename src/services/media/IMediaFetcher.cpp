/*
 * Holds what picture fetchers share: downloading one picture, describing failures and gathering
 * several fetches. DownloadImage sends the request, checks the transfer, decodes the body and
 * hands back both the file and the picture. GetImages builds on the virtual GetImage, so it
 * follows whatever rules the concrete fetcher has for a single picture.
 */
#include "services/media/IMediaFetcher.h"

#include "engine/gfx/Texture.h"
#include "engine/net/Http.h"
#include "engine/task/Wait.h"

namespace {

NetworkException DescribeFailure(const HttpResponse& response, const std::string& uri) {
    const std::string error = response.Failure();
    // An answer with a failure is an HTTP error, and no answer is a network error.
    // MediaFetcherException wraps both, so its isNetworkException is true for either.
    NetworkException failure(response.Arrived() ? fmt::format("Http Error {} {} on {}", response.status, error, uri)
                                                : fmt::format("Network Error {} on {}", error, uri));
    failure.responseCode = response.status;
    failure.isHttpError = response.Arrived();
    failure.isNetworkError = !response.Arrived();
    failure.error = error;
    return failure;
}

Task<> Collect(Task<IMediaFetcher::Picture> fetch) {
    co_await fetch;
}

}  // namespace

Task<std::vector<IMediaFetcher::Picture>> IMediaFetcher::GetImages(std::vector<std::string> uris,
                                                                   Ref<Node> downloadContext) {
    std::vector<Task<Picture>> fetches;
    std::vector<Task<>> waits;
    for (const std::string& uri : uris) {
        // Collect drops the result type so that WhenAll can take the tasks together, while the
        // tasks in fetches are kept for reading the results below.
        waits.push_back(Collect(fetches.emplace_back(GetImage(uri, downloadContext))));
    }
    co_await WhenAll(waits);

    std::vector<Picture> pictures;
    for (const Task<Picture>& fetch : fetches) {
        pictures.push_back(fetch.Result());
    }
    co_return pictures;
}

// FNV-1a.
int IMediaFetcher::ImageId(std::string_view uri) {
    uint32_t hash = 2166136261u;
    for (const char character : uri) {
        // Without the cast, a byte above 127 would be negative where char is signed and give
        // another hash. The product wraps at 32 bits.
        hash = (hash ^ uint8_t(character)) * 16777619u;
    }
    return int(hash);
}

IMediaFetcher::Picture IMediaFetcher::Decode(const std::optional<std::string>& file) {
    std::optional<Image> image = file ? Image::Decode(*file) : std::nullopt;
    return image ? std::make_shared<Texture>(std::move(*image)) : nullptr;
}

void IMediaFetcher::RequireContext(const Ref<Node>& downloadContext) {
    if (!downloadContext) throw MediaFetcherException("Download context no longer valid");
}

Task<IMediaFetcher::Download> IMediaFetcher::DownloadImage(std::string uri) {
    const Task<HttpResponse> transfer = Http::Send({.url = uri, .timeoutSeconds = timeoutSeconds});
    HttpResponse response = co_await transfer;
    if (!response.Failure().empty()) throw MediaFetcherException(DescribeFailure(response, uri));

    Download download;
    download.picture = Decode(response.body);
    // A transfer can succeed and still bring something else, such as a web page.
    if (!download.picture) throw MediaFetcherException("The answer is no picture on " + uri);
    download.file = std::move(response.body);
    co_return download;
}
