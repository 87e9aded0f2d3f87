#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Geometry.h"

// A texture with a size and a pivot in the world. It lies in the xy plane and reads properly from +z, which means
// that its right is local -x.
class Sprite {
public:
    // The whole texture, centred.
    Sprite(std::shared_ptr<Texture> picture, Vec2 size);
    Sprite(std::shared_ptr<Texture> picture, const Rect& localArea) : texture(std::move(picture)), area(localArea) {}

    // "art/items/hats/crown", or one layer, "art/tools/scissors#bladeLeft". Throws AssetError.
    static std::shared_ptr<Sprite> Load(std::string_view name);

    [[nodiscard]] Bounds LocalBounds() const { return Bounds::FromSize({area.Center(), 0.0f}, {area.Size(), 0.0f}); }
    // Covers the ink and little else.
    const std::shared_ptr<Mesh>& GetMesh();
    // Whether a finger at a point of the area, given as fractions across from the left and down from the top, is on
    // the ink: as the ink mask tells where there is one, and otherwise as the spans do.
    [[nodiscard]] bool TouchesInk(float across, float down) const;

    std::shared_ptr<Texture> texture;
    Rect area;               // in local x and y, around the pivot
    float tileWidth = 0.0f;  // the texture repeats sideways this often; 0 for once
    bool opaque = false;
    std::vector<Vec2> spans;  // the inked range of u in equal bands from the top; empty for all of it
    // For a drawing that is touched on its ink alone, such as a frame round a hole: rows of cells from the top, each
    // with as many cells as there are rows, the leftmost in the highest bit.
    std::vector<std::uint64_t> inkMask;

private:
    std::shared_ptr<Mesh> _mesh;
};
