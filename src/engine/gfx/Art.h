#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/math/Math.h"

// One drawing and its layers; see docs/art.md.
class Art {
public:
    struct Layer {
        std::string name;    // empty in a drawing without layers
        std::string parent;  // empty at the top
        Vec3 pivot;          // in the drawing's space, in metres and world axes
        bool hidden = false;
        std::shared_ptr<Sprite> sprite;  // null for a marker; its area lies around the pivot
    };

    // "art/tools/scissors". Throws AssetError.
    static std::shared_ptr<Art> Load(std::string_view name);
    // A point of an SVG, in millimetres, as a local position.
    static Vec3 FromDrawing(float x, float y, float z = 0.0f) { return Vec3(-x, -y, z) * 0.001f; }

    // Throws AssetError.
    [[nodiscard]] const Layer& GetLayer(std::string_view layerName) const;

    std::string name;
    std::vector<Layer> layers;
};

// Puts a drawing under `parent` and returns its node, which is named after the file. Each layer is a node below that,
// named after the layer, with a SpriteRenderer. A drawing without layers, or "file#layer", has its renderer on the
// returned node itself.
Node& AddArt(Node& parent, std::string_view name, const Vec3& localPosition = {});
