#include "services/photos/ImageSaver.h"

#include "engine/base/Log.h"

bool Vosk::Camera::ImageSaver::SavePngToAlbum(std::string_view, const std::string& albumName, const std::string&) {
    Log::Warning("There is no native layer to store a picture in the album {}", albumName);
    return false;
}
