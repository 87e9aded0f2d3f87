#pragma once

#include <string>
#include <string_view>

// Text is drawn from left to right as it is given, so right-to-left text passes through here first.
namespace Bidi {

// From reading order to display order, line by line, with Arabic letters joined and brackets mirrored. UTF-8.
std::string ToVisual(std::string_view logical);

}  // namespace Bidi
