/*
 * Captures the iris colour and the four lashes of a pair of eyes, and applies them again. Each
 * lash record holds a set type, mesh colours and one scale per joint; the two lists are restored
 * independently, so a mismatch in one does not stop the other. Check tests the iris alone and
 * changes nothing, so it can run before Load.
 */
#include "character/record/SerializedCharacterEyeLashes.h"

#include "character/record/CharacterDataExtender.h"

void SerializedEyelashJoint::Update(const EyelashJoint& joint) {
    scale = joint.currentLength;
}

void SerializedEyelash::Save(const Eyelash& lash) {
    eyelashSetType = lash.eyelashSetType;
    meshColors.resize(lash.meshColors.size());
    serielizedEyelashJoints.resize(lash.eyelashLengthJoints.size());
    Update(lash);
}

// Uses at(), which throws std::out_of_range when the lash has more colours or joints than this
// record. Save therefore resizes both lists first.
void SerializedEyelash::Update(const Eyelash& lash) {
    for (size_t i = 0; i < lash.meshColors.size(); ++i) {
        meshColors.at(i) = lash.meshColors[i];
    }
    for (size_t i = 0; i < lash.eyelashLengthJoints.size(); ++i) {
        serielizedEyelashJoints.at(i).Update(lash.eyelashLengthJoints[i]);
    }
}

void SerializedEyelash::Load(Eyelash& lash) const {
    // A pooled character must not keep the mascara of the one that it showed before.
    if (meshColors.empty()) lash.meshColors = lash.originalMeshColors;
    // With no saved colours and 4 on the lash, 0 == 4 fails and the originals set just above stay.
    if (meshColors.size() == lash.meshColors.size()) lash.meshColors = meshColors;
    if (serielizedEyelashJoints.size() == lash.eyelashLengthJoints.size()) {
        for (size_t i = 0; i < serielizedEyelashJoints.size(); ++i) {
            lash.eyelashLengthJoints[i].SetBaseScale(serielizedEyelashJoints[i].scale);
        }
    }
    lash.ApplyMeshColors();
}

void SerializedCharacterEyeLashes::Save(const CharacterEyes& eyes) {
    eyeIrisColorType = eyes.activeEyeIrisColorType;
    serielizedUpperLeftEyelash.Save(eyes.upperLeftEyelash);
    serielizedUpperRightEyelash.Save(eyes.upperRightEyelash);
    serielizedLowerLeftEyelash.Save(eyes.lowerLeftEyelash);
    serielizedLowerRightEyelash.Save(eyes.lowerRightEyelash);
}

void SerializedCharacterEyeLashes::Check() const {
    // The count itself is already out of range: with 5 colours, 4 passes and 5 throws.
    const int iris = int(eyeIrisColorType);
    if (iris < 0 || iris >= CharacterEyes::kIrisColorCount) {
        throw CharacterDataError(fmt::format("There is no iris colour {}", iris));
    }
}

void SerializedCharacterEyeLashes::Load(CharacterEyes& eyes) const {
    eyes.activeEyeIrisColorType = eyeIrisColorType;
    const std::array saved{&serielizedUpperLeftEyelash, &serielizedUpperRightEyelash, &serielizedLowerLeftEyelash,
                           &serielizedLowerRightEyelash};
    // Lashes are paired by index, so the array above, Eyelashes() and kPositions must share one
    // order. SetEyelash comes before the record's Load, so that the sizes are compared with the
    // lash as SetEyelash leaves it.
    for (size_t i = 0; i < saved.size(); ++i) {
        Eyelash& lash = *eyes.Eyelashes()[i];
        lash.eyelashSetType = saved[i]->eyelashSetType;
        eyes.SetEyelash(saved[i]->eyelashSetType, CharacterEyes::kPositions[i], kClear, 0.0f);
        saved[i]->Load(lash);
    }
}
