#pragma once

#include <memory>

#include "character/CharacterTypes.h"
#include "character/animation/AnimationTypes.h"
#include "engine/base/Ref.h"

class SASource;
struct CharacterAudioPack;
class SAEffect;

enum class AudioMoodReactionType { None, NegativeSmall, NegativeBig, PositiveSmall, PositiveBig };
enum class AudioVowelType { None, A, O };

// A character's voice. It says one line at a time, and nothing at all without a pack.
class CharacterAudio {
public:
    static constexpr float FADE_OUT_TIME = 0.2f;

    [[nodiscard]] CharacterVoiceType GetVoiceType() const { return _currentVoiceType; }
    // The pack is chosen apart from this.
    void SetVoiceType(CharacterVoiceType type) { _currentVoiceType = type; }
    [[nodiscard]] bool HasAudioPack() const { return audioPack != nullptr; }
    void LoadSalon() const;
    void UnloadSalon() const;

    // Fades out the line before it, even when `effect` has nothing to play.
    void PlayCharacterSound(const std::shared_ptr<SAEffect>& effect);
    void FadeOutVoice();

    void PlayCharacterSelectReaction();
    void PlayCharacterDeleteStartReaction();
    void PlayCharacterDeleteAbortReaction();
    void PlayCharacterDeleteReaction();

    void PlayCharacterEnter();
    void PlayReactionToolSelect();
    void PlayReactionByMoodType(AudioMoodReactionType type);
    void PlayHairCutOff(AudioVowelType vowel);
    void PlayClothesDrop(AudioVowelType vowel);
    void PlayEyelashDrop();
    void PlayPhotoPose(int index);
    void PlayIdleBreaker(IdleBreakerSelectorID id);
    void PlayBlowdryerEnd();

    // Call these every frame while the activity lasts; they speak now and then.
    void PlayFaceRubLoopUpdate();
    void PlayShowerLoopUpdate();
    void PlayHairColouringUpdate();
    void PlayShavingUpdate();
    void PlayHairGrowingUpdate(bool isBeard);

    std::shared_ptr<CharacterAudioPack> audioPack;

private:
    struct LastPlayedCharacterSoundSource {
        Ref<SASource> soundSource;
        std::shared_ptr<SAEffect> effect;
        int playID = 0;  // tells whether the source has been reused since
    };
    struct Pause {
        float min, max;
    };

    void PlayUnlessJustPlayed(const std::shared_ptr<SAEffect>& effect, float& timePlayed);
    void OneShotLoopUpdate(const std::shared_ptr<SAEffect>& effect, Pause pause);

    static constexpr Pause kFaceRubPause{1.0f, 4.0f};
    static constexpr Pause kShowerPause{1.5f, 5.0f};
    static constexpr Pause kHairColouringPause{1.0f, 4.0f};
    static constexpr Pause kShavingPause{1.0f, 4.0f};
    static constexpr Pause kHairGrowingPause{1.0f, 4.0f};

    CharacterVoiceType _currentVoiceType = CharacterVoiceType::None;
    float _currentAudioVolume = 1.0f;
    float _currentAudioPan = 0.0f;
    float _timePlayedCharacterDeleteStart = 0.0f;
    float _timePlayedCharacterDeleteAbort = 0.0f;
    LastPlayedCharacterSoundSource _lastSound;
    float _nextOneShotLoopTime = 0.0f;
};
