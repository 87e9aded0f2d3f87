/*
 * Offers free functions over the shared LocaleService for looking up texts and overriding language
 * or locale, and over TextHelpers for fitting texts. The functions that take a key look the text
 * up and use the current language; those that take a text have the caller name its language, which
 * only decides the reading direction.
 */
#include "services/locale/Locale.h"

#include <fmt/args.h>

#include "services/locale/LocaleService.h"
#include "services/locale/TextHelpers.h"
#include "services/sdk/Facade.h"

namespace Vosk::Locale {

namespace TextHelpers = UI::TextHelpers;

std::string GetLocalizedString(const std::string& key, const Default& defaultValue) {
    // Without a default the key itself stands in.
    return LocaleService::Instance().GetLocalizedString(key, defaultValue.value_or(key));
}

// The text is a fmt pattern, so a translation may reorder its arguments: "{1} of {0}" with "5" and
// "3" gives "3 of 5". Arguments are strings, so a numeric specifier such as {:d}, or an index
// beyond the list, makes fmt throw.
std::string GetLocalizedStringWithFormat(const std::string& key, const Default& defaultValue,
                                         const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const std::string& arg : args) {
        values.push_back(arg);
    }
    return fmt::vformat(GetLocalizedString(key, defaultValue), values);
}

std::string GetLanguage() {
    return LocaleService::Instance().Language();
}

std::string GetLocale() {
    // The override wins, but the device is asked in either case, as the argument of value_or is
    // evaluated first.
    return GetOverrideLocale().value_or(VoskSprout::Facade::DeviceInfo()["Locale"].String(""));
}

bool IsCurrentLanguageRTL() {
    return LocaleService::IsLanguageRTL(GetLanguage());
}

void SetOverrideLanguage(const std::string& language) {
    LocaleService::Instance().SetOverrideLanguage(language);
}

std::optional<std::string> GetOverrideLanguage() {
    return LocaleService::Instance().OverrideLanguage();
}

// Passing nullopt removes the override.
void SetOverrideLocale(std::optional<std::string> locale) {
    LocaleService::Instance().overrideLocale = std::move(locale);
}

std::optional<std::string> GetOverrideLocale() {
    return LocaleService::Instance().overrideLocale;
}

std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const Default& defaultValue, Font& font,
                                                 float fontSize, float width) {
    return GetStringConstrainedToWidth(GetLocalizedString(key, defaultValue), font, fontSize, width, GetLanguage());
}

std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key, const Default& defaultValue,
                                                           Font& font, Vec2 fontSizeLimits, Vec2 rect) {
    const std::string text = GetLocalizedString(key, defaultValue);
    const bool rtl = IsCurrentLanguageRTL();
    // This helper takes the rectangle before the size limits, the reverse of the order here. Both
    // are Vec2, so a mix-up would still compile. Only the text is returned; the font size chosen
    // with it is dropped.
    return TextHelpers::LineBrokenTextConstrainedToAutoresizedRect(text, font, rect, fontSizeLimits, rtl).text;
}

std::string GetStringConstrainedToWidth(const std::string& text, Font& font, float fontSize, float width,
                                        const std::string& language) {
    const bool rtl = LocaleService::IsLanguageRTL(language);
    return TextHelpers::GetStringConstrainedToWidth(text, font, fontSize, width, rtl);
}

int BestFitFontSizeForLocalizedText(const std::string& key, const Default& defaultValue, Font& font,
                                    Vec2 fontSizeLimits, Vec2 rect) {
    return BestFitFontSizeForText(GetLocalizedString(key, defaultValue), font, fontSizeLimits, rect, GetLanguage());
}

int BestFitFontSizeForText(const std::string& text, Font& font, Vec2 fontSizeLimits, Vec2 rect,
                           const std::string& language) {
    const bool rtl = LocaleService::IsLanguageRTL(language);
    // Here the helper takes the limits first, unlike the line-breaking one.
    return TextHelpers::BestFitFontSizeForText(text, font, fontSizeLimits, rect, rtl);
}

Vec2 CalculateTextDimensions(const std::string& text, Font& font, float fontSize) {
    // The qualifier is needed: without it the function would call itself without end.
    return TextHelpers::CalculateTextDimensions(text, font, fontSize);
}

}  // namespace Vosk::Locale
