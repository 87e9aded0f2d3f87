#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/task/Task.h"

class Accessory;
class CharacterAccessories;

// An item on a strand or on a body collider; the other id is kNone.
struct SerializedAccessory {
    static constexpr int kNone = -1;

    SerializedAccessory() = default;
    SerializedAccessory(Accessory& accessory, CharacterAccessories& holder) { Save(accessory, holder); }

    void Save(Accessory& accessory, CharacterAccessories& holder);

    std::string accessoryName;
    int hairObjectToFollowID = 0;
    int transformToFollowID = 0;
    Vec3 positionOffset;
    int pointIndex = 0;
    float angle = 0.0f;
    float scale = 0.0f;
};

struct SerializedCharacterAccessories {
    SerializedCharacterAccessories() = default;
    explicit SerializedCharacterAccessories(CharacterAccessories& holder) { Save(holder); }

    void Save(CharacterAccessories& holder);
    // Replaces what the character wears. The task does not need this record to stay.
    Task<> Load(CharacterAccessories& holder) const;

    std::vector<SerializedAccessory> accessories;  // oldest first
};
