/*
 * Plain value types for screen shape, video scaling and insets; the facade casts an integer to
 * DeviceAspectRatioType.
 */
#pragma once

namespace VoskSprout {

enum class DeviceAspectRatioType { Normal, ExtraTall, ExtraWide };
enum class VideoAspectMode { AspectFit = 1, AspectFill = 2, Fill = 3 };

struct EdgeInsets {
    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
};

}  // namespace VoskSprout
