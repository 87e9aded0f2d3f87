#pragma once

#include <memory>
#include <string>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/ui/Forward.h"

// Shows a picture from a web address on the screen UI, and fades it in if it kept the player waiting.
// Its tasks end with it.
class LoadingImage : public MasterBehaviour {
public:
    // The side of the rectangle that is kept when the other is fitted to the picture.
    enum class ApsectRatioSaving { None, Width, Height };

    void Setup() override;
    void Tick() override;

    Task<> ShowImageAsync(std::string uri);
    // Null when the picture cannot be had.
    Task<std::shared_ptr<Texture>> GetImage(std::string uri);
    void ShowImage(std::shared_ptr<Texture> texture, bool isFetchedImage) {
        ShowImage(std::move(texture), isFetchedImage, useFadeIn, 0.0f);
    }
    void ShowImage(std::shared_ptr<Texture> texture, bool isFetchedImage, bool fade, float fadeDelay);
    void UnloadImage();
    void UnloadAndReturnImage();

    [[nodiscard]] const std::string& LoadedUri() const { return _loadedUri; }
    [[nodiscard]] bool HaveFetchImage() const { return _haveFetchImage; }

    Ui::Box* rectTransform = nullptr;
    Ui::Picture* image = nullptr;
    Ui::Picture* backgroundImage = nullptr;
    bool useFadeIn = true;
    float fadeLoadThreshold = 0.1f;  // negative: always fade
    Color fadeColor = kWhite;
    float fadeTime = 0.4f;
    Curve fadeCurve;
    ApsectRatioSaving apsectRatioSaving = ApsectRatioSaving::None;
    bool retryFailedAttempts = true;
    float retryFailedWaitTime = 1.0f;

private:
    void FitRectangle(const Texture& texture);

    std::optional<float> _fadeProgress;
    float _fadeDelay = 0.0f;
    float _startLoadTime = 0.0f;
    bool _haveFetchImage = false;
    std::string _loadedUri;
};
