/*
 * Small holders that give the parts of a look a similar shape, so that looks can list, copy and
 * draw them alike. A default-made one is empty, one made from a character holds what was captured,
 * and Load puts it on a character where the wrapper offers that. Copies share the same part
 * through its shared_ptr, so a change to the part shows in all of them.
 */
#pragma once

#include <memory>

#include "character/record/ICharacterData.h"
#include "engine/task/Task.h"

class Character;

// The pieces that pre-made looks are put together from. Each can be captured from a character and tried on one.

struct SerializedCharacterMoodWrapper {
    // Has to be spelled out, since the constructor below suppresses the implicit one and
    // CharacterDataVariation::Parts default-makes its wrappers.
    SerializedCharacterMoodWrapper() = default;
    explicit SerializedCharacterMoodWrapper(Character& character);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterMood> mood;
};

struct SerializedCharacterHairWrapper {
    SerializedCharacterHairWrapper() = default;
    SerializedCharacterHairWrapper(Character& character, std::shared_ptr<Texture> stubble);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterHair> hair;
    // Not applied by Load; CharacterDataVariation::stubble hands it out.
    std::shared_ptr<Texture> stubbleTexture;
};

struct SerializedCharacterSkinWrapper {
    SerializedCharacterSkinWrapper() = default;
    explicit SerializedCharacterSkinWrapper(Character& character);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterSkin> skin;
};

struct SerializedCharacterTeethWrapper {
    SerializedCharacterTeethWrapper() = default;
    explicit SerializedCharacterTeethWrapper(Character& character);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterTeeth> teeth;
};

struct SerializedCharacterEyelashesWrapper {
    SerializedCharacterEyelashesWrapper() = default;
    explicit SerializedCharacterEyelashesWrapper(Character& character);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterEyeLashes> eyeLashes;
};

struct SerializedCharacterAccessoriesWrapper {
    SerializedCharacterAccessoriesWrapper() = default;
    explicit SerializedCharacterAccessoriesWrapper(Character& character);
    // Unlike the other Loads this one takes time: it is done when the task is.
    Task<> Load(Character& character) const;

    std::shared_ptr<SerializedCharacterAccessories> accessories;
    bool forceAllAccessoriesWhenRandomising = false;
};

// Captured but not loaded from here; CharacterDataExtender loads the cloth part itself.
struct SerializedCharacterClothWrapper {
    SerializedCharacterClothWrapper() = default;
    explicit SerializedCharacterClothWrapper(Character& character);

    std::shared_ptr<SerializedCharacterCloth> cloth;
};

struct SerializedCharacterPhotoBackgroundWrapper {
    SerializedCharacterPhotoBackgroundWrapper() = default;
    explicit SerializedCharacterPhotoBackgroundWrapper(Character& character);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterPhotoBackground> photoBackground;
};

struct SerializedCharacterVoiceWrapper {
    SerializedCharacterVoiceWrapper() = default;
    explicit SerializedCharacterVoiceWrapper(Character& character);
    void Load(Character& character) const;

    std::shared_ptr<SerializedCharacterVoice> voice;
};

// An aggregate with no capture of its own; the texture is null in the wrapper an empty list
// yields.
struct SerializedCharacterMakeUpWrapper {
    std::shared_ptr<Texture> makeUpTexture;
};
