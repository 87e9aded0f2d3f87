/*
 * Copies the state of each strand into a record and writes it back to the live hair. Strands are
 * matched by index alone, so a record fits a character only while the number and order of its
 * strands are the same. Check belongs before Load, because Set writes what it is given without
 * testing it.
 */
#include "character/record/SerializedCharacterHair.h"

#include "character/record/CharacterDataExtender.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"

void SerializedHairStrand::Save(Hair& hair) {
    // The same record can be captured into again through Update, so points from the previous
    // capture have to go first.
    pointPositions.clear();
    for (const HairPoint& point : hair.hairpoints) {
        pointPositions.push_back(point.p);
    }
    hairColor = hair.hairColor.Clone(hair, true);
    length = hair.length;
    hairTypeFactor = hair.hairTypeFactor;
    hairType = hair.hairType();
    prevHairType = hair.prevHairType();
    wetFactor = hair.wetFactor;
    shaveFactor = hair.shaveFactor;
    isShaved = hair.isVisuallyRemoved;
    isInvisible = hair.customLineRenderer->isInvisible;
    isShavedWithRazor = hair.isShavedWithRazor;
}

void SerializedHairStrand::Check(const Hair& hair) const {
    if (std::ssize(pointPositions) != hair.hairPointsCount) {
        throw CharacterDataError(fmt::format("A strand has {} points", pointPositions.size()));
    }
    // No colours at all is accepted too; any other number must match the ribbon's vertices.
    const size_t colors = hairColor.meshColors.size();
    if (colors != 0 && colors != CustomLineRenderer::kMeshVertices) {
        throw CharacterDataError(fmt::format("A strand has {} colours", colors));
    }
    if (!IsKnown(hairType) || !IsKnown(prevHairType)) throw CharacterDataError("A strand has an unknown hair type");
}

void SerializedHairStrand::Set(Hair& hair) const {
    // Replaces the points with fresh ones, so apart from the position nothing of the old points
    // carries over.
    hair.hairpoints.assign(pointPositions.size(), {});
    for (size_t i = 0; i < pointPositions.size(); ++i) {
        hair.hairpoints[i].p = pointPositions[i];
    }
    hair.hairColor = hairColor.Clone(hair, false);
    // Assigned after Clone, so that the strand ends up with exactly the recorded mesh colours,
    // including none.
    hair.hairColor.meshColors = hairColor.meshColors;
    hair.length = length;
    // Both factors get the same value, so the rendered one does not lag behind the restored one.
    hair.hairTypeFactor = hair.renderedHairTypeFactor = hairTypeFactor;
    hair.SetPrevHairType(prevHairType);
    hair.SetHairType(hairType);
    hair.wetFactor = wetFactor;
    hair.shaveFactor = shaveFactor;
    hair.isVisuallyRemoved = isShaved;
    hair.isShavedWithRazor = isShavedWithRazor;

    CustomLineRenderer& ribbon = *hair.customLineRenderer;
    ribbon.isInvisible = isInvisible;
    if (isShaved) ribbon.SetShavedFrame(0);
    ribbon.SetCurlFrame(0);

    // These refreshes come last, once the recorded values are all in place on the strand and its
    // ribbon.
    hair.UpdateShadowDueToLengthChange();
    hair.UpdateColors();
    hair.UpdateVisualsBasedOnHairTypeFactor(false);
    hair.UpdatePositions();
}

void SerializedCharacterHair::Save(CharacterHairs& holder) {
    origEyebrowColor = holder.origEyebrowColor;
    hairs.assign(holder.hairs.size(), {});
    Update(holder);
}

// Leaves the eyebrow colour alone. at() throws std::out_of_range if the character has more strands
// than this record, which is why Save sizes the list first.
void SerializedCharacterHair::Update(CharacterHairs& holder) {
    for (size_t i = 0; i < holder.hairs.size(); ++i) {
        hairs.at(i).Save(*holder.hairs[i]);
    }
}

void SerializedCharacterHair::Check(CharacterHairs& holder) const {
    // Not an error: Load passes over the strands in this case, so there is nothing in them to
    // test.
    if (hairs.size() != holder.hairs.size()) return;
    for (size_t i = 0; i < hairs.size(); ++i) {
        hairs[i].Check(*holder.hairs[i]);
    }
}

void SerializedCharacterHair::Load(CharacterHairs& holder) const {
    holder.origEyebrowColor = origEyebrowColor;
    if (hairs.size() == holder.hairs.size()) {
        for (size_t i = 0; i < hairs.size(); ++i) {
            hairs[i].Set(*holder.hairs[i]);
        }
    }
    // Runs even when the strands were passed over, as does the eyebrow colour above.
    holder.LoadHairVariation(true);
}
