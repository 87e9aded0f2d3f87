#pragma once

#include <string_view>

#include "engine/Forward.h"

class CharacterHairs;

// What a model offers its hair to hold on to, all at rest.
struct HairAnchors {
    Node& drawing;  // the space of the model's drawing: its origin is the centre of the head
    Node& head;     // carries the scalp
    Node& face;     // carries the mustache
    Node& jaw;      // carries the beard
};

// Gives model "a" to "d" its roots, ribbon renderer, hair centre and skinning, and fills in `hairs` with them.
void BuildHair(CharacterHairs& hairs, std::string_view model, const HairAnchors& anchors);
