#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

class Font;

// The game's texts, by key, in the player's language; see docs/languages.md. Main thread only.
// Texts are UTF-8, and those of a right-to-left language come in display order.
namespace Vosk::Locale {

// Without one, a key that has no text stands for itself.
using Default = std::optional<std::string>;

std::string GetLocalizedString(const std::string& key, const Default& defaultValue = {});
// Fills in "{0}", "{1}" and so on.
std::string GetLocalizedStringWithFormat(const std::string& key, const Default& defaultValue,
                                         const std::vector<std::string>& args);

// The code of a language that has texts, such as "de".
std::string GetLanguage();
// The device's, such as "de-AT".
std::string GetLocale();
bool IsCurrentLanguageRTL();

// Takes the nearest language that has texts. A code that is near none clears the override.
void SetOverrideLanguage(const std::string& language);
std::optional<std::string> GetOverrideLanguage();
void SetOverrideLocale(std::optional<std::string> locale);
std::optional<std::string> GetOverrideLocale();

// Fitting: `fontSizeLimits` is the least and the greatest size, and `rect` a width and a height.
std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const Default& defaultValue, Font& font,
                                                 float fontSize, float width);
std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key, const Default& defaultValue,
                                                           Font& font, Vec2 fontSizeLimits, Vec2 rect);
std::string GetStringConstrainedToWidth(const std::string& text, Font& font, float fontSize, float width,
                                        const std::string& language);
int BestFitFontSizeForLocalizedText(const std::string& key, const Default& defaultValue, Font& font,
                                    Vec2 fontSizeLimits, Vec2 rect);
int BestFitFontSizeForText(const std::string& text, Font& font, Vec2 fontSizeLimits, Vec2 rect,
                           const std::string& language);
Vec2 CalculateTextDimensions(const std::string& text, Font& font, float fontSize);

}  // namespace Vosk::Locale
