#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// Calls `draw` once a frame, after the late steps, to say what it shows with the functions of Immediate.h. That is
// drawn over the canvases. Nothing of this is set up until the first layer runs.
class ImmediateLayer : public Component {
public:
    explicit ImmediateLayer(Delegate<> drawing = {}, int layerDepth = 0)
        : draw(std::move(drawing)), depth(layerDepth) {}

    Delegate<> draw;
    int depth;  // higher is further back

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    [[nodiscard]] CallOrder Order() const override { return CallOrder::Last; }
};
