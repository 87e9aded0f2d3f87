#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/locale/LocaleFileIO.h"

namespace Vosk {

// Holds the texts and the choice of language. The game reaches it through Locale.
class LocaleService {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "en";

    // Made on first use, from the built texts and the device's languages.
    static LocaleService& Instance();
    LocaleService(LocaleFileIO::Localization localizations, const std::vector<std::string>& preferredLanguages);

    [[nodiscard]] static bool IsLanguageRTL(std::string_view language);
    // The nearest language that has texts: "zh-Hant" for "zh-TW", "de" for "de-AT".
    [[nodiscard]] std::optional<std::string> ExistingLanguageFromLanguage(const std::string& language) const;

    [[nodiscard]] const std::string& Language() const {
        return _overrideLanguage ? *_overrideLanguage : _preferredLanguage;
    }
    [[nodiscard]] const std::optional<std::string>& OverrideLanguage() const { return _overrideLanguage; }
    void SetOverrideLanguage(const std::string& language) {
        _overrideLanguage = ExistingLanguageFromLanguage(language);
    }

    [[nodiscard]] std::string GetLocalizedString(const std::string& key, const std::string& defaultValue) const;

    std::optional<std::string> overrideLocale;

private:
    // Null when it is missing or empty.
    [[nodiscard]] const std::string* FindText(const std::string& language, const std::string& key) const;

    LocaleFileIO::Localization _localizations;
    std::string _preferredLanguage = DEFAULT_LANGUAGE;
    std::optional<std::string> _overrideLanguage;
};

}  // namespace Vosk
