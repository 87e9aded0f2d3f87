#pragma once

#include <vector>

#include "engine/Forward.h"

class Character;
struct CharacterTeethSet;

// Shows one of a model's sets of teeth.
class CharacterTeeth {
public:
    // The numbers are stored in saved characters.
    enum class TeethType { None = 0, Regular = 1, FrontGap = 2, FrontChipped = 3, Crooked = 4, Braces = 5 };
    static constexpr int kTeethTypeCount = 6;

    void Init(Character& character) { _characterInstance = &character; }
    void SetTeeth(TeethType type);

    TeethType activeTeethType = TeethType::Regular;
    std::vector<CharacterTeethSet> teethSets;

private:
    Character* _characterInstance = nullptr;
};

struct CharacterTeethSet {
    Node* teethObject = nullptr;
    SkinnedMeshRenderer* teethRenderer = nullptr;
    CharacterTeeth::TeethType teethType = CharacterTeeth::TeethType::None;
};
