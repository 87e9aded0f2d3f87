#pragma once

#include "engine/base/Name.h"

// A component that takes values from clips. Every track property that is not part of the node's own pose is offered
// to all such components of that node.
class Animatable {
public:
    virtual void Animate(Name property, float value) = 0;

protected:
    ~Animatable() = default;
};
