/*
 * Looks up a label's text by its key once, when the component starts, and sets it in the chosen
 * case.
 */
#include "render/widgets/LocalizeUIText.h"

#include <locale>

#include "engine/base/Codec.h"
#include "engine/ui/Label.h"
#include "services/locale/Locale.h"

void LocalizeUIText::OnStart() {
    textView->text = CaseModifierExtensions::Apply(caseModifier, Vosk::Locale::GetLocalizedString(localizationKey));
}

std::string CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier modifier, const std::string& text) {
    using enum LocalizeUIText::CaseModifier;
    if (modifier == Normal) return text;
    if (modifier != ToUpper && modifier != ToLower) throw std::out_of_range("modifier");

    // Built on the first call that changes case; std::locale throws std::runtime_error where the
    // system lacks this name.
    static const std::locale unicode("C.UTF-8");
    std::u32string characters = Codec::DecodeUtf8(text);
    // Characters map one to one, so a letter whose capital takes two, such as "ß", is not
    // expanded.
    for (char32_t& character : characters) {
        const auto wide = wchar_t(character);
        character = char32_t(modifier == ToUpper ? std::toupper(wide, unicode) : std::tolower(wide, unicode));
    }
    return Codec::EncodeUtf8(characters);
}
