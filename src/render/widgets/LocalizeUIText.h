#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

// Fills a label in the player's language when it starts.
class LocalizeUIText : public Component {
public:
    enum class CaseModifier { Normal, ToUpper, ToLower };

    std::string localizationKey;
    CaseModifier caseModifier = CaseModifier::Normal;
    Ui::Label* textView = nullptr;

protected:
    void OnStart() override;
};

namespace CaseModifierExtensions {
// UTF-8, in any script. Throws std::out_of_range for an unknown modifier.
std::string Apply(LocalizeUIText::CaseModifier modifier, const std::string& text);
}  // namespace CaseModifierExtensions
