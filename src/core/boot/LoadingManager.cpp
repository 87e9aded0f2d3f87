#include "core/boot/LoadingManager.h"

#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "core/util/Utils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kLoadedProgress = 0.9f;

SceneType loaderTarget = SceneType::MainMenu;
std::vector<int> graphicsOrder;
size_t graphicsTurn = 0;

// The graphics come round in one shuffled order.
size_t NextGraphic(size_t count) {
    if (graphicsOrder.size() != count) {
        graphicsOrder = Utils::PopulateIndexArray(int(count));
        Utils::RandomizeOrder(graphicsOrder);
    }
    return size_t(graphicsOrder.at(graphicsTurn++ % count));
}

}  // namespace

void LoadingManager::LoadScene(SceneType sceneToLoad) {
    const auto* filters = Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
    LoadScene(sceneToLoad, filters && filters->loadLevelSynchronously);
}

void LoadingManager::LoadScene(SceneType sceneToLoad, bool loadLevelSynchronously) {
    if (!loadLevelSynchronously) {
        Scenes::LoadInBackground(int(sceneToLoad));
        return;
    }
    loaderTarget = sceneToLoad;
    Scenes::Load(int(LOAD_MANAGER_SCENE_NUMBER));
}

void LoadingManager::OnCreate() {
    _currentLoadingGraphics = loadingGraphics[NextGraphic(loadingGraphics.size())];
    for (LoaderGraphic* graphic : loadingGraphics) {
        graphic->GetNode().SetActive(graphic == _currentLoadingGraphics);
    }
}

void LoadingManager::OnStart() {
    _sceneLoadOperation = Scenes::LoadInBackground(int(loaderTarget));
    _sceneLoadOperation->allowActivation = false;
    _state = IntroStates::Waiting;
}

void LoadingManager::OnLateFrame() {
    switch (_state) {
        case IntroStates::Waiting: WaitForQuickLoad(); break;
        case IntroStates::FadeIn: _state = IntroStates::LoadingScene; break;
        case IntroStates::LoadingScene: ShowGraphic(); break;
        case IntroStates::GraphicAnimationEnd:
            loaderAnimation->Play("FadeOut");
            _state = IntroStates::FadeOut;
            break;
        case IntroStates::FadeOut:
            if (!loaderAnimation->IsPlaying()) Finish();
            break;
        case IntroStates::None:
        case IntroStates::FinishLoadingScene: break;
    }
}

void LoadingManager::WaitForQuickLoad() {
    if (TargetLoaded()) {
        Finish();
        return;
    }
    _loadingStartTime += Time::Delta();
    if (_loadingStartTime < loadIconDelay) return;
    loaderAnimation->Play("FadeIn");
    _state = IntroStates::FadeIn;
}

void LoadingManager::ShowGraphic() {
    _loadingShowTime += Time::Delta();
    if (!TargetLoaded() || _loadingShowTime <= loadIconMinShowTime) return;

    const LoaderGraphic& graphic = *_currentLoadingGraphics;
    graphic.animation->CrossFade(graphic.animationEndName);
    if (auto* ending = graphic.animation->Find(graphic.animationEndName)) {
        ending->SetNormalizedTime(graphic.normalizedEndTime);
    }
    _state = IntroStates::GraphicAnimationEnd;
}

void LoadingManager::Finish() {
    _sceneLoadOperation->allowActivation = true;
    _state = IntroStates::FinishLoadingScene;
}

bool LoadingManager::TargetLoaded() const {
    return _sceneLoadOperation && _sceneLoadOperation->progress >= kLoadedProgress;
}
