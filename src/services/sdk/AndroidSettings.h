#pragma once

#include <string>

#include "engine/base/Json.h"

// The entries of the native settings screen.
namespace VoskSprout::AndroidSettings {

enum class SettingType { Unknown, Toggle, String, ToggleAlert };

struct Setting {
    std::string Name;
    SettingType Type = SettingType::Unknown;
    Json DefaultValue;
};

Setting ToggleSetting(std::string name, bool defaultValue);
Setting StringSetting(std::string name, const std::string& defaultValue);
Setting ToggleAlertSetting(std::string name, bool defaultValue);

// An entry of the same name is replaced where it stands.
void RegisterSetting(Setting setting);
bool IsEmpty();
// A JSON list of them all.
std::string GetSettingsString();

}  // namespace VoskSprout::AndroidSettings
