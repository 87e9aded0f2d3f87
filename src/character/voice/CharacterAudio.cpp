#include "character/voice/CharacterAudio.h"

#include "character/voice/CharacterAudioPack.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"

namespace {

constexpr float kDeleteLineInterval = 1.0f;

}  // namespace

void CharacterAudio::LoadSalon() const {
    if (audioPack) audioPack->LoadSalon();
}

void CharacterAudio::UnloadSalon() const {
    if (audioPack) audioPack->UnloadSalon();
}

void CharacterAudio::PlayCharacterSound(const std::shared_ptr<SAEffect>& effect) {
    if (!HasAudioPack()) return;
    FadeOutVoice();
    if (!effect || effect->Clips.empty()) return;

    SASource* source = AudioManager::PlayEffect(effect, _currentAudioPan, _currentAudioVolume);
    _lastSound = {source, effect, source ? source->PlayID : 0};
}

void CharacterAudio::FadeOutVoice() {
    SASource* source = _lastSound.soundSource;
    if (source && source->PlayID == _lastSound.playID && !source->IsDone()) source->FadeOut(FADE_OUT_TIME);
}

void CharacterAudio::PlayCharacterSelectReaction() {
    if (audioPack) PlayCharacterSound(audioPack->characterSelect.selectReaction);
}

void CharacterAudio::PlayCharacterDeleteStartReaction() {
    if (audioPack)
        PlayUnlessJustPlayed(audioPack->characterSelect.deleteStartReaction, _timePlayedCharacterDeleteStart);
}

void CharacterAudio::PlayCharacterDeleteAbortReaction() {
    if (audioPack)
        PlayUnlessJustPlayed(audioPack->characterSelect.deleteAbortReaction, _timePlayedCharacterDeleteAbort);
}

void CharacterAudio::PlayCharacterDeleteReaction() {
    if (audioPack) PlayCharacterSound(audioPack->characterSelect.deleteEndReaction);
}

void CharacterAudio::PlayCharacterEnter() {
    if (audioPack) PlayCharacterSound(audioPack->salonEvents.enter);
}

void CharacterAudio::PlayReactionToolSelect() {
    if (audioPack) PlayCharacterSound(audioPack->reactions.reactionToolSelect);
}

void CharacterAudio::PlayReactionByMoodType(AudioMoodReactionType type) {
    if (!audioPack) return;
    const CharacterAudioPack::Reactions& lines = audioPack->reactions;
    switch (type) {
        case AudioMoodReactionType::NegativeSmall: return PlayCharacterSound(lines.reactionNegativeSmall);
        case AudioMoodReactionType::NegativeBig: return PlayCharacterSound(lines.reactionNegativeBig);
        case AudioMoodReactionType::PositiveSmall: return PlayCharacterSound(lines.reactionPositiveSmall);
        case AudioMoodReactionType::PositiveBig: return PlayCharacterSound(lines.reactionPositiveBig);
        default: return;
    }
}

void CharacterAudio::PlayHairCutOff(AudioVowelType vowel) {
    if (!audioPack) return;
    const CharacterAudioPack::Reactions& lines = audioPack->reactions;
    PlayCharacterSound(vowel == AudioVowelType::A ? lines.reactionCutHair_A : lines.reactionCutHair_O);
}

void CharacterAudio::PlayClothesDrop(AudioVowelType vowel) {
    if (!audioPack) return;
    const CharacterAudioPack::Reactions& lines = audioPack->reactions;
    PlayCharacterSound(vowel == AudioVowelType::A ? lines.reactionClothesDrop_A : lines.reactionClothesDrop_O);
}

void CharacterAudio::PlayEyelashDrop() {
    if (audioPack) PlayCharacterSound(audioPack->makeup.eyelashDrop);
}

void CharacterAudio::PlayPhotoPose(int index) {
    if (!audioPack) return;
    const auto& poses = audioPack->salonEvents.photoPoses;
    if (index >= 0 && index < std::ssize(poses)) PlayCharacterSound(poses[size_t(index)]);
}

void CharacterAudio::PlayIdleBreaker(IdleBreakerSelectorID id) {
    if (!audioPack) return;
    CharacterAudioPack::Line line;
    if (id == IdleBreakerSelectorID::IdleBreakerA) line = audioPack->general.idleBreakerA;
    if (id == IdleBreakerSelectorID::IdleBreakerB) line = audioPack->general.idleBreakerB;
    if (id == IdleBreakerSelectorID::IdleBreakerC) line = audioPack->general.idleBreakerC;
    if (line) PlayCharacterSound(line);
}

void CharacterAudio::PlayBlowdryerEnd() {
    if (audioPack) PlayCharacterSound(audioPack->general.blowdryerEnd);
}

void CharacterAudio::PlayFaceRubLoopUpdate() {
    if (audioPack) OneShotLoopUpdate(audioPack->makeup.faceRub, kFaceRubPause);
}

void CharacterAudio::PlayShowerLoopUpdate() {
    if (audioPack) OneShotLoopUpdate(audioPack->general.shower, kShowerPause);
}

void CharacterAudio::PlayHairColouringUpdate() {
    if (audioPack) OneShotLoopUpdate(audioPack->general.hairColouring, kHairColouringPause);
}

void CharacterAudio::PlayShavingUpdate() {
    if (audioPack) OneShotLoopUpdate(audioPack->general.shaving, kShavingPause);
}

void CharacterAudio::PlayHairGrowingUpdate(bool isBeard) {
    if (!audioPack) return;
    const CharacterAudioPack::General& lines = audioPack->general;
    OneShotLoopUpdate(isBeard ? lines.hairBeardGrowing : lines.hairGrowing, kHairGrowingPause);
}

void CharacterAudio::PlayUnlessJustPlayed(const std::shared_ptr<SAEffect>& effect, float& timePlayed) {
    if (Time::Now() - timePlayed < kDeleteLineInterval) return;
    timePlayed = Time::Now();
    PlayCharacterSound(effect);
}

void CharacterAudio::OneShotLoopUpdate(const std::shared_ptr<SAEffect>& effect, Pause pause) {
    const float now = Time::Now();
    if (now <= _nextOneShotLoopTime) return;

    // A line that is long overdue belongs to an activity that was broken off: wait afresh.
    const bool wasInterrupted = now > _nextOneShotLoopTime + pause.max;
    if (!wasInterrupted) PlayCharacterSound(effect);
    _nextOneShotLoopTime = now + Random::Range(pause.min, pause.max);
}
