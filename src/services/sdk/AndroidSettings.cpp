/*
 * Collects the entries of the native settings screen in one list for the whole process and writes
 * them out as JSON. The controller registers the product's entries at start, and the text is built
 * anew each time it is asked for.
 */
#include "services/sdk/AndroidSettings.h"

#include "engine/app/App.h"

namespace VoskSprout::AndroidSettings {
namespace {

// The product's entries for this run of the program.
std::vector<Setting> registered;

void Forget() {
    registered.clear();
}

}  // namespace

Setting ToggleSetting(std::string name, bool defaultValue) {
    return {std::move(name), SettingType::Toggle, defaultValue};
}

Setting StringSetting(std::string name, const std::string& defaultValue) {
    return {std::move(name), SettingType::String, defaultValue};
}

Setting ToggleAlertSetting(std::string name, bool defaultValue) {
    return {std::move(name), SettingType::ToggleAlert, defaultValue};
}

void RegisterSetting(Setting setting) {
    App::ForgetAtEnd(&Forget);
    const auto found = std::ranges::find(registered, setting.Name, &Setting::Name);
    (found == registered.end() ? registered.emplace_back() : *found) = std::move(setting);
}

bool IsEmpty() {
    return registered.empty();
}

std::string GetSettingsString() {
    Json list = Json::Array();
    for (const Setting& setting : registered) {
        // The type goes out as its number, Toggle as 1 and ToggleAlert as 3, so the order of
        // SettingType is part of the format.
        list.Push(Json::Object(
            {{"Name", setting.Name}, {"Type", int(setting.Type)}, {"DefaultValue", setting.DefaultValue}}));
    }
    return list.Dump();
}

}  // namespace VoskSprout::AndroidSettings
