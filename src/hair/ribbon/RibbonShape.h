#pragma once

class Hair;

// From a strand's four control points to its ribbon. Usable on the hair worker; allocates nothing.
namespace RibbonShape {

// Moves the drawn points this share of the way to the control points, and rebuilds the strand's points and vertices.
void Rasterize(Hair& hair, float blend);

}  // namespace RibbonShape
