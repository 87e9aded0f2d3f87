#pragma once

#include <string>
#include <string_view>

namespace ImageSaver {

// False when the picture was not stored.
bool SavePngToAlbum(std::string_view pngData, const std::string& albumName, const std::string& fileName);

}  // namespace ImageSaver
