#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "character/animation/AnimationTypes.h"
#include "engine/anim/StateAnimator.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"

class Character;
class CharacterInteractionArea;
class STTouch;
enum class CharacterMoodType;

// A character's way to its state machine and, in the salon, to its touch areas. Until the machine has loaded, writes
// do nothing and reads are empty.
class CharacterAnimator : public Tracked {
public:
    void Init(Character& character);
    // Loads the state machine that fits the scene.
    Task<> InitAsync();
    void Update();
    void LateUpdateAfterAnimation();
    void UnSetup();

    void EnterSalon();
    void EnterCharacterSelect(SelectAppearType appearType);

    // A tool's finger goes to every area of the given types, unless the areas are switched off.
    void InteractionAreaStart(CharacterInteractionAreaType type, STTouch& touch);
    void InteractionAreaUpdate(CharacterInteractionAreaType type, STTouch& touch);
    void InteractionAreaEnd(CharacterInteractionAreaType type, STTouch& touch);
    void InteractionAreaStart(std::span<const CharacterInteractionAreaType> types, STTouch& touch);
    void InteractionAreaUpdate(std::span<const CharacterInteractionAreaType> types, STTouch& touch);
    void InteractionAreaEnd(std::span<const CharacterInteractionAreaType> types, STTouch& touch);
    [[nodiscard]] bool IsInteractionAreaActive(CharacterInteractionAreaType type) const;
    [[nodiscard]] bool IsInteractionAreaActive() const;
    [[nodiscard]] bool enableInteractionAreas() const {
        return _enableInteractionAreas && enableInteractionAreasOverride;
    }
    void EnableInteractionArea(bool enable) { _enableInteractionAreas = enable; }

    void SetFloat(Name id, float value);
    void SetInteger(Name id, int value);
    void SetBool(Name id, bool value);
    void SetTrigger(Name id);
    void ResetTrigger(Name id);
    void SetLayerWeight(int layer, float weight);
    // Unlike the form above, this does nothing while the areas are switched off.
    void SetLayerWeight(AnimatorLayer layer, float weight);
    void Play(Name state, int layer);
    void Play(Name state, int layer, float normalizedTime);
    void UpdateAnimator(float deltaTime);
    void SetRandomAnimationTime();

    [[nodiscard]] StateAnimator::StateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] StateAnimator::StateInfo GetNextAnimatorStateInfo(int layer) const;
    [[nodiscard]] std::vector<const Clip*> GetNextAnimatorClipInfo(int layer) const;
    [[nodiscard]] int GetNextAnimatorClipInfoCount(int layer) const;
    // In seconds; 0 for an unknown clip, and in the book.
    [[nodiscard]] float GetAnimationLength(Name clip) const;

    // These two are kept, and written again when the state machine arrives.
    void SetLoopType(AnimatorLoopType loopType);
    void SetMoodType(CharacterMoodType mood);

    void DoEyeBlink();
    void ResetEyeBlink();
    void TriggerNextPhotoPose();
    void TriggerCharacterSelect();
    void StartCharacterSelectDelete();
    void StopCharacterSelectDelete();
    void TriggerCharacterSelectDelete();

    [[nodiscard]] bool HasAnimator() const { return animator != nullptr; }
    [[nodiscard]] bool haveAnimationController() const { return animator && animator->Machine(); }
    [[nodiscard]] bool IsInReactionState() const { return _isInReactionState; }
    void SetIsInReactionState(bool isInState) { _isInReactionState = isInState; }

    Ref<StateAnimator> animator;
    AssetRef<StateMachine> selectControllerReference;
    AssetRef<StateMachine> salonControllerReference;
    Ref<Node> root;
    bool enableInteractionAreasOverride = true;
    std::vector<Template<CharacterInteractionArea>> interactionAreas;

private:
    void Route(std::span<const CharacterInteractionAreaType> types, STTouch& touch,
               void (CharacterInteractionArea::*step)(STTouch&));
    void PrepareForSalon();
    [[nodiscard]] CharacterMoodType Mood() const;
    [[nodiscard]] Name ChooseSelectState(SelectAppearType appearType);

    Character* _character = nullptr;
    std::vector<CharacterInteractionArea*> _interactionAreaInstances;
    AssetHandle<StateMachine> _handle;
    std::unordered_map<Name, float> _animatorClipLengthDict;
    AnimatorLoopType _loopType = AnimatorLoopType::None;
    CharacterMoodType _moodType{};
    bool _enableInteractionAreas = false;
    bool _isInReactionState = false;
};
