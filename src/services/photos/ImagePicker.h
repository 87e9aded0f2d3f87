#pragma once

#include <span>
#include <string>

#include "engine/base/Ref.h"

// Lets the user choose a photo from the album.
namespace Vosk::Camera::ImagePicker {

class ImagePickingHandler : public Tracked {
public:
    virtual ~ImagePickingHandler() = default;
    // The pick is cancelled when the buffer is smaller than was asked for.
    virtual std::span<char> GetBufferForImage(int requiredBufferSize) = 0;
    virtual void OnImageLoaded(int width, int height) = 0;
    virtual void OnImageLoadCancelled() = 0;
};

// False when no picker opened. Otherwise the handler hears of the outcome later, if it still exists.
bool SelectImage(ImagePickingHandler& handler);
void OnPickedPhoto(const std::string& imageInfoJSON);

}  // namespace Vosk::Camera::ImagePicker
