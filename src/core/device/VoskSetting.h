#pragma once

#include <string_view>

namespace Vosk::Settings {

// The switches that a grown-up can turn off.
enum class VoskSetting { None = 0, Music = 1, ForGrownUps = 2, CrossPromotion = 4 };

namespace VoskSettingExtensions {
// Its key among the stored settings.
std::string_view ToIdentifier(VoskSetting setting);
// A switch that was never touched is on.
bool IsEnabled(VoskSetting setting);
}  // namespace VoskSettingExtensions

}  // namespace Vosk::Settings
