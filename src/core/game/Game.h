#pragma once

#include <memory>
#include <string>

#include "core/boot/SceneType.h"
#include "core/update/RootBehaviour.h"
#include "engine/base/Event.h"
#include "salon/stations/StationType.h"

class AccessoryManager;
class AnimationCurveManager;
class AspectManager;
class AudioManager;
class BackgroundManager;
class CameraManager;
class CharacterAudioPackManager;
class CharacterColliderManager;
class CharacterManager;
class ClothManager;
class ColorManager;
class DeviceLockFilterManager;
class HairAttachedParticlesManager;
class HairTypeManager;
class ICharacterData;
class ITutorialSystem;
class LightManager;
class MakeUpAndStubbleManager;
class MultithreadedUpdateManager;
class MusicManager;
class PaintManager;
class PaintingManager;
class ParticleEffectsManager;
class SalonEnterManager;
class SalonGUIManager;
class ShadowManager;
class StationManager;
class ToolGUIPhoto;
class ToolManager;
class ZoomManager;

// The salon scene's root, through which the game's parts reach each other: `Game::Instance()->toolManager`.
class Game : public RootBehaviour<Game> {
public:
    static constexpr int MIN_FPS = 15;
    static constexpr float MIN_DELTA_TIME = 1.0f / MIN_FPS;
    static constexpr StationType DEFAULT_START_STATION = StationType::Cutting;

    // Makes the sub-components, so that builders can fill them.
    Game();

    void Init() override;
    void Setup() override;
    void LateSetup() override;
    void Tick() override;
    void LateTick() override;
    void Unsetup() override;

    [[nodiscard]] ITutorialSystem* tutorialSystem() const;
    [[nodiscard]] bool isAsyncSetupDone() const { return _isAsyncSetupDone; }
    [[nodiscard]] bool changingScene() const { return _changingScene; }

    // Where the next visit begins.
    static void ResetStartStation();
    static void SetStartStation(StationType openStation, bool playEnter, bool skippUnlockStations);

    // False while the overlay shows, and once it is leaving.
    [[nodiscard]] bool CanLeave() const;
    // Fades out, saves the character as "temp" and leaves. A request that is refused changes nothing.
    void TransitionToScene(SceneType sceneType, Delegate<> onBeforeTransaition = {});
    void TransitionToMainMenu(Delegate<> onBeforeTransaition = {});

    void SaveCharacter(const std::string& saveID = {}, int index = -1);
    void SaveCurrentCharacterToTemp();
    [[nodiscard]] std::shared_ptr<ICharacterData> LoadCharacterData(const std::string& saveID) const;
    [[nodiscard]] std::shared_ptr<ICharacterData> LoadCurrentCharacterData() const;

    // For the testers' menu; see devtools/qa/.
    void SwitchVoiceType();
    void ResetTutorialSystem();
    void ToggleScreenOrientation();
    void ToggleGuiVisibility();
    void DebugLoadCharacter();

    static inline bool Tutorialize = true;
    static inline bool IsLandscape = false;
    static inline bool GuiVisibility = true;

    // This frame's clock, as the salon's code reads it.
    static inline float deltaTime = 0.0f;
    static inline float time = 0.0f;
    static inline float clampedDeltaTime = 0.0f;
    static inline float smoothDeltaTime = 0.0f;
    static inline int frameCount = 0;

    // Sub-components, in the order they are stepped. They are shared_ptrs only so that their types can stay incomplete.
    std::shared_ptr<DeviceLockFilterManager> deviceLockFilterManager;
    std::shared_ptr<CameraManager> cameraManager;
    std::shared_ptr<CharacterManager> characterManager;
    std::shared_ptr<ToolManager> toolManager;
    std::shared_ptr<ColorManager> colorManager;
    std::shared_ptr<StationManager> stationManager;
    std::shared_ptr<LightManager> lightManager;
    std::shared_ptr<AudioManager> audioManager;
    std::shared_ptr<MusicManager> musicManager;
    std::shared_ptr<HairAttachedParticlesManager> hairAttachedParticlesManager;
    std::shared_ptr<BackgroundManager> backgroundManager;
    std::shared_ptr<SalonEnterManager> salonEnterManager;

    // Components of the scene, which the builders wire.
    SalonGUIManager* guiManager = nullptr;
    AspectManager* aspectManager = nullptr;
    MultithreadedUpdateManager* updateManager = nullptr;
    ZoomManager* zoomManager = nullptr;
    CharacterAudioPackManager* characterAudioPackManager = nullptr;
    ShadowManager* shadowManager = nullptr;
    ParticleEffectsManager* particleEffectsManager = nullptr;
    PaintManager* paintManager = nullptr;
    PaintingManager* paintingManager = nullptr;
    MakeUpAndStubbleManager* makeUpAndStubbleManager = nullptr;
    CharacterColliderManager* characterColliderManager = nullptr;
    HairTypeManager* hairTypeManager = nullptr;
    AccessoryManager* accessoryManager = nullptr;
    ClothManager* clothManager = nullptr;
    AnimationCurveManager* curveManager = nullptr;
    ToolGUIPhoto* photoGUI = nullptr;

protected:
    void _Setup() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void ChooseStartStation();
    void AttachSubComponents();
    Task<> SetUpCharacter();
    void AbandonVisit();
    void ProcessBackKey();
    void LoadScene(SceneType sceneType);

    bool _isAsyncSetupDone = false;
    bool _changingScene = false;
    bool _savedOnLeaving = false;
};
