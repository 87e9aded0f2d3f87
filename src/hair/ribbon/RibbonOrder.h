#pragma once

#include <span>
#include <vector>

#include "engine/Forward.h"

class Hair;

// Keeps a mesh's triangles to the visible ribbons of the front or the back hair. Main thread only.
class RibbonOrder {
public:
    explicit RibbonOrder(bool backHair) : _backHair(backHair) {}

    // Touches the mesh only when the order has changed.
    void Update(std::span<Hair* const> hairs, Mesh& mesh);

private:
    struct Ribbon {
        float depth;
        int firstVertex;
    };

    bool _backHair;
    std::vector<Ribbon> _wanted;
    std::vector<Ribbon> _shown;
    std::vector<int> _triangles;
};
