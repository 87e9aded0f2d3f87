/*
 * Drives the main menu as a small state machine over TransitionType. A Goto call or
 * TransitionToSalon records the type and the time through BeginTransition, and Tick watches the
 * clock: moves between the start screen and the book finish in EndTransition, while the way to the
 * salon goes through CoverForSalon to LoadSalon and ends with the scene. Where the player is lives
 * in SharedGameState, not here, and changes only when a move has finished. Touch input is switched
 * off and on around these steps, so a new path through them has to keep the calls in pairs.
 */
#include "mainmenu/MainMenuManager.h"

#include "character/record/ICharacterData.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "core/boot/LoadingManager.h"
#include "core/boot/SharedGameState.h"
#include "core/game/Game.h"
#include "core/game/TutorialSystem.h"
#include "core/gui/UiAnimationCurveButton.h"
#include "core/inject/VoskInjector.h"
#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/app/App.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "mainmenu/MainMenuCurveManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/pictures/CharacterPictureManager.h"
#include "mainmenu/start/CameraMainMenuMovement.h"
#include "mainmenu/start/MainMenuAudioManager.h"
#include "mainmenu/start/MainMenuGUIManager.h"
#include "mainmenu/start/MainMenuLogo.h"
#include "render/popup/MessagePopUp.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/OverlayTransition.h"
#include "render/transitions/StencilOverlay.h"
#include "salon/set/BackgroundPlants.h"
#include "services/account/TokenProvider.h"
#include "services/analytics/Tracking.h"
#include "services/gates/ParentalLockView.h"
#include "services/locale/Locale.h"
#include "services/sdk/Facade.h"

namespace {

using Vosk::Inject::VoskInjector;

// Seconds from the request until EndTransition brings in the new screen's buttons and touch.
constexpr float kTransitionDuration = 1.0f;
constexpr float kWaitBeforeCover = 0.1f;
// With the wait before it, the cover is full about 1.3 seconds after the choice, by when the song,
// which fades for 1.0, has gone quiet.
constexpr float kCoverDuration = 1.2f;
constexpr float kSongFadeOut = 1.0f;
constexpr float kCrossPromoDelay = 1.5f;
constexpr size_t kLongestOneLineID = 18;
constexpr float kLeastSupportTime = 2.0f;
// Nothing in the menu moves by fixed steps, so it takes few.
constexpr float kFixedStep = 1.0f;

}  // namespace

// The raw pointers are still null after this. Init already dereferences rotationGroup, and Setup
// the guiManager, so they must be set before those run.
MainMenuManager::MainMenuManager()
    : audioManager(std::make_shared<MainMenuAudioManager>()),
      backgroundManager(std::make_shared<MainMenuBackgroundManager>()),
      cameraManager(std::make_shared<CameraManager>()),
      characterLoader(std::make_shared<MainMenuCharacterLoader>()),
      characterSelectGui(std::make_shared<CharacterSelectGUI>()),
      mainMenuCurveManager(std::make_shared<MainMenuCurveManager>()) {}

void MainMenuManager::Init() {
    rotationGroup->SetRotation({});
    SharedGameState::Instance()->SetRenderQuality();
    SharedGameState::SetLoadedSceneType(SceneType::MainMenu);
    SimplyTouch::Instance()->Deactivate();
    Time::SetFixedStep(kFixedStep);

    InitSubComponent(characterSelectGui);
    InitSubComponent(characterLoader);
    InitSubComponent(audioManager);
    InitSubComponent(backgroundManager);
}

// The cover stays until LateSetup, so that the frame before it is never seen.
void MainMenuManager::Setup() {
    guiManager->overlay->SetColor(kWhite);
}

void MainMenuManager::LateSetup() {
    guiManager->overlay->FadeOut();
    // Coming back from the salon opens the book straight away; from anywhere else the logo's intro
    // plays.
    if (SharedGameState::previousLoadedSceneType == SceneType::Salon) {
        PlayFromCharacterSelect();
    } else {
        PlayFromIntro();
    }
}

void MainMenuManager::PlayFromIntro() {
    SetLocationType(LocationType::StartScreen);
    cameraMovement->SetToStartScreen();
    characterSelectBook->OnGotoStartScreen();
    characterPictureManager->SetRenderingEnabled(false);
    logo->PlayIntro();
}

void MainMenuManager::PlayFromCharacterSelect() {
    SetLocationType(LocationType::CharacterSelect);
    cameraMovement->SetToCharacterSelect();
    guiManager->AppearCharacterSelectGUI();
    characterSelectBook->OnGotoCharacterSelect();
    characterPictureManager->SetRenderingEnabled(true);
    logo->PlayIdle();
    // This path skips the intro, so it starts the music itself.
    audioManager->StartMusic();
}

void MainMenuManager::Tick() {
    // The back key is looked at only while no transition runs, so it can't interrupt one. The
    // salon branch never reaches EndTransition; its type stays set until the scene is replaced,
    // which keeps IsInTransition true throughout.
    const float sinceCall = Time::Now() - _timeCalledForTransition;
    if (_transitionType == TransitionType::None) {
        ProcessBackKey();
    } else if (_transitionType == TransitionType::Salon) {
        // The flag makes this happen once, as the condition on the time stays true in every later
        // frame.
        if (!_isTransitioningToScene && sinceCall > kWaitBeforeCover) CoverForSalon();
    } else if (sinceCall > kTransitionDuration) {
        EndTransition();
    }
}

void MainMenuManager::ProcessBackKey() {
    // A gate that is up takes the key for itself.
    if (!Input::BackPressed() || guiManager->overlay->IsFadedIn() || ParentalLockIsShowing()) return;
    if (IsInStartScreen()) {
        App::Quit();
    } else {
        GotoStartScreen(true);
    }
}

void MainMenuManager::GotoCharacterSelect() {
    BeginTransition(TransitionType::CharacterSelect);
    cameraMovement->GotoCharacterSelect();
    guiManager->RemoveStartScreenGUI();
    characterSelectBook->OnGotoCharacterSelect();
    // Switched on at the start of the move, because the book comes into view during it. The way
    // back switches it off only in EndTransition, for the same reason.
    characterPictureManager->SetRenderingEnabled(true);
    AudioManager::PlayEffect(audioManager->titleToCSTransitionSound);
}

void MainMenuManager::GotoStartScreen(bool hideBackButton) {
    // Touches are let go before the move begins, so that no finger keeps hold of a picture while
    // the camera leaves the book.
    characterSelectGui->ReleaseTouch();
    SimplyTouch::Instance()->ReleaseAll(false);
    BeginTransition(TransitionType::StartScreen);
    cameraMovement->GotoStartScreen();
    AudioManager::PlayEffect(audioManager->CSToTitleTransitionSound);
    if (hideBackButton) guiManager->RemoveCharacterSelectGUI();
    characterSelectBook->OnGotoStartScreen();
}

void MainMenuManager::BeginTransition(TransitionType type) {
    _transitionType = type;
    _timeCalledForTransition = Time::Now();
}

void MainMenuManager::EndTransition() {
    // The type is cleared before anything is shown, so code called from here already finds
    // IsInTransition false. Tick calls this only for the two screen moves, so the else branch is
    // the character select.
    if (std::exchange(_transitionType, TransitionType::None) == TransitionType::StartScreen) {
        SetLocationType(LocationType::StartScreen);
        ShowStartScreenGUI();
        characterPictureManager->SetRenderingEnabled(false);
    } else {
        SetLocationType(LocationType::CharacterSelect);
        guiManager->AppearCharacterSelectGUI();
    }
    SimplyTouch::Instance()->Reactivate();
}

void MainMenuManager::TransitionToSalon(Template<Character> characterToLoad,
                                        std::shared_ptr<ICharacterData> characterDataToLoad,
                                        std::shared_ptr<CharacterAudioPack> characterAudioPack) {
    BeginTransition(TransitionType::Salon);
    // First, or a finger that rests on it would press it when the router lets go of them all.
    guiManager->RemoveCharacterSelectGUI();
    SimplyTouch::Instance()->Deactivate();
    // Logged before the arguments are moved into CharacterManager below, which may leave them
    // empty. The record may be null, and is then logged as "None".
    Tracking::CharacterSelect::LogCharacterSelected(characterToLoad.GetName(),
                                                    characterDataToLoad ? characterDataToLoad->name() : "None");
    CharacterManager::SetCharacterToLoad(std::move(characterToLoad), std::move(characterDataToLoad),
                                         std::move(characterAudioPack));
    audioManager->StopSong(kSongFadeOut);
}

void MainMenuManager::CoverForSalon() {
    _isTransitioningToScene = true;
    OverlayTransition& overlay = *guiManager->overlay;
    overlay.SetColor(kWhite);
    // The overlay takes a speed, not a duration: 1 / 1.2 is about 0.83 of the fade per second.
    overlay.fadeInSpeed = 1.0f / kCoverDuration;
    overlay.FadeIn({this, &MainMenuManager::LoadSalon}, true);
    guiManager->stencilOverlay->Transition();
}

void MainMenuManager::LoadSalon() {
    Game::ResetStartStation();
    // The book's voices are unloaded while characterLoader still exists, ahead of the scene
    // change.
    characterLoader->characterAudioPackManager->UnloadAllCharacterSelectAudio();
    LoadingManager::LoadScene(SceneType::Salon);
}

// Sets the analytics context and the shared location together, so that the two can't drift apart.
// IsInStartScreen reads the second, and so still gives the old place during a move.
void MainMenuManager::SetLocationType(LocationType location) {
    Tracking::General::SetAppLocationContext(ToString(location));
    SharedGameState::currentLocationType = location;
}

bool MainMenuManager::IsInStartScreen() const {
    return SharedGameState::currentLocationType == LocationType::StartScreen;
}

void MainMenuManager::ShowStartScreenGUI() const {
    guiManager->AppearStartScreenGUI(kCrossPromoDelay);
}

bool MainMenuManager::ParentalLockIsShowing() const {
    return guiManager->parentalLock->IsShowing();
}

void MainMenuManager::OnForGrownupsButtonClicked() {
    // The address is put together at the click and captured by value, since the gate answers
    // later. forGrownupsURL must not carry a query of its own, because one is begun here.
    const std::string page = guiManager->forGrownupsURL + "?lang=" + Vosk::Locale::GetLocale();
    const Delegate<> open = [page] { VoskSprout::Facade::OpenWebView(page); };
    // Passing the gate starts OpenBehindGate; the last callback shows the pressed button again.
    guiManager->parentalLockCallbackWrapper().ShowParentalLock(
        {this, [this, open] { StartRoutine(OpenBehindGate(open)); }}, {},
        {guiManager->forGrownupsButton, &UiAnimationCurveButton::Show});
}

void MainMenuManager::OnSettingsButtonClicked() {
    guiManager->parentalLockCallbackWrapper().ShowParentalLock(
        {this, [this] { StartRoutine(OpenBehindGate(&VoskSprout::Facade::ShowSettings)); }}, {},
        {guiManager->settingButtons, &UiAnimationCurveButton::Show});
}

// Hides the gate at once and lets the frame end before opening, so the gate is off the screen by
// the time something else covers it. The delegate is taken by value because the coroutine needs it
// after the wait, when the caller's own may be gone.
Task<> MainMenuManager::OpenBehindGate(Delegate<> open) {
    guiManager->parentalLock->HideImmediate();
    co_await Wait::EndOfFrame();
    open();
}

Task<> MainMenuManager::DisplayDeviceIDAsync() {
    std::string id = VoskInjector::LazyResolve<Vosk::Server::IVoskServerTokenProvider>().Value()->GetDeviceID();
    // Up to 18 characters stay on one line. A longer ID breaks in the middle: 36 characters become
    // two lines of 18, and 19 become 9 and 10.
    if (id.size() > kLongestOneLineID) id.insert(id.size() / 2, "\n\r");

    SimplyTouch::Instance()->Deactivate();
    const Task<> message =
        messagePopUp->DisplayMessage("Support: \n\r " + id, MessagePopUp::CompleteType::OnClickAndFadeOut,
                                     MessagePopUp::MessageType::Waiting, false, kLeastSupportTime);
    // Touch stays off until the message has completed; only then does the line below give it back.
    co_await message;
    SimplyTouch::Instance()->Reactivate();
}

ITutorialSystem* MainMenuManager::tutorialSystem() {
    return VoskInjector::LazyResolve<ITutorialSystem>().Value();
}

void MainMenuManager::OnPause(bool paused) {
    audioManager->OnPause(paused);
}

void MainMenuManager::OnQuit() {
    Tracking::General::LogAppClosed();
}
