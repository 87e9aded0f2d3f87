#pragma once

#include <memory>

#include "core/boot/SceneType.h"
#include "core/update/RootBehaviour.h"
#include "engine/scene/Template.h"

class AccessoryManager;
class AnimationCurveManager;
class AspectManager;
class CameraMainMenuMovement;
class CameraManager;
class Character;
class CharacterPictureManager;
class CharacterSelectBook;
class CharacterSelectGUI;
class ClothManager;
class HairTypeManager;
class ICharacterData;
class ITutorialSystem;
class MainMenuAudioManager;
class MainMenuBackgroundManager;
class MainMenuCharacterLoader;
class MainMenuGUIManager;
class MainMenuLogo;
class MessagePopUp;
struct CharacterAudioPack;
struct MainMenuCurveManager;

// The root of the main menu. It takes the player between the start screen and the book, and on to the salon.
// Code that is shared with the salon finds its managers here when there is no Game.
class MainMenuManager : public RootBehaviour<MainMenuManager> {
public:
    enum class TransitionType { None = 0, StartScreen = 1, CharacterSelect = 2, Salon = 3 };

    // Makes the plain objects below, for a builder to fill.
    MainMenuManager();

    void Init() override;
    void Setup() override;
    void LateSetup() override;
    void Tick() override;

    void GotoCharacterSelect();
    // The back button removes itself when it is what was pressed.
    void GotoStartScreen(bool hideBackButton);
    void TransitionToSalon(Template<Character> characterToLoad, std::shared_ptr<ICharacterData> characterDataToLoad,
                           std::shared_ptr<CharacterAudioPack> characterAudioPack);
    [[nodiscard]] bool IsInTransition() const { return _transitionType != TransitionType::None; }
    [[nodiscard]] bool IsInStartScreen() const;

    void ShowStartScreenGUI() const;
    // Both lead through the keypad gate.
    void OnForGrownupsButtonClicked();
    void OnSettingsButtonClicked();
    [[nodiscard]] bool ParentalLockIsShowing() const;
    // What support asks a caller to read out.
    void DisplayDeviceID() { DisplayDeviceIDAsync(); }
    [[nodiscard]] static ITutorialSystem* tutorialSystem();

    // For the testers' menu; see devtools/qa/.
    static void ResetTutorial();
    [[noreturn]] static void CrashOnPurpose();

    std::shared_ptr<MainMenuAudioManager> audioManager;
    MainMenuGUIManager* guiManager = nullptr;
    MainMenuLogo* logo = nullptr;
    std::shared_ptr<MainMenuBackgroundManager> backgroundManager;
    MessagePopUp* messagePopUp = nullptr;
    std::shared_ptr<CameraManager> cameraManager;
    CameraMainMenuMovement* cameraMovement = nullptr;
    AspectManager* aspectManager = nullptr;
    HairTypeManager* hairTypeManager = nullptr;
    AccessoryManager* accessoryManager = nullptr;
    ClothManager* clothManager = nullptr;
    std::shared_ptr<Texture> hairTexture;  // the hair material's own when left empty
    std::shared_ptr<MainMenuCharacterLoader> characterLoader;
    CharacterPictureManager* characterPictureManager = nullptr;
    CharacterSelectBook* characterSelectBook = nullptr;
    std::shared_ptr<CharacterSelectGUI> characterSelectGui;
    std::shared_ptr<MainMenuCurveManager> mainMenuCurveManager;
    AnimationCurveManager* curveManager = nullptr;
    Node* rotationGroup = nullptr;

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static void SetLocationType(LocationType location);
    void PlayFromIntro();
    void PlayFromCharacterSelect();
    void ProcessBackKey();
    void BeginTransition(TransitionType type);
    void EndTransition();
    void CoverForSalon();
    void LoadSalon();
    Task<> OpenBehindGate(Delegate<> open);
    Task<> DisplayDeviceIDAsync();

    TransitionType _transitionType = TransitionType::None;
    float _timeCalledForTransition = 0.0f;
    bool _isTransitioningToScene = false;
};
