#pragma once

#include <optional>
#include <string_view>

namespace content {

// Where the path data of a <path>'s "d" stops being readable, if it does. A renderer draws what comes before that
// point and drops the rest without a word. Data of nothing but spaces draws nothing, and reads.
std::optional<size_t> FindUnreadablePathData(std::string_view data);

}  // namespace content
