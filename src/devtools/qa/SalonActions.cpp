// The salon root's actions for the testers' menu. Nothing calls them in normal play.

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/save/ISaveSystem.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "core/game/Game.h"
#include "core/game/TutorialSystem.h"
#include "core/gui/SalonGUIManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/app/Screen.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "paint/MakeUpAndStubbleManager.h"

namespace {

// Goes round from A to B to C; the default case takes C, and any other value, back to A.
CharacterVoiceType NextVoice(CharacterVoiceType voice) {
    switch (voice) {
        case CharacterVoiceType::VoiceA: return CharacterVoiceType::VoiceB;
        case CharacterVoiceType::VoiceB: return CharacterVoiceType::VoiceC;
        default: return CharacterVoiceType::VoiceA;
    }
}

}  // namespace

void Game::SwitchVoiceType() {
    const Character& character = *characterManager->characterInstance;
    CharacterAudio& voice = *character.characterAudio;
    voice.SetVoiceType(NextVoice(voice.GetVoiceType()));
    // The order matters: the sounds are unloaded while the old pack is still in place, and loaded
    // once the new one is. The voice type is already set by then, because the new pack is looked
    // up by it, together with the current mood.
    voice.UnloadSalon();
    voice.audioPack = characterAudioPackManager->GetAudioPack(character.characterAnimationController->loop.GetMood(),
                                                              voice.GetVoiceType());
    voice.LoadSalon();
}

void Game::ResetTutorialSystem() {
    tutorialSystem()->Reset();
}

void Game::ToggleScreenOrientation() {
    IsLandscape = !IsLandscape;
    Screen::SetLandscape(IsLandscape);
    // The flag has not changed; it is applied again after the turn.
    guiManager->SetGUIVisibility(GuiVisibility);
}

void Game::ToggleGuiVisibility() {
    GuiVisibility = !GuiVisibility;
    guiManager->SetGUIVisibility(GuiVisibility);
}

void Game::DebugLoadCharacter() {
    // Load is handed the live character, so the update thread has to be done first.
    updateManager->WaitForThread();
    Character& character = *characterManager->characterInstance;
    ISaveSystem& saves = *Vosk::Inject::VoskInjector::LazyResolve<ISaveSystem>().Value();
    // The result is only logged, and the set-up below runs either way.
    Log::Write(LogLevel::Info, saves.Load(&character, ISaveSystem::TEMP_ID) ? "Load Success!" : "Load fail");
    makeUpAndStubbleManager->AsyncSetUpCharacter(character);
}
