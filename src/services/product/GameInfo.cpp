#include "services/product/GameInfo.h"

#include <charconv>

using VoskPlatform::Platform;

namespace {

int NumberAt(std::string_view version, int index) {
    for (; index > 0; --index) {
        const size_t dot = version.find('.');
        if (dot == version.npos) return 0;
        version.remove_prefix(dot + 1);
    }
    int number = 0;
    std::from_chars(version.data(), version.data() + version.size(), number);
    return number;
}

}  // namespace

int GamePlatformInfo::ComparePlatformVersion(std::string_view a, std::string_view b) {
    for (const auto number : {Major, Minor, Patch}) {
        if (number(a) != number(b)) return number(a) < number(b) ? -1 : 1;
    }
    return 0;
}

int GamePlatformInfo::Major(std::string_view version) {
    return NumberAt(version, 0);
}

int GamePlatformInfo::Minor(std::string_view version) {
    return NumberAt(version, 1);
}

int GamePlatformInfo::Patch(std::string_view version) {
    return NumberAt(version, 2);
}

int GamePlatformInfo::CompareVersion(std::string_view other) const {
    if (other.find_first_not_of(" \t\r\n") == other.npos) return -1;
    return ComparePlatformVersion(versionNumber, other);
}

const GamePlatformInfo& GameInfo::GetPlatformInfo(Platform platform) const {
    for (const Platform wanted : {platform, Platform::Unknown}) {
        const auto found = std::ranges::find(platformVersions, wanted, &GamePlatformInfo::platform);
        if (found != platformVersions.end()) return *found;
    }
    throw std::runtime_error("No platform version for this platform.");
}
