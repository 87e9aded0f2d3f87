/*
 * Collects requests for body loops, and on each tick passes the one with the highest priority to
 * the animator if it differs from the last choice. Callers repeat their request through
 * ActiveLoopUpdate for as long as they want the loop; one that is no longer repeated runs out by
 * its timeout. The mood is kept alongside and goes straight to the animator.
 */
#include "character/animation/controllers/LoopSubAnimationController.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "character/voice/CharacterAudioPackManager.h"
#include "core/game/Game.h"
#include "devtools/panel/DebugGUI.h"
#include "engine/base/Time.h"
#include "salon/stations/StationType.h"

void LoopSubAnimationController::Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) {
    CharacterSubAnimationController::Init(character, characterAnimator, inSalon);
    _activeLoops.clear();
    if (DebugGUI* debug = inSalon ? DebugGUI::Instance() : nullptr) {
        debug->Button("Switch Mood", {this, &LoopSubAnimationController::SwtichMood}, "Character Variation");
    }
}

void LoopSubAnimationController::Tick() {
    if (!_active) return;
    // Idle asks like any other caller. This keeps the list from being empty, so max_element below
    // has an element to point at.
    ActiveLoopUpdate(AnimatorLoopType::IdleLoop, AnimatorLoopPriority::None);

    // Among equals the newest wins.
    const AnimatorLoopType chosen =
        std::ranges::max_element(_activeLoops.rbegin(), _activeLoops.rend(), {}, &AnimatorLoopPriorityPair::priority)
            ->animatorLoopType;
    for (AnimatorLoopPriorityPair& request : _activeLoops) {
        request.timeout -= Time::Delta();
    }
    // Comes after the choice, so even a request with a timeout of 0 is considered once.
    std::erase_if(_activeLoops, [](const AnimatorLoopPriorityPair& request) { return request.timeout <= 0.0f; });

    if (std::exchange(_selectedActiveLoop, chosen) != chosen) _characterAnimator->SetLoopType(chosen);
}

void LoopSubAnimationController::ActiveLoopUpdate(AnimatorLoopType type, AnimatorLoopPriority priority, float timeOut) {
    ActiveLoopUpdate(type, int(priority), timeOut);
}

void LoopSubAnimationController::ActiveLoopUpdate(AnimatorLoopType type, int priority, float timeOut) {
    // Asking again neither renews the time nor changes the priority. Once the entry has run out,
    // the next request adds it anew, as the newest.
    if (std::ranges::find(_activeLoops, type, &AnimatorLoopPriorityPair::animatorLoopType) != _activeLoops.end())
        return;
    _activeLoops.push_back({type, priority, timeOut});
}

void LoopSubAnimationController::ActiveLoopUpdate(StationType station, float timeOut) {
    switch (station) {
        case StationType::HatsGlasses:
        case StationType::Accessories:
        case StationType::Eyelashes:
            ActiveLoopUpdate(AnimatorLoopType::BeardLoop, AnimatorLoopPriority::Station, timeOut);
            break;
        case StationType::MakeUp:
        case StationType::FacePaint:
            ActiveLoopUpdate(AnimatorLoopType::MakeupLoop, AnimatorLoopPriority::Station, timeOut);
            break;
        default: break;
    }
}

void LoopSubAnimationController::SetMood(CharacterMoodType mood) {
    _currentCharacterMoodType = mood;
    // Without an animator the mood is only remembered.
    if (_characterAnimator) _characterAnimator->SetMoodType(mood);
}

void LoopSubAnimationController::SwtichMood() {
    // Steps through 1 up to Emo: Emo leaves a remainder of 0 and so goes to 1, while a lower value
    // goes up by one.
    const auto next = CharacterMoodType(int(_currentCharacterMoodType) % int(CharacterMoodType::Emo) + 1);
    CharacterAudio& voice = *_character->characterAudio;
    // Unloading has to come before the swap, while audioPack is still the old pack.
    voice.UnloadSalon();
    voice.audioPack = Game::Instance()->characterAudioPackManager->GetAudioPack(next, voice.GetVoiceType());
    voice.LoadSalon();
    SetMood(next);
}
