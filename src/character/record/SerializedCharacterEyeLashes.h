#pragma once

#include <array>
#include <vector>

#include "character/parts/CharacterEyes.h"

class EyelashJoint;

struct SerializedEyelashJoint {
    SerializedEyelashJoint() = default;
    explicit SerializedEyelashJoint(const EyelashJoint& joint) { Update(joint); }

    void Update(const EyelashJoint& joint);

    float scale = 0.0f;  // its length, 0..1
};

// Colours and joints are each passed over when their number is not the lash's. No colours at all mean its own.
struct SerializedEyelash {
    SerializedEyelash() = default;
    explicit SerializedEyelash(const Eyelash& lash) { Save(lash); }

    void Save(const Eyelash& lash);
    // Captures into the colours and joints that are here already.
    void Update(const Eyelash& lash);
    void Load(Eyelash& lash) const;

    Eyelash::EyelashSetType eyelashSetType = Eyelash::EyelashSetType::None;
    std::vector<Color32> meshColors;
    std::vector<SerializedEyelashJoint> serielizedEyelashJoints;
};

struct SerializedCharacterEyeLashes {
    SerializedCharacterEyeLashes() = default;
    explicit SerializedCharacterEyeLashes(const CharacterEyes& eyes) { Save(eyes); }

    void Save(const CharacterEyes& eyes);
    void Update(const CharacterEyes&) {}
    // Throws CharacterDataError when Load could not use this record.
    void Check() const;
    // The iris shows when the skin is next applied.
    void Load(CharacterEyes& eyes) const;

    CharacterEyes::EyeIrisColorType eyeIrisColorType = CharacterEyes::EyeIrisColorType::Brown;
    SerializedEyelash serielizedUpperLeftEyelash;
    SerializedEyelash serielizedUpperRightEyelash;
    SerializedEyelash serielizedLowerLeftEyelash;
    SerializedEyelash serielizedLowerRightEyelash;
};
