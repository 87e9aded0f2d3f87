/*
 * Turns a look's lists into single parts by drawing one index per list. ChooseOnce does the
 * drawing and keeps the index in a variable of the caller: a member makes the choice last, the
 * local one in ChooseAnew makes it last for that call only.
 */
#include "character/record/CharacterDataVariation.h"

#include "engine/math/Random.h"

namespace {

// Draws an index unless `choice` holds one already. An empty list gives an empty wrapper.
template <class Wrapper>
Wrapper ChooseOnce(const std::vector<Wrapper>& options, int& choice) {
    // The choice stays negative here, so a list filled later can still be drawn from.
    if (options.empty()) return {};
    if (choice < 0) choice = Random::Range(0, int(options.size()));
    return options.at(size_t(choice));
}

template <class Wrapper>
Wrapper ChooseAnew(const std::vector<Wrapper>& options) {
    int choice = -1;
    return ChooseOnce(options, choice);
}

}  // namespace

std::shared_ptr<SerializedCharacterEyeLashes> CharacterDataVariation::eyes() {
    return ChooseAnew(parts.eyeses).eyeLashes;
}

std::shared_ptr<Texture> CharacterDataVariation::makeUp() {
    return ChooseAnew(parts.makeUps).makeUpTexture;
}

std::shared_ptr<SerializedCharacterAccessories> CharacterDataVariation::RandomizeAccessoryVariation() {
    return ChooseOnce(parts.accessories, _accessoryVariationLoaded).accessories;
}

std::shared_ptr<SerializedCharacterCloth> CharacterDataVariation::RandomizeClothVariation() {
    return ChooseOnce(parts.cloth, _clothVariationLoaded).cloth;
}

// Remembers its own draw, which eyes() neither reads nor sets.
std::shared_ptr<SerializedCharacterEyeLashes> CharacterDataVariation::RandomizeEyes() {
    return ChooseOnce(parts.eyeses, _eyesVariationLoaded).eyeLashes;
}

void CharacterDataVariation::Unload() {
    // The handle may be all that keeps this object alive.
    std::exchange(handle, {}).Release();
}
