/*
 * Declares small records that each hold one value of a character, so that a part can be captured,
 * stored and applied apart from the others. Constructing one from a live part captures it
 * immediately, while a default one holds a neutral value until Save or a reader fills it. The
 * records keep no reference to the live part, so they may outlive it.
 */
#pragma once

#include <string>

#include "character/CharacterTypes.h"
#include "character/parts/CharacterTeeth.h"
#include "engine/task/Task.h"

// Declarations are enough here because these types appear only as references; code that uses their
// members belongs in the source file.
class CharacterAudio;
class CharacterClothes;
class CharacterRendering;
class LoopSubAnimationController;

// The parts of a record that are one value each. Save captures from the live part, and Load applies to it.

struct SerializedCharacterMood {
    SerializedCharacterMood() = default;
    explicit SerializedCharacterMood(LoopSubAnimationController& loop) { Save(loop); }

    void Save(LoopSubAnimationController& loop);
    void Load(LoopSubAnimationController& loop) const;

    CharacterMoodType moodType = CharacterMoodType::None;
};

struct SerializedCharacterSkin {
    SerializedCharacterSkin() = default;
    explicit SerializedCharacterSkin(const CharacterRendering& rendering) { Save(rendering); }

    void Save(const CharacterRendering& rendering);
    // There is no list to reuse in a single index, so updating is the same as saving.
    void Update(const CharacterRendering& rendering) { Save(rendering); }
    // Throws CharacterDataError when Load could not use this record.
    void Check(const CharacterRendering& rendering) const;
    void Load(CharacterRendering& rendering) const;

    // The default passes Check as long as the character has at least one skin map.
    int skinColorMapIndex = 0;
};

struct SerializedCharacterTeeth {
    SerializedCharacterTeeth() = default;
    explicit SerializedCharacterTeeth(const CharacterTeeth& live) { Save(live); }

    void Save(const CharacterTeeth& live) { teeth = live.activeTeethType; }
    void Load(CharacterTeeth& live) const { live.SetTeeth(teeth); }

    CharacterTeeth::TeethType teeth = CharacterTeeth::TeethType::None;
};

struct SerializedCharacterCloth {
    SerializedCharacterCloth() = default;
    explicit SerializedCharacterCloth(CharacterClothes& clothes) { Save(clothes); }

    void Save(CharacterClothes& clothes);
    // Unlike the other Loads here, this one returns a task, so the garment may not be on yet when
    // the call returns.
    Task<> Load(CharacterClothes& clothes) const;

    std::string clothName;  // empty for none
};

struct SerializedCharacterPhotoBackground {
    SerializedCharacterPhotoBackground() = default;
    explicit SerializedCharacterPhotoBackground(const Character& character) { Save(character); }

    void Save(const Character& character);
    void Load(Character& character) const;

    int photoBackground = 0;
};

struct SerializedCharacterVoice {
    SerializedCharacterVoice() = default;
    explicit SerializedCharacterVoice(const CharacterAudio& audio) { Save(audio); }

    void Save(const CharacterAudio& audio);
    void Load(CharacterAudio& audio) const;

    CharacterVoiceType voiceType = CharacterVoiceType::None;
};
