#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// A model while it is being built, with every bone at rest; see docs/characters.md.
struct CharacterModel {
    // "bone-head", "bone-jaw" and so on.
    [[nodiscard]] Node& Bone(std::string_view name) const { return drawing.Require(name); }

    std::string letter;  // "a" to "d", as in the names of its files
    // Never moves. Its origin is the centre of the head at rest, so Art::FromDrawing gives positions below it.
    Node& drawing;
};

// Makes a mesh bend with the torso, as the bare body does. The renderer's node lies below `model.drawing`, and the
// mesh is given its weights and bind poses. It needs cells of about 100 mm around the shoulders.
void BindToTorso(const CharacterModel& model, SkinnedMeshRenderer& renderer);
