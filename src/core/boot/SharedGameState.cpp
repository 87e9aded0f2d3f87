/*
 * Keeps the state that scenes share, and applies the settings that LockFilterManager chose, so its
 * InitDeviceFilter has to run before SetRenderQuality.
 */
#include "core/boot/SharedGameState.h"

#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "services/product/GameInfo.h"

SharedGameState* SharedGameState::Instance() {
    static SharedGameState state;
    return &state;
}

const GameInfo* SharedGameState::gameInfo() {
    static std::shared_ptr<GameInfo> info;
    // A failed load leaves the pointer null, so the next call tries again.
    if (!info) info = Resources<GameInfo>::Load(GameInfo::kResource);
    return info.get();
}

void SharedGameState::SetLoadedSceneType(SceneType scene) {
    // Setting Salon twice after MainMenu still leaves MainMenu as the previous scene.
    if (scene != _loadedSceneType) previousLoadedSceneType = std::exchange(_loadedSceneType, scene);
}

void SharedGameState::SetRenderQuality() {
    const auto* filters = Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
    if (!filters) return;
    fpsMultiplier = DeviceLockFilter::Hits(filters->frameRateFilter) ? 0.5f : 1.0f;
    // A hit gives 60 * 0.5 = 30 frames.
    App::SetTargetFrameRate(RoundToInt(kFullFrameRate * fpsMultiplier));
    Screen::SetAntialiasing(filters->finalAntialiasing);
    hasAndroidAdreno2XXProblems = filters->hasAdreno2XXProblems;
}
