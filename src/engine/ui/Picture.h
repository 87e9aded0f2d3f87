#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace Ui {

// A texture stretched over its box, or a plain colour without one. Clips can animate "frame", an index into `frames`.
class Picture : public Graphic {
public:
    explicit Picture(std::shared_ptr<Texture> shown = nullptr, float sliceBorder = 0.0f)
        : texture(std::move(shown)), border(sliceBorder) {}

    void Animate(Name property, float value) override;
    void Draw(const Box& box, float groupAlpha, float pixelsPerUnit) override;

    std::shared_ptr<Texture> texture;
    float border;  // this many texels at each edge keep their shape; they shrink in a box too small for them
    float borderScale = 1.0f;  // units for each of those texels
    bool keepAspect = false;   // it is fitted into the box
    std::vector<std::shared_ptr<Texture>> frames;

private:
    struct Slicing {
        Rect area;
        float edge = 0.0f;
        Vec2 uvEdge;
        bool operator==(const Slicing&) const = default;
    };

    [[nodiscard]] Slicing Slice(Rect area) const;
    void Rebuild();

    Slicing _slicing;
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Ui
