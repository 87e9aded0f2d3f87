/*
 * Maps each switch to its stored key and reads it as an integer, where anything but 0 is on.
 */
#include "core/device/VoskSetting.h"

#include "engine/base/Settings.h"

namespace Vosk::Settings {

std::string_view VoskSettingExtensions::ToIdentifier(VoskSetting setting) {
    switch (setting) {
        case VoskSetting::Music: return "music_enabled";
        case VoskSetting::ForGrownUps: return "parents_enabled";
        case VoskSetting::CrossPromotion: return "cross_promotion_enabled";
        case VoskSetting::None: break;
    }
    return "";
}

bool VoskSettingExtensions::IsEnabled(VoskSetting setting) {
    // None is settled before the store is read, so its empty key is never looked up.
    return setting == VoskSetting::None || ::Settings::GetInt(ToIdentifier(setting), 1) != 0;
}

}  // namespace Vosk::Settings
