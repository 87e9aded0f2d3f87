#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/task/Task.h"

struct NetworkException : std::runtime_error {
    using std::runtime_error::runtime_error;

    int64_t responseCode = 0;
    bool isHttpError = false;
    bool isNetworkError = false;
    std::string error;
};

struct MediaFetcherException : std::runtime_error {
    using std::runtime_error::runtime_error;
    explicit MediaFetcherException(const NetworkException& cause)
        : std::runtime_error(cause.what()), networkException(cause) {}

    [[nodiscard]] bool isNetworkException() const { return networkException.has_value(); }

    std::optional<NetworkException> networkException;
};

// Pictures by web address. Its tasks fail with MediaFetcherException. Main thread only.
class IMediaFetcher : public Tracked {
public:
    using Picture = std::shared_ptr<Texture>;

    virtual ~IMediaFetcher() = default;
    // `downloadContext` is the node that wants the picture: the task fails when that goes during the download.
    virtual Task<Picture> GetImage(std::string uri, Ref<Node> downloadContext) = 0;
    virtual void ReturnImage(const Picture& image) = 0;
    // All at once; the pictures come in the order of their addresses.
    Task<std::vector<Picture>> GetImages(std::vector<std::string> uris, Ref<Node> downloadContext);

    // For trying out slow connections: the wait before a download is sent.
    void SetFakeResponseTime(float seconds) { _fakeResponseTime = seconds; }

    float timeoutSeconds = 30.0f;

protected:
    struct Download {
        std::string file;
        Picture picture;
    };

    // The same in every run.
    static int ImageId(std::string_view uri);
    // Null when the bytes are no picture.
    static Picture Decode(const std::optional<std::string>& file);
    static void RequireContext(const Ref<Node>& downloadContext);
    Task<Download> DownloadImage(std::string uri);

    std::optional<float> _fakeResponseTime;
};
