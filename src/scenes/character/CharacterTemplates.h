#pragma once

#include "engine/scene/Template.h"

class Character;
enum class CharacterId;

// The template of one of the four models, bald and bare until it is given a record. Empty for any other id.
// The same id always gives an equal template.
Template<Character> CharacterTemplate(CharacterId id);
