#pragma once

#include <memory>

#include "core/update/RootBehaviour.h"

class AccessoryManager;
class AnimationCurveManager;
class AspectManager;
class CameraManager;
class ClothManager;
class HairTypeManager;

// The root of the main menu. Code that is shared with the salon finds its managers here when there is no Game.
class MainMenuManager : public RootBehaviour<MainMenuManager> {
public:
    std::shared_ptr<CameraManager> cameraManager;
    AspectManager* aspectManager = nullptr;
    HairTypeManager* hairTypeManager = nullptr;
    AccessoryManager* accessoryManager = nullptr;
    ClothManager* clothManager = nullptr;
    std::shared_ptr<Texture> hairTexture;
    AnimationCurveManager* curveManager = nullptr;
};
