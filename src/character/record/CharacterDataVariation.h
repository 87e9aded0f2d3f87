#pragma once

#include <vector>

#include "character/record/CharacterPartWrappers.h"
#include "engine/assets/AssetRef.h"

// A pre-made look. Of its lists, eyes and make-up are drawn anew at every read, and cloth and accessories only once.
class CharacterDataVariation : public ICharacterData {
public:
    struct Parts {
        CharacterId characterId = CharacterId::None;
        std::string characterName;
        SerializedCharacterMoodWrapper mood;
        SerializedCharacterHairWrapper hair;
        SerializedCharacterSkinWrapper skin;
        SerializedCharacterTeethWrapper teeth;
        std::vector<SerializedCharacterMakeUpWrapper> makeUps;
        std::vector<SerializedCharacterEyelashesWrapper> eyeses;
        std::vector<SerializedCharacterAccessoriesWrapper> accessories;
        std::vector<SerializedCharacterClothWrapper> cloth;
        SerializedCharacterPhotoBackgroundWrapper photoBackground;
        SerializedCharacterVoiceWrapper voice;
    };

    explicit CharacterDataVariation(std::string assetName) : _name(std::move(assetName)) {}

    [[nodiscard]] const std::string& name() const override { return _name; }
    // An asset keeps its name.
    void SetName(std::string) override {}
    [[nodiscard]] CharacterId characterId() const override { return parts.characterId; }
    std::shared_ptr<SerializedCharacterMood> mood() override { return parts.mood.mood; }
    std::shared_ptr<SerializedCharacterHair> hair() override { return parts.hair.hair; }
    std::shared_ptr<SerializedCharacterSkin> skin() override { return parts.skin.skin; }
    std::shared_ptr<SerializedCharacterTeeth> teeth() override { return parts.teeth.teeth; }
    std::shared_ptr<SerializedCharacterEyeLashes> eyes() override;
    std::shared_ptr<SerializedCharacterAccessories> accessories() override { return RandomizeAccessoryVariation(); }
    std::shared_ptr<SerializedCharacterCloth> cloth() override { return RandomizeClothVariation(); }
    std::shared_ptr<SerializedCharacterPhotoBackground> photoBackground() override {
        return parts.photoBackground.photoBackground;
    }
    std::shared_ptr<SerializedCharacterVoice> voice() override { return parts.voice.voice; }
    std::shared_ptr<Texture> makeUp() override;
    std::shared_ptr<Texture> stubble() override { return parts.hair.stubbleTexture; }
    // Releases the handle. The choices stay.
    void Unload() override;

    // Each chooses the first time, and is null when there is nothing to choose from.
    std::shared_ptr<SerializedCharacterAccessories> RandomizeAccessoryVariation();
    std::shared_ptr<SerializedCharacterCloth> RandomizeClothVariation();
    std::shared_ptr<SerializedCharacterEyeLashes> RandomizeEyes();

    Parts parts;
    AssetHandle<CharacterDataVariation> handle;  // set by whoever loads it; keeps it alive until Unload

private:
    std::string _name;
    int _accessoryVariationLoaded = -1;
    int _clothVariationLoaded = -1;
    int _eyesVariationLoaded = -1;
};
