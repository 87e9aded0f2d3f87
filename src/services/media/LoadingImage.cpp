/*
 * Fetches a picture by its address and shows it, with an optional fade. ShowImageAsync prepares
 * the image, waits for GetImage, which may retry, and passes the texture to ShowImage. That sizes
 * the rectangle and either shows the picture at once or starts a fade, which Tick carries on while
 * _fadeProgress has a value.
 */
#include "services/media/LoadingImage.h"

#include "core/inject/VoskInjector.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/task/Wait.h"
#include "engine/ui/Picture.h"
#include "services/media/IMediaFetcher.h"

namespace {

constexpr int kMostTries = 1000;

IMediaFetcher& Fetcher() {
    // A missing fetcher throws a plain runtime_error, which the handler in GetImage does not
    // catch, so it is not retried.
    IMediaFetcher* fetcher = Vosk::Inject::VoskInjector::LazyResolve<IMediaFetcher>().Value();
    if (!fetcher) throw std::runtime_error("No media fetcher is bound");
    return *fetcher;
}

}  // namespace

void LoadingImage::Setup() {
    if (fadeCurve.keys.empty()) fadeCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

void LoadingImage::Tick() {
    if (!_fadeProgress) return;
    *_fadeProgress += Time::Delta() / fadeTime;
    // Progress and delay are both counted in fade lengths: with a fadeTime of 0.5 and a delay of
    // 0.25, this starts at -0.5 and reaches 1 after 0.75 seconds.
    const float along = *_fadeProgress - _fadeDelay / fadeTime;
    image->color = Lerp(fadeColor, kWhite, fadeCurve.Evaluate(along));
    if (along >= 1.0f) _fadeProgress.reset();
}

Task<> LoadingImage::ShowImageAsync(std::string uri) {
    _loadedUri = uri;
    if (uri.find_first_not_of(" \t\r\n") == uri.npos) {
        Log::Error("Can't find URI for image ({})", GetNode().name);
        co_return;
    }
    if (useFadeIn) {
        image->texture = nullptr;
        image->color = backgroundImage->color = fadeColor;
    } else {
        image->SetEnabled(false);
    }
    _startLoadTime = Time::Now();
    const std::shared_ptr<Texture> texture = co_await GetImage(uri);
    ShowImage(texture, texture != nullptr);
}

Task<std::shared_ptr<Texture>> LoadingImage::GetImage(std::string uri) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        try {
            const Task<std::shared_ptr<Texture>> fetch = Fetcher().GetImage(uri, &GetNode());
            co_return co_await fetch;
        } catch (const MediaFetcherException& failure) {
            // HTTP errors count as network exceptions too. A failure without such a cause ends the
            // tries at once.
            if (!failure.isNetworkException() || !retryFailedAttempts) break;
        }
        // Waits outside the handler, since co_await is not allowed inside a catch block.
        co_await Wait::Seconds(retryFailedWaitTime);
    }
    co_return nullptr;
}

void LoadingImage::ShowImage(std::shared_ptr<Texture> texture, bool isFetchedImage, bool fade, float fadeDelay) {
    if (!texture) return;
    _haveFetchImage = isFetchedImage;
    FitRectangle(*texture);
    image->SetEnabled(true);
    image->texture = std::move(texture);

    // When a fade is asked for, a negative threshold lets it happen every time; with 0.2, a
    // picture that took 0.05 seconds appears at once.
    const bool fades = fade && (fadeLoadThreshold < 0.0f || Time::Now() - _startLoadTime > fadeLoadThreshold);
    image->color = fades ? fadeColor : kWhite;
    // Clearing it stops an earlier fade, which Tick would otherwise go on applying.
    _fadeProgress = fades ? std::optional(0.0f) : std::nullopt;
    _fadeDelay = fadeDelay;
}

void LoadingImage::FitRectangle(const Texture& texture) {
    const float aspect = float(texture.Width()) / float(texture.Height());
    // A 200 by 100 texture has an aspect of 2, so a kept height of 50 gives a width of 100, and a
    // kept width of 50 a height of 25.
    if (apsectRatioSaving == ApsectRatioSaving::Height) rectTransform->SetWidth(rectTransform->Size().y * aspect);
    if (apsectRatioSaving == ApsectRatioSaving::Width) rectTransform->SetHeight(rectTransform->Size().x / aspect);
}

void LoadingImage::UnloadImage() {
    if (!image->texture) return;
    image->texture = nullptr;
    image->color = fadeColor;
}

void LoadingImage::UnloadAndReturnImage() {
    // Must come first, as UnloadImage lets go of the texture.
    if (image->texture) Fetcher().ReturnImage(image->texture);
    UnloadImage();
}
