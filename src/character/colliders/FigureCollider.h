#pragma once

#include <vector>

#include "engine/physics/Collider.h"

class Character;

// The character as a finger meets it: the parts of its body, and its strands as they are drawn. Things behind the
// character ask it whether a press is theirs. It lives on the character's node, which owns it; main thread only, for it
// reads the ribbons between two hair steps.
class FigureCollider : public Collider {
public:
    Character* character = nullptr;
    std::vector<Collider*> parts;  // the character's, which it does not own

protected:
    [[nodiscard]] Bounds ShapeBounds() const override;
    [[nodiscard]] std::optional<RayHit> Intersect(const Ray& ray) const override;

private:
    [[nodiscard]] std::optional<float> HitStrands(const Ray& ray) const;
};
