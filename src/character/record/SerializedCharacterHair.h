#pragma once

#include <vector>

#include "engine/math/Gradient.h"
#include "hair/HairEnums.h"
#include "hair/strand/HairColor.h"

class CharacterHairs;
class Hair;

struct SerializedHairStrand {
    SerializedHairStrand() = default;
    explicit SerializedHairStrand(Hair& hair) { Save(hair); }

    void Save(Hair& hair);
    // Throws CharacterDataError when Set could not use this record.
    void Check(const Hair& hair) const;
    void Set(Hair& hair) const;

    std::vector<Vec2> pointPositions;
    HairColor hairColor;
    float length = 0.0f;
    float hairTypeFactor = 0.0f;
    HairTypeEnum hairType = HairTypeEnum::Straight;
    HairTypeEnum prevHairType = HairTypeEnum::Straight;
    float wetFactor = 0.0f;
    float shaveFactor = 0.0f;
    bool isShaved = false;
    bool isInvisible = false;
    bool isShavedWithRazor = false;
};

// Every strand, in the character's own order. The strands are passed over when their number is not the character's.
struct SerializedCharacterHair {
    SerializedCharacterHair() = default;
    explicit SerializedCharacterHair(CharacterHairs& holder) { Save(holder); }

    void Save(CharacterHairs& holder);
    // Captures into the strands that are here already.
    void Update(CharacterHairs& holder);
    // Throws CharacterDataError when Load could not use this record.
    void Check(CharacterHairs& holder) const;
    void Load(CharacterHairs& holder) const;

    std::vector<SerializedHairStrand> hairs;
    Gradient origEyebrowColor;
};
