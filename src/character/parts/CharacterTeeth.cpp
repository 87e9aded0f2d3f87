/*
 * Activates the nodes whose set has the requested type and deactivates all the others.
 */
#include "character/parts/CharacterTeeth.h"

#include "engine/scene/Node.h"

void CharacterTeeth::SetTeeth(TeethType type) {
    for (const CharacterTeethSet& set : teethSets) {
        if (set.teethObject) set.teethObject->SetActive(set.teethType == type);
    }
    activeTeethType = type;
}
