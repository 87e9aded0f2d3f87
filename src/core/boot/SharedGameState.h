#pragma once

#include "core/boot/SceneType.h"

struct GameInfo;

// What outlives a change of scene.
class SharedGameState {
public:
    // Never null.
    static SharedGameState* Instance();

    // Loaded at the first call, and kept. Null when the resource is missing.
    static const GameInfo* gameInfo();

    static SceneType loadedSceneType() { return _loadedSceneType; }
    // A new value moves the old one to `previousLoadedSceneType`.
    static void SetLoadedSceneType(SceneType scene);

    // Applies the frame rate and anti-aliasing that were chosen for this device.
    void SetRenderQuality();

    static constexpr int kFullFrameRate = 60;
    static constexpr int numberOfPointsPerHair = 18;
    static inline SceneType previousLoadedSceneType = SceneType::IntroVideo;
    static inline LocationType currentLocationType = LocationType::StartScreen;

    int numberOfCutoffs = 15;
    float fpsMultiplier = 1.0f;
    bool hasAndroidAdreno2XXProblems = false;
    bool haveSeenStartScreenIntro = false;

private:
    static inline SceneType _loadedSceneType = SceneType::IntroVideo;
};
