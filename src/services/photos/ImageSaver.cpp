#include "services/photos/ImageSaver.h"

#include "engine/app/NativeLayer.h"

bool Vosk::Camera::ImageSaver::SavePngToAlbum(std::string_view pngData, const std::string& albumName,
                                              const std::string& /*fileName*/) {
    return NativeLayer::Invoke(NativeClass::kImageSaver, "SavePngToAlbum", {pngData, albumName}).Bool(false);
}
