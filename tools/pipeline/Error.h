#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace content {

// Gives up on the current source. The build puts the file's name in front and goes on with the others.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace content
