#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"

class Accessory;

// The shadow under a box's item. It follows the item a little way out, and shrinks to nothing as it does.
class AccessoryPlacerShadow {
public:
    explicit AccessoryPlacerShadow(Node& shadow);

    void Appear();
    void Update(const Accessory& item);

private:
    [[nodiscard]] Vec3 StartPosition() const;

    Node& _trans;
    Vec3 _startPosition;  // in the box that carries it
    Vec3 _startScale;
    float _appearTime = 0.0f;
};
