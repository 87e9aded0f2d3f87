#pragma once

#include "engine/scene/Template.h"

class Game;
class MakeupEffectManager;
class PaintManager;

// Gives the salon its paint engine, its head collider and the magnifier.
void AddPaintServices(Game& game);

// The paint cameras with their brushes, and the two face layers, below `parent`, which must stand at world x = 0.
PaintManager& AddPaintEngine(Node& parent);

// For ParticleEffectsManager::makeupEffectManagerPrefab.
Template<MakeupEffectManager> MakeupEffectsTemplate();
