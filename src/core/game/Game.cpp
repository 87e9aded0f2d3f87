/*
 * Runs one visit to the salon, from setup through the frames to leaving. Init picks the start
 * station and attaches the sub-components; LateSetup starts SetUpCharacter, which may finish later
 * and then sets `_isAsyncSetupDone`. Leaving goes through TransitionToScene, which covers the
 * screen, then LoadScene, which saves the character, reads it back and hands it to the next scene.
 * A failed setup goes through AbandonVisit instead, which saves nothing. `_changingScene` is set
 * on both ways out and makes TransitionToScene refuse to start again, and `startSettings` carries
 * the station over to the next visit.
 */
#include "core/game/Game.h"

#include "accessories/AccessoryManager.h"
#include "accessories/ShadowManager.h"
#include "accessories/clothes/ClothManager.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/save/ISaveSystem.h"
#include "character/voice/CharacterAudio.h"
#include "core/boot/LoadingManager.h"
#include "core/boot/LogHandler.h"
#include "core/boot/SharedGameState.h"
#include "core/device/DeviceLock.h"
#include "core/game/SalonEnterManager.h"
#include "core/game/TutorialSystem.h"
#include "core/gui/SalonGUIManager.h"
#include "core/inject/VoskInjector.h"
#include "core/sound/AudioHub.h"
#include "core/sound/AudioManager.h"
#include "core/sound/MusicManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/types/HairTypeManager.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "paint/MakeUpAndStubbleManager.h"
#include "paint/PaintingManager.h"
#include "paint/color/ColorManager.h"
#include "paint/engine/PaintManager.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/scene/CameraManager.h"
#include "render/scene/LightManager.h"
#include "render/transitions/OverlayTransition.h"
#include "salon/photo/ToolGUIPhoto.h"
#include "salon/set/BackgroundManager.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/tools/ToolManager.h"
#include "services/analytics/Tracking.h"

using Vosk::Inject::VoskInjector;

namespace {

constexpr float kMusicFadeOutSeconds = 0.5f;

struct StartSettings {
    StationType station = Game::DEFAULT_START_STATION;
    bool playEnterAnimation = true;
    bool skippUnlockStations = false;
};

// From one visit of the salon to the next, for as long as the program runs.
StartSettings startSettings;

ISaveSystem& Saves() {
    return *VoskInjector::LazyResolve<ISaveSystem>().Value();
}

void PublishFrameTime() {
    Game::deltaTime = Time::Delta();
    Game::time = Time::Now();
    Game::smoothDeltaTime = Time::SmoothDelta();
    // MIN_DELTA_TIME is an upper bound here: a longer frame counts as just that much, so what
    // moves by the clamped time makes no leap after a stall.
    Game::clampedDeltaTime = std::min(Game::deltaTime, Game::MIN_DELTA_TIME);
    Game::frameCount = Time::Frame();
}

}  // namespace

Game::Game()
    : deviceLockFilterManager(std::make_shared<DeviceLockFilterManager>()),
      cameraManager(std::make_shared<CameraManager>()),
      characterManager(std::make_shared<CharacterManager>()),
      toolManager(std::make_shared<ToolManager>()),
      colorManager(std::make_shared<ColorManager>()),
      stationManager(std::make_shared<StationManager>()),
      lightManager(std::make_shared<LightManager>()),
      audioManager(std::make_shared<AudioManager>()),
      musicManager(std::make_shared<MusicManager>()),
      hairAttachedParticlesManager(std::make_shared<HairAttachedParticlesManager>()),
      backgroundManager(std::make_shared<BackgroundManager>()),
      salonEnterManager(std::make_shared<SalonEnterManager>()) {}

void Game::Init() {
    LogHandler::Init();
    SharedGameState::SetLoadedSceneType(SceneType::Salon);
    // Comes before AttachSubComponents, so the station and enter managers already hold their start
    // values when they are attached.
    ChooseStartStation();
    // The rest of the clock keeps the last visit's values until the first frame.
    deltaTime = Time::Delta();
    clampedDeltaTime = std::min(MIN_DELTA_TIME, deltaTime);

    accessoryManager->Init(*trans);
    clothManager->Init(*trans);
    particleEffectsManager->Setup(trans);
    AttachSubComponents();
    hairTypeManager->Init(trans);
}

// A parcel that waits somewhere comes first.
void Game::ChooseStartStation() {
    // The parcel check is not even made when unlocks are skipped; then, or when it finds nothing,
    // value_or takes the stored station.
    const auto unboxing = startSettings.skippUnlockStations ? std::nullopt : stationManager->HaveUnboxingStation();
    stationManager->startStation = unboxing.value_or(startSettings.station);
    salonEnterManager->playEnterAnimation = startSettings.playEnterAnimation;
}

void Game::AttachSubComponents() {
    InitSubComponent(deviceLockFilterManager);
    InitSubComponent(cameraManager);
    InitSubComponent(characterManager);
    InitSubComponent(toolManager);
    InitSubComponent(colorManager);
    InitSubComponent(stationManager);
    InitSubComponent(lightManager);
    InitSubComponent(audioManager);
    InitSubComponent(musicManager);
    InitSubComponent(hairAttachedParticlesManager);
    InitSubComponent(backgroundManager);
    InitSubComponent(salonEnterManager);
}

// The character is made in here, and whatever starts afterwards counts on having one.
void Game::_Setup() {
    try {
        RootBehaviour::_Setup();
    } catch (const std::exception& error) {
        Log::Error("Could not set up the salon: {}", error.what());
        Scenes::Halt();
        AbandonVisit();
    }
}

void Game::Setup() {
    App::SetTargetFrameRate(SharedGameState::kFullFrameRate);
}

void Game::LateSetup() {
    // The task is not awaited, so this may return before the character is ready, and
    // SetUpCharacter has to catch its own failures: nobody here would see them.
    SetUpCharacter();
}

Task<> Game::SetUpCharacter() {
    try {
        accessoryManager->Setup();
        Character& character = *characterManager->characterInstance;
        // Both tasks are made before the wait, so neither has to wait for the other to end; the
        // shadows come after both.
        const Task<> layers = makeUpAndStubbleManager->AsyncSetUpCharacter(character);
        const Task<> look = characterManager->AsyncSetup();
        const Task<> both = WhenAll(layers, look);
        co_await both;
        shadowManager->SetUpCharacterShadows(character);
    } catch (const std::exception& error) {
        Log::Error("Could not set up the character: {}", error.what());
        AbandonVisit();
        co_return;
    }
    // Set only when everything above worked, since OnQuit takes it as leave to overwrite the saved
    // character.
    _isAsyncSetupDone = true;
    salonEnterManager->OnGameLoadFinish();
}

// Nothing is saved, so that "temp" keeps the last whole character.
void Game::AbandonVisit() {
    // Set directly, without asking CanLeave, so a failed setup leaves even while the overlay is
    // faded in.
    _changingScene = true;
    CharacterManager::ClearCharacterToLoad();
    LoadingManager::LoadScene(SceneType::MainMenu);
}

void Game::Tick() {
    // Comes before the ambience below: a back press that starts leaving sets the flag, and the
    // ambience is then skipped in this very frame.
    if (!_changingScene) ProcessBackKey();
    PublishFrameTime();
    Tracking::General::AddTimeInApp(deltaTime);
    accessoryManager->Update();
    if (!_changingScene) audioManager->audioHub->PlaySalonAmbience();
}

void Game::ProcessBackKey() {
    if (!Input::BackPressed()) return;
    // An open photo takes the press for itself, so leaving needs a second one.
    if (photoGUI && photoGUI->presentingPhoto()) return photoGUI->ClosePhotoPreview();
    TransitionToMainMenu();
}

void Game::LateTick() {
    hairTypeManager->LateTick();
}

void Game::Unsetup() {
    particleEffectsManager->Unsetup();
    accessoryManager->Unsetup();
    hairTypeManager->Unsetup();
    audioManager->audioHub->Unsetup();
}

void Game::OnPause(bool paused) {
    musicManager->OnPause(paused);
}

// Closing the window ends play here, so the character is kept as leaving keeps it. One that was never set up is not
// saved, so that "temp" keeps the last whole character, nor is one that leaving has saved already.
void Game::OnQuit() {
    if (_isAsyncSetupDone && !_savedOnLeaving) SaveCurrentCharacterToTemp();
    Tracking::General::LogAppClosed();
}

ITutorialSystem* Game::tutorialSystem() const {
    return VoskInjector::LazyResolve<ITutorialSystem>().Value();
}

void Game::ResetStartStation() {
    // Keeps the last choice about skipping unlocks, while the station and the enter animation go
    // back to their defaults.
    SetStartStation(DEFAULT_START_STATION, true, startSettings.skippUnlockStations);
}

void Game::SetStartStation(StationType openStation, bool playEnter, bool skippUnlockStations) {
    App::ForgetAtEnd([] { startSettings = {}; });
    startSettings = {openStation, playEnter, skippUnlockStations};
}

void Game::TransitionToMainMenu(Delegate<> onBeforeTransaition) {
    TransitionToScene(SceneType::MainMenu, std::move(onBeforeTransaition));
}

bool Game::CanLeave() const {
    return !_changingScene && !guiManager->overlay->IsFadedIn();
}

void Game::TransitionToScene(SceneType sceneType, Delegate<> onBeforeTransaition) {
    if (!CanLeave()) return;
    _changingScene = true;

    const Station* station = stationManager->station();
    // With no station open, the one this visit started with is kept. The next visit skips the
    // enter animation but looks for parcels again.
    SetStartStation(station ? station->type : stationManager->startStation, false, false);
    musicManager->StartFadeOut(kMusicFadeOutSeconds);
    musicManager->RememberCurrentTrackPosition();
    characterManager->characterInstance->characterAudio->FadeOutVoice();
    stationManager->ExitSalon();
    SimplyTouch::Instance()->Deactivate();

    // The fade may end after this call has returned, so the scene and the delegate are captured by
    // copy.
    const auto onCovered = [this, sceneType, onBeforeTransaition] {
        onBeforeTransaition();
        LoadScene(sceneType);
    };
    guiManager->overlay->FadeIn({this, onCovered}, false);
}

void Game::LoadScene(SceneType sceneType) {
    // Has to come first: SetCharacterToLoad below is given the data read back from this save, and
    // would otherwise pass on an older state.
    SaveCurrentCharacterToTemp();
    // Keeps OnQuit from saving a second time if the program ends before the next scene has
    // replaced this one.
    _savedOnLeaving = true;
    characterManager->characterInstance->characterAudio->UnloadSalon();
    CharacterManager::SetCharacterToLoad(CharacterManager::characterTemplateToLoad, LoadCurrentCharacterData(),
                                         CharacterManager::characterAudioPackToLoad);
    LoadingManager::LoadScene(sceneType);
}

void Game::SaveCharacter(const std::string& saveID, int index) {
    // The worker thread has to be done and drawing stopped before the save reads the character and
    // its paint layers, or it could catch them half changed.
    updateManager->WaitForThread();
    paintingManager->StopDraw();
    const auto layer = [this](PaintTarget target) {
        // Borrowed from the paint bundle, which stays the owner; the pointer serves only for the
        // call to Save.
        return paintManager->paintTargetManager.GetPaintBundle(target)->targetTexture.get();
    };
    const std::string id = Saves().Save(*characterManager->characterInstance, layer(PaintTarget::Makeup),
                                        layer(PaintTarget::Stubble), saveID, index);
    // An id that is empty or all blanks means the save failed. This only logs, which also reaches
    // the crash reporter through LogHandler's hook, and the caller goes on.
    if (id.find_first_not_of(" \t\r\n") == std::string::npos) Log::Error("Could not save current Character");
}

void Game::SaveCurrentCharacterToTemp() {
    SaveCharacter(ISaveSystem::TEMP_ID, 0);
}

std::shared_ptr<ICharacterData> Game::LoadCharacterData(const std::string& saveID) const {
    return Saves().Load(saveID);
}

// Reads the saved copy and not the live character, so changes since the last save to temp are not
// in it.
std::shared_ptr<ICharacterData> Game::LoadCurrentCharacterData() const {
    return LoadCharacterData(ISaveSystem::TEMP_ID);
}
