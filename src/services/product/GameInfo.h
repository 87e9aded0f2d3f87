#pragma once

#include <string>
#include <vector>

#include "services/product/Platform.h"

struct GamePlatformInfo {
    // -1, 0 or 1. A part that is missing or is no number counts as 0.
    static int ComparePlatformVersion(std::string_view a, std::string_view b);
    static int Major(std::string_view version);
    static int Minor(std::string_view version);
    static int Patch(std::string_view version);

    // -1 when `other` is blank.
    [[nodiscard]] int CompareVersion(std::string_view other) const;

    VoskPlatform::Platform platform = VoskPlatform::Platform::Unknown;
    std::string versionNumber;
    std::string storeUrl;
};

// The game's version and store page on each platform.
struct GameInfo {
    static constexpr const char* kResource = "GameInfo/GameInfo";

    // That platform's entry, or else the one for `Unknown`. Throws std::runtime_error when there is neither.
    [[nodiscard]] const GamePlatformInfo& GetPlatformInfo(
        VoskPlatform::Platform platform = VoskPlatform::Platform::GooglePlay) const;
    [[nodiscard]] const GamePlatformInfo& GetStoreUrl() const { return GetPlatformInfo(); }
    [[nodiscard]] int CompareVersion(std::string_view version,
                                     VoskPlatform::Platform platform = VoskPlatform::Platform::GooglePlay) const {
        return GetPlatformInfo(platform).CompareVersion(version);
    }

    std::vector<GamePlatformInfo> platformVersions;
};
