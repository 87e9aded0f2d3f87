#pragma once

#include <string>

#include "engine/base/Json.h"

namespace VoskSprout {

enum class DeviceAspectRatioType { Normal, ExtraTall, ExtraWide };

// The game's one way to the layer that plays movies, opens pages and sends events. Main thread only.
namespace Facade {

inline constexpr const char* InAppPrefix = "[In App]-";

void OnApplicationStart();
void PlayIntroMovie(const std::string& filename);
void SendDetailsToCrashLytics(const std::string& detail);

// `eventInfo` is an object, or null.
void TrackEvent(const std::string& eventName, const Json& eventInfo, bool addInAppPrefix);
void TrackEvent(const std::string& eventName, bool addInAppPrefix);

// Facts about the device, as they were when first asked for.
const Json& DeviceInfo();
// Its "AspectRatioType".
DeviceAspectRatioType AspectRatioType();

}  // namespace Facade
}  // namespace VoskSprout
