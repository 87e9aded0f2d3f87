#pragma once

#include <string>
#include <string_view>

namespace Vosk::Camera::ImageSaver {

// True once the picture is in the album. The album names the file itself, whatever `fileName` says.
bool SavePngToAlbum(std::string_view pngData, const std::string& albumName, const std::string& fileName = {});

}  // namespace Vosk::Camera::ImageSaver
