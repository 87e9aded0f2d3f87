#pragma once

#include <memory>
#include <vector>

#include "engine/base/Name.h"
#include "engine/scene/Component.h"

// Feeds a sweeping graph of the frame rate to the material of its node's renderer.
class VertGraphUpdater : public Component {
public:
    int graphPoints = 99;
    int updateFrame = 5;  // frames for each point
    Name arrayName = "_GraphArray";

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<float> arrayValues;
    std::shared_ptr<Material> mat;
    size_t graphIndex = 0;
    float frameTime = 0.0f;
};
