#pragma once

#include <array>
#include <string_view>

namespace VoskPlatform::Version {

inline constexpr std::array History{"1.0.0", "1.0.1", "1.1.0",  "1.1.1",  "1.3.0",  "1.4.0",  "1.5.0", "1.5.1", "1.5.2",
                                    "1.5.3", "2.0.0", "2.0.1",  "2.0.2",  "2.0.3",  "2.0.4",  "2.0.5", "2.0.6", "2.0.7",
                                    "2.0.8", "2.0.9", "2.0.10", "2.0.11", "2.0.12", "2.0.13", "2.0.14"};
inline constexpr std::string_view Current = History.back();

}  // namespace VoskPlatform::Version

namespace VoskSprout::Version {

inline constexpr std::array History{"1.0.0", "2.0.1", "2.1.0", "2.2.0", "2.2.1", "2.2.2", "2.2.3", "2.2.4", "2.2.5"};
inline constexpr std::string_view Current = History.back();

}  // namespace VoskSprout::Version
