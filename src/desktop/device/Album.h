#pragma once

#include <string>
#include <string_view>

namespace Album {

// Writes a new file into the folder of that name among the user's pictures. A failure is logged.
bool SavePng(std::string_view png, std::string albumName);

}  // namespace Album
