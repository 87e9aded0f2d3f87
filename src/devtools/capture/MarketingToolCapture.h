#pragma once

#include "core/update/RootBehaviour.h"

class MarketingSpawnTools;

// The root of the scene in which the tools have their pictures taken.
class MarketingToolCapture : public RootBehaviour<MarketingToolCapture> {
public:
    MarketingSpawnTools* spawnTools = nullptr;
};

// Glides its node from tool to tool: on with W or the up arrow, back with S or the down arrow. The node comes to rest
// on the tool itself, so the camera hangs below it, set back.
class MarketingToolCaptureCamera : public MasterBehaviour {
public:
    void Setup() override;
    void Tick() override;

    Camera* camera = nullptr;
    float speed = 12.0f;

private:
    Ref<MarketingSpawnTools> _spawnTools;
    int _currentIndex = 0;
};
