#pragma once

#include <vector>

#include "character/animation/controllers/CharacterSubAnimationController.h"

enum class CharacterMoodType;
enum class StationType;

// Holds the mood, and plays the most important of the looping body animations that tools and stations ask for.
class LoopSubAnimationController : public CharacterSubAnimationController {
public:
    static constexpr float kDefaultLoopTimeout = 0.5f;

    void Init(Character& character, CharacterAnimator& characterAnimator, bool inSalon) override;
    void Tick() override;

    // Ask every frame. A request lasts `timeOut` from when it was first made.
    void ActiveLoopUpdate(AnimatorLoopType type, AnimatorLoopPriority priority, float timeOut = kDefaultLoopTimeout);
    void ActiveLoopUpdate(AnimatorLoopType type, int priority, float timeOut = kDefaultLoopTimeout);
    void ActiveLoopUpdate(StationType station, float timeOut = kDefaultLoopTimeout);

    void SetMood(CharacterMoodType mood);
    [[nodiscard]] CharacterMoodType GetMood() const { return _currentCharacterMoodType; }
    // Goes on to the next mood, with its voice.
    void SwtichMood();

private:
    struct AnimatorLoopPriorityPair {
        AnimatorLoopType animatorLoopType;
        int priority;
        float timeout;
    };

    CharacterMoodType _currentCharacterMoodType{};
    std::vector<AnimatorLoopPriorityPair> _activeLoops;
    AnimatorLoopType _selectedActiveLoop = AnimatorLoopType::None;
};
