#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/math/Geometry.h"

// A flat ring, or with no inner radius a disc, whose UVs run across `area` as a sprite's do.
std::shared_ptr<Mesh> RingMesh(float innerRadius, float outerRadius, const Rect& area);

// Swaps the sprite of a drawing's layer for a mesh with the same picture: a ring about its pivot, which spares the
// empty middle, or else its whole rectangle.
MeshRenderer& ShowLayerOnRing(Node& layer, float innerRadius, float outerRadius);
MeshRenderer& ShowLayerOnQuad(Node& layer);
