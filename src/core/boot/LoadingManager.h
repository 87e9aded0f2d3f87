#pragma once

#include <memory>
#include <vector>

#include "core/boot/SceneType.h"
#include "engine/Forward.h"
#include "engine/base/Name.h"
#include "engine/scene/Component.h"

struct SceneLoad;

// One of the pictures that the loader scene takes turns to show.
class LoaderGraphic : public Component {
public:
    ClipPlayer* animation = nullptr;
    Name animationEndName;  // played once the scene has loaded
    float normalizedEndTime = 0.0f;
};

// Every change of scene goes through LoadScene. As a component it runs the loader scene.
class LoadingManager : public Component {
public:
    enum class IntroStates { None, Waiting, FadeIn, LoadingScene, GraphicAnimationEnd, FadeOut, FinishLoadingScene };
    static constexpr SceneType LOAD_MANAGER_SCENE_NUMBER = SceneType::Loader;

    // By way of the loader scene on devices that need it, and otherwise in the background.
    static void LoadScene(SceneType sceneToLoad);
    static void LoadScene(SceneType sceneToLoad, bool loadLevelSynchronously);

    [[nodiscard]] IntroStates State() const { return _state; }

    float loadIconDelay = 0.2f;
    float loadIconMinShowTime = 0.5f;
    ClipPlayer* loaderAnimation = nullptr;  // with "FadeIn" and "FadeOut", which do not loop
    std::vector<LoaderGraphic*> loadingGraphics;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    void WaitForQuickLoad();
    void ShowGraphic();
    void Finish();
    [[nodiscard]] bool TargetLoaded() const;

    float _loadingStartTime = 0.0f;
    float _loadingShowTime = 0.0f;
    LoaderGraphic* _currentLoadingGraphics = nullptr;
    IntroStates _state = IntroStates::LoadingScene;
    std::shared_ptr<SceneLoad> _sceneLoadOperation;
};
