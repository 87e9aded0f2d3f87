/*
 * Pairs each character model with its template and with the look that comes first for it among the
 * pre-made ones. The looks are listed once, and only the chosen ones are loaded.
 */
#include "scenes/character/CharacterModels.h"

#include "character/CharacterManager.h"
#include "character/record/CharacterDataVariation.h"
#include "scenes/character/CharacterTemplates.h"
#include "scenes/character/PreMadeCharacters.h"

std::vector<std::shared_ptr<CharacterVariationObject>> CharacterVariationObjects() {
    const std::vector<PreMadeCharacter> preMade = PreMadeCharacters();
    std::vector<std::shared_ptr<CharacterVariationObject>> objects;
    for (const CharacterId model : kCharacterModels) {
        auto& object = *objects.emplace_back(std::make_shared<CharacterVariationObject>());
        object.characterTemplate = CharacterTemplate(model);
        const auto first = std::ranges::find(preMade, model, &PreMadeCharacter::model);
        // A model without a pre-made look still gets its object, with the default variation left
        // as it was constructed.
        if (first != preMade.end()) object.defaultVariation = first->variation.Load();
    }
    return objects;
}
