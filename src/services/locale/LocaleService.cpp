/*
 * Picks the player's language and looks up texts in it. Instance loads the texts and the device's
 * languages once, and the constructor takes the first of those languages that has texts. A lookup
 * tries the overriding or else the preferred language, then English, then the caller's default.
 * With no texts loaded, the language stays English and each lookup gives the default.
 */
#include "services/locale/LocaleService.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/text/Bidi.h"
#include "services/sdk/Facade.h"

namespace Vosk {
namespace {

constexpr std::string_view kRtlLanguages[] = {"ar", "he"};
constexpr std::pair<std::string_view, std::string_view> kChineseScripts[] = {
    {"zh-HK", "zh-Hant-HK"}, {"zh-TW", "zh-Hant-TW"}, {"zh-MO", "zh-Hant-MO"},
    {"zh-SG", "zh-Hans-SG"}, {"zh-CN", "zh-Hans-CN"},
};

std::string_view FirstPart(std::string_view code) {
    return code.substr(0, code.find('-'));
}

std::string FromPlatformCode(const std::string& code) {
    // Naming the script lets a regional code be cut down to it; "zh-TW" as it stands could only be
    // cut to "zh".
    for (const auto& [platform, own] : kChineseScripts) {
        if (code == platform) return std::string(own);
    }
    // Android still reports Indonesian by its old code.
    return FirstPart(code) == "in" ? "id" + code.substr(2) : code;
}

LocaleFileIO::Localization LoadTexts() {
    using namespace LocaleFileIO;
    // A missing file counts as having no texts and is not logged, unlike a damaged one.
    if (!Assets::Exists(LOCALIZATION_BINARY_NAME, kExtension)) return {};
    const auto texts = ReadBinaryLocalization(Assets::Read(LOCALIZATION_BINARY_NAME, kExtension));
    if (!texts) Log::Error("The texts in {} are damaged", LOCALIZATION_BINARY_NAME);
    return texts.value_or(Localization());
}

std::vector<std::string> DeviceLanguages() {
    std::vector<std::string> languages;
    for (const Json& language : VoskSprout::Facade::DeviceInfo()["PreferredLanguages"].Items()) {
        languages.push_back(language.String());
    }
    return languages;
}

}  // namespace

LocaleService& LocaleService::Instance() {
    static LocaleService instance(LoadTexts(), DeviceLanguages());
    return instance;
}

LocaleService::LocaleService(LocaleFileIO::Localization localizations,
                             const std::vector<std::string>& preferredLanguages)
    : _localizations(std::move(localizations)) {
    for (const std::string& language : preferredLanguages) {
        // With texts for "en" and "de", the list "fr-CA", "de-AT" gives "de". Without a match the
        // member's initial value stays.
        if (const auto existing = ExistingLanguageFromLanguage(language)) {
            _preferredLanguage = *existing;
            break;
        }
    }
}

bool LocaleService::IsLanguageRTL(std::string_view language) {
    return std::ranges::count(kRtlLanguages, FirstPart(language)) > 0;
}

std::optional<std::string> LocaleService::ExistingLanguageFromLanguage(const std::string& language) const {
    std::string code = FromPlatformCode(language);
    // For "zh-TW" this tries "zh-Hant-TW", "zh-Hant" and "zh" in turn. A code with no part left to
    // cut has no match.
    while (!_localizations.contains(code)) {
        const size_t lastPart = code.rfind('-');
        if (lastPart == std::string::npos) return std::nullopt;
        code.erase(lastPart);
    }
    return code;
}

std::string LocaleService::GetLocalizedString(const std::string& key, const std::string& defaultValue) const {
    if (const std::string* text = FindText(Language(), key)) {
        // Only a text in the current language is reordered; the English one and the default are
        // returned as they are.
        return IsLanguageRTL(Language()) ? Bidi::ToVisual(*text) : *text;
    }
    const std::string* english = FindText(DEFAULT_LANGUAGE, key);
    return english ? *english : defaultValue;
}

const std::string* LocaleService::FindText(const std::string& language, const std::string& key) const {
    const auto table = _localizations.find(language);
    if (table == _localizations.end()) return nullptr;
    const auto entry = table->second.find(key);
    // Treating an empty text as missing lets an entry without a translation fall back to English.
    // The pointer stays good because the tables do not change after construction.
    return entry == table->second.end() || entry->second.empty() ? nullptr : &entry->second;
}

}  // namespace Vosk
