#pragma once

#include <memory>

#include "core/update/SubComponent.h"
#include "engine/scene/Template.h"

class Character;
class CharacterDataVariation;
class ICharacterData;
struct CharacterAudioPack;

// A model, and the pre-made look that goes with it.
struct CharacterVariationObject {
    Template<Character> characterTemplate;
    std::shared_ptr<CharacterDataVariation> defaultVariation;
};

// Seats the chosen character in the salon. The scene that chooses is gone by then, so the choice travels in statics.
class CharacterManager : public SubComponent {
public:
    // Unloads a record that was handed over and never taken.
    static void SetCharacterToLoad(Template<Character> characterTemplate, std::shared_ptr<ICharacterData> data,
                                   std::shared_ptr<CharacterAudioPack> audioPack);
    static void ClearCharacterToLoad();

    void Setup() override;
    // Waits for the character's set-up, and then releases the record that it has applied.
    Task<> AsyncSetup();

    static inline Template<Character> characterTemplateToLoad;
    static inline std::shared_ptr<ICharacterData> characterDataToLoad;
    static inline std::shared_ptr<CharacterAudioPack> characterAudioPackToLoad;

    Template<Character> defaultCharacterToLoad;
    Node* characterSpawnTransform = nullptr;
    Ref<Character> characterInstance;
};
