#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

// Ways to recognise a device that needs lighter settings. Each decides once, when it is first asked.

class DeviceLockFilterAndroidGraphicsDevice {
public:
    bool Passed();
    void Evaluate() { Passed(); }
    // The name holds the text, whatever its case, and its first number lies in the range.
    [[nodiscard]] bool Matches(std::string_view graphicsName) const;

    std::string graphicsDeviceNameToMatch = "adreno";
    int deviceVersionRangeMin = 200;
    int deviceVersionRangeMax = 299;

private:
    std::optional<bool> _passed;
};

// Hits devices that pass the graphics filter, or have too little memory.
class DeviceLockFilter {
public:
    bool FilterHit();
    void Evaluate() { FilterHit(); }
    // No filter is no hit.
    static bool Hits(const std::shared_ptr<DeviceLockFilter>& filter) { return filter && filter->FilterHit(); }

    int excludeDevicesOverRAM = 0;  // megabytes
    std::shared_ptr<DeviceLockFilterAndroidGraphicsDevice> graphicsDeviceFilter;

private:
    std::optional<bool> _passed;
};

// Passes screens that are larger either way, whichever way up they are.
class DeviceLockFilterResolution {
public:
    bool Passed();
    void Evaluate() { Passed(); }

    std::shared_ptr<DeviceLockFilterAndroidGraphicsDevice> graphicsDeviceFilter;
    Int2 excludeResolution;

private:
    std::optional<bool> _passed;
};

namespace DisplayMetricsUtil {
enum class ResolutionType { ldpi, mdpi, hdpi, xhdpi };
ResolutionType GetResolutionType();
}  // namespace DisplayMetricsUtil
