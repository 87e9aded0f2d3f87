#pragma once

#include <optional>
#include <string>

// The game's texts, by key, in the player's language.
namespace Vosk::Locale {

// Without a text for the key: the default, or else the key.
inline std::string GetLocalizedString(const std::string& key, const std::optional<std::string>& defaultValue = {}) {
    return defaultValue.value_or(key);
}

}  // namespace Vosk::Locale
