/*
 * Renders a picture from the given camera into one texture, stamps the watermark on it and, if the
 * setting allows, saves it to the album as a PNG. Init makes that texture, so it must run before
 * CapturePhoto, and Unsetup gives up the tool's hold on it.
 */
#include "salon/photo/ToolPhoto.h"

#include "engine/app/Screen.h"
#include "engine/base/Settings.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "render/textures/TextureBlitter.h"
#include "services/analytics/Tracking.h"
#include "services/photos/ImageSaver.h"

namespace {

constexpr const char* kAlbumName = "Vosk Snipvale";
constexpr std::string_view kSavingSetting = "save_snapshots_enabled";

}  // namespace

void ToolPhoto::Init() {
    Tool::Init();
    _screenshot = std::make_shared<Texture>(Image(photoSize.x, photoSize.y, kBlack));
    _screenshot->name = "ToolPhoto_screenShot";
}

void ToolPhoto::Unsetup() {
    Tool::Unsetup();
    _screenshot.reset();
}

bool ToolPhoto::PhotoSavingEnabled() {
    // Saving counts as on until the setting has been stored as 0.
    return Settings::GetInt(kSavingSetting, 1) != 0;
}

void ToolPhoto::CapturePhoto(Camera& captureCamera) {
    Tracking::Salon::LogPhotoTaken();
    _screenshot->SetPixels(RenderPicture(captureCamera));
    if (watermarkTexture && useWaterMark) {
        // Measured from the right edge: a mark 200 pixels wide on a picture of 1024 starts at 1024
        // - 200 - 42 = 782.
        const int x = photoSize.x - watermarkTexture->Width() - LogoBorderX;
        TextureBlitter::BlitCPU(*_screenshot, *watermarkTexture, x, LogoBorderY, true);
    }
    if (PhotoSavingEnabled()) Vosk::Camera::ImageSaver::SavePngToAlbum(_screenshot->Pixels().EncodePng(), kAlbumName);
}

Image ToolPhoto::RenderPicture(Camera& captureCamera) const {
    // The target needs at least one sample, even if the screen reports 0.
    const std::shared_ptr<RenderTexture> film =
        RenderTexture::Temporary({photoSize.x, photoSize.y, true, std::max(Screen::Antialiasing(), 1)});
    captureCamera.target = film;
    captureCamera.Render();
    // Otherwise the camera would keep drawing into the temporary target.
    captureCamera.target = nullptr;

    // Soft edges leave their alpha in the target, and a photo has no holes.
    Image picture = film->Read();
    for (Color32& pixel : picture.pixels) {
        pixel.a = 255;
    }
    return picture;
}
