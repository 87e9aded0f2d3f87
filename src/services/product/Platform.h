#pragma once

#include <string_view>

namespace VoskPlatform {

// The stores that a build can be made for.
enum class Platform {
    Unknown,
    iOS,
    GooglePlay,
    Kindle,
    KindleFreeTime,
    AmazonTeal,
    SmartEducation,
    Leapfrog,
    Putao,
    Thales,
    WindowsStore,
    WindowsPhone,
    Bemobi,
    Fingerprint,
    Ziosk,
    Panasonic,
    SamsungStore,
    Vanilla,
    Timwe,
    Appland,
    Renxo,
    Hatch,
    Nextbook,
    Turkcell,
    LinuxServer,
};
inline constexpr int kPlatformCount = int(Platform::LinuxServer) + 1;

enum class AnalyticsMode { Unknown, Debug, Release };
enum class PromoAPIMode { Unknown, Local, Debug, Release };

std::string_view ToString(Platform platform);
std::string_view ToString(AnalyticsMode mode);
std::string_view ToString(PromoAPIMode mode);

namespace PlatformExtensions {
std::string_view ToDefineSymbol(Platform platform);
}  // namespace PlatformExtensions

}  // namespace VoskPlatform
