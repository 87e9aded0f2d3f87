#pragma once

#include <memory>

#include "engine/Forward.h"

class Game;
class HairTypeManager;
struct HairAttachedParticleDescriptor;
enum class HairAttachedParticleType;

// The hair types and cut pieces, for any scene that shows a character.
HairTypeManager& BuildHairTypeManager(Node& parent);

// Gives the salon its hair types, hair worker and blobs.
void BuildSalonHair(Game& game);

// The blobs that a foam tool places.
std::shared_ptr<HairAttachedParticleDescriptor> LoadBlobDescriptor(HairAttachedParticleType type);
