/*
 * Stands between the game and a character's state machine. InitAsync loads the machine for the
 * salon or the book, and the setters, Play and the state queries do nothing or give empty results
 * while there is none. Mood and loop are remembered here, so that they reach a machine that
 * arrives later. In the salon it also creates the touch areas, steps them, and routes touches to
 * them by type. That side is gated separately by enableInteractionAreas().
 */
#include "character/animation/CharacterAnimator.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/areas/CharacterInteractionArea.h"
#include "character/voice/CharacterAudio.h"
#include "core/game/Game.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "mainmenu/MainMenuManager.h"

namespace {

const Name kMoodType("MoodType");
const Name kLoopType("LoopType");
const Name kEyeBlink("EyeBlink");
const Name kPhotoPoseTrigger("PhotoPoseTrigger");
const Name kSelectAppearType("SelectAppearType");
const Name kSelectTrigger("SelectTrigger");
const Name kDeleteTrigger("DeleteTrigger");
const Name kIsDeleting("IsDeleting");

constexpr int kBaseLayer = int(AnimatorLayer::Base);
// Keeps the random start in normalized time short of 1, the end of the clip.
constexpr float kLatestStartInBook = 0.99f;

// A mood of None, like Happy, gets "enter_a".
Name EntryOf(CharacterMoodType mood) {
    if (mood == CharacterMoodType::Emo) return "enter_c";
    return mood == CharacterMoodType::Cool ? "enter_b" : "enter_a";
}

// None falls to the happy idle; ChooseSelectState warns when that happens.
Name IdleOf(CharacterMoodType mood) {
    if (mood == CharacterMoodType::Emo) return "idle_c_loop_emo";
    return mood == CharacterMoodType::Cool ? "idle_b_loop_cool" : "idle_a_loop_happy";
}

}  // namespace

// Must run once only, since each run in the salon would add another set of areas. They are made
// below the character's node and kept here as plain pointers.
void CharacterAnimator::Init(Character& character) {
    _character = &character;
    if (Game::Instance()) {
        for (const Template<CharacterInteractionArea>& recipe : interactionAreas) {
            CharacterInteractionArea& area = recipe.Instantiate(&character.GetNode());
            area.Init(character, *this);
            _interactionAreaInstances.push_back(&area);
        }
    }
    if (animator) animator->SetEnabled(true);
}

Task<> CharacterAnimator::InitAsync() {
    if (!haveAnimationController()) {
        // Clears what an earlier load may have left in _handle before a new handle takes its
        // place.
        UnSetup();
        const AssetRef<StateMachine> reference =
            Game::Instance() ? salonControllerReference : selectControllerReference;
        // UnSetup can release _handle during the wait, so the code below works with its own copy.
        const AssetHandle<StateMachine> handle = _handle = reference.LoadAsync();
        co_await handle.Loaded();
        if (!handle.Valid()) co_return;  // taken down meanwhile
        // Reaches whoever awaits the set-up, unlike the take-down above, which ends quietly.
        if (!handle.Get()) throw AssetError(fmt::format("The state machine \"{}\" did not load", reference.Key()));

        animator->SetMachine(handle.Get());
        // Mood and loop may have been chosen while there was no machine, when SetInteger drops the
        // value; both are sent again now.
        SetMoodType(_moodType);
        SetLoopType(_loopType);
    }
    // Also runs when the machine was already there, so the clip lengths are filled in either case.
    if (Game::Instance()) PrepareForSalon();
}

void CharacterAnimator::PrepareForSalon() {
    if (!haveAnimationController()) {
        Log::Warning("Runtime Animator Controller not assigned for {}.", _character->GetNode().name);
        return;
    }
    _animatorClipLengthDict.clear();
    // If two clips share a name, the first one's length stays, as emplace does not overwrite.
    for (const std::shared_ptr<Clip>& clip : animator->Machine()->clips) {
        _animatorClipLengthDict.emplace(clip->name, clip->length);
    }
}

// The animator lets go of the machine before the handle that keeps it loaded is released.
void CharacterAnimator::UnSetup() {
    if (animator) animator->SetMachine(nullptr);
    _handle.Release();
}

void CharacterAnimator::Update() {
    if (!enableInteractionAreas()) return;
    for (CharacterInteractionArea* area : _interactionAreaInstances) {
        area->Tick();
    }
}

void CharacterAnimator::LateUpdateAfterAnimation() {
    if (!enableInteractionAreas()) return;
    for (CharacterInteractionArea* area : _interactionAreaInstances) {
        area->LateTick();
    }
}

// Asks the loop controller, not _moodType, which is only the value last sent to the machine.
CharacterMoodType CharacterAnimator::Mood() const {
    return _character->characterAnimationController->loop.GetMood();
}

void CharacterAnimator::EnterSalon() {
    if (!haveAnimationController()) {
        Log::Error("No animation controller present or loaded!");
        return;
    }
    Play(EntryOf(Mood()), kBaseLayer, 0.0f);
    // An advance of zero brings in the state just played without moving time on.
    UpdateAnimator(0.0f);
    _character->characterAudio->PlayCharacterEnter();
}

void CharacterAnimator::EnterCharacterSelect(SelectAppearType appearType) {
    if (!MainMenuManager::Instance()) {
        Log::Warning("EnterCharacterSelect() should only be called from Start Screen.");
        return;
    }
    if (!haveAnimationController()) Log::Error("No animation controller present or loaded!");

    const Name state = ChooseSelectState(appearType);
    // A delete trigger or flag left from before would otherwise still be set when the character
    // appears again.
    ResetTrigger(kDeleteTrigger);
    SetBool(kIsDeleting, false);
    // Normalized time: 0.25 starts a quarter of the way in. Characters on a page can thus begin at
    // different points of the same clip.
    Play(state, kBaseLayer, Random::Range(0.0f, kLatestStartInBook));
    UpdateAnimator(0.0f);
}

Name CharacterAnimator::ChooseSelectState(SelectAppearType appearType) {
    if (appearType == SelectAppearType::None) {
        if (Mood() == CharacterMoodType::None) Log::Warning("No mood type set for character");
        return IdleOf(Mood());
    }
    // Only the two moving entries set the parameter; None goes straight to an idle and leaves it
    // as it was.
    SetInteger(kSelectAppearType, int(appearType));
    return appearType == SelectAppearType::InFromBottom ? "selection_pop_up_a" : "selection_pop_in_a";
}

// Shared by the start, update and end of a touch; step picks the method, and a virtual one runs
// the area's own override. The loop goes over the areas, not the types, so an area gets the touch
// once even if its type is listed twice, and two areas of one type both get it.
void CharacterAnimator::Route(std::span<const CharacterInteractionAreaType> types, STTouch& touch,
                              void (CharacterInteractionArea::*step)(STTouch&)) {
    if (!enableInteractionAreas()) return;
    for (CharacterInteractionArea* area : _interactionAreaInstances) {
        if (std::ranges::find(types, area->interactionAreaType) != types.end()) (area->*step)(touch);
    }
}

void CharacterAnimator::InteractionAreaStart(CharacterInteractionAreaType type, STTouch& touch) {
    // The span covers the parameter itself, which is enough because Route uses it only during the
    // call.
    InteractionAreaStart({&type, 1}, touch);
}

void CharacterAnimator::InteractionAreaUpdate(CharacterInteractionAreaType type, STTouch& touch) {
    InteractionAreaUpdate({&type, 1}, touch);
}

void CharacterAnimator::InteractionAreaEnd(CharacterInteractionAreaType type, STTouch& touch) {
    InteractionAreaEnd({&type, 1}, touch);
}

void CharacterAnimator::InteractionAreaStart(std::span<const CharacterInteractionAreaType> types, STTouch& touch) {
    Route(types, touch, &CharacterInteractionArea::TouchStart);
}

void CharacterAnimator::InteractionAreaUpdate(std::span<const CharacterInteractionAreaType> types, STTouch& touch) {
    Route(types, touch, &CharacterInteractionArea::TouchUpdate);
}

void CharacterAnimator::InteractionAreaEnd(std::span<const CharacterInteractionAreaType> types, STTouch& touch) {
    Route(types, touch, &CharacterInteractionArea::TouchEnd);
}

// False while the areas are switched off, even if one of them still reports itself active.
bool CharacterAnimator::IsInteractionAreaActive(CharacterInteractionAreaType type) const {
    return enableInteractionAreas() && std::ranges::any_of(_interactionAreaInstances, [type](const auto* area) {
               return area->interactionAreaType == type && area->IsActive();
           });
}

bool CharacterAnimator::IsInteractionAreaActive() const {
    return enableInteractionAreas() &&
           std::ranges::any_of(_interactionAreaInstances, &CharacterInteractionArea::IsActive);
}

void CharacterAnimator::SetFloat(Name id, float value) {
    if (haveAnimationController()) animator->SetFloat(id, value);
}

void CharacterAnimator::SetInteger(Name id, int value) {
    if (haveAnimationController()) animator->SetInt(id, value);
}

void CharacterAnimator::SetBool(Name id, bool value) {
    if (haveAnimationController()) animator->SetBool(id, value);
}

void CharacterAnimator::SetTrigger(Name id) {
    if (haveAnimationController()) animator->SetTrigger(id);
}

void CharacterAnimator::ResetTrigger(Name id) {
    if (haveAnimationController()) animator->ResetTrigger(id);
}

// Works whenever there is a machine; the overload that takes an AnimatorLayer also needs the touch
// areas to be on.
void CharacterAnimator::SetLayerWeight(int layer, float weight) {
    if (haveAnimationController()) animator->SetLayerWeight(layer, weight);
}

void CharacterAnimator::SetLayerWeight(AnimatorLayer layer, float weight) {
    // The cast picks the int overload; without it this would call itself.
    if (enableInteractionAreas()) SetLayerWeight(int(layer), weight);
}

void CharacterAnimator::Play(Name state, int layer) {
    if (haveAnimationController()) animator->Play(state, layer);
}

void CharacterAnimator::Play(Name state, int layer, float normalizedTime) {
    if (haveAnimationController()) animator->Play(state, layer, normalizedTime);
}

void CharacterAnimator::UpdateAnimator(float deltaTime) {
    if (haveAnimationController()) animator->Advance(deltaTime);
}

void CharacterAnimator::SetRandomAnimationTime() {
    // The tag is passed as a state name, so this relies on states whose tag equals their name. The
    // time is random over the whole clip.
    Play(GetCurrentAnimatorStateInfo(kBaseLayer).tag, kBaseLayer, Random::Value());
}

StateAnimator::StateInfo CharacterAnimator::GetCurrentAnimatorStateInfo(int layer) const {
    return haveAnimationController() ? animator->Current(layer) : StateAnimator::StateInfo();
}

StateAnimator::StateInfo CharacterAnimator::GetNextAnimatorStateInfo(int layer) const {
    return haveAnimationController() ? animator->Next(layer) : StateAnimator::StateInfo();
}

// Holds one clip at most, and is empty when there is no next state with a clip.
std::vector<const Clip*> CharacterAnimator::GetNextAnimatorClipInfo(int layer) const {
    const Clip* clip = GetNextAnimatorStateInfo(layer).clip;
    return clip ? std::vector{clip} : std::vector<const Clip*>();
}

int CharacterAnimator::GetNextAnimatorClipInfoCount(int layer) const {
    return int(GetNextAnimatorClipInfo(layer).size());
}

// An unknown clip gives 0, and so does every clip before PrepareForSalon has run, which it does
// only in the salon. An entry timed with 0 ends at the next later update.
float CharacterAnimator::GetAnimationLength(Name clip) const {
    const auto found = _animatorClipLengthDict.find(clip);
    return found == _animatorClipLengthDict.end() ? 0.0f : found->second;
}

void CharacterAnimator::SetLoopType(AnimatorLoopType loopType) {
    // Stored before it is sent, so the choice survives when there is no machine to take it;
    // InitAsync sends it later.
    _loopType = loopType;
    SetInteger(kLoopType, int(loopType));
}

void CharacterAnimator::SetMoodType(CharacterMoodType mood) {
    _moodType = mood;
    SetInteger(kMoodType, int(mood));
}

void CharacterAnimator::DoEyeBlink() {
    // No blink is started while the touch areas are off, for instance during the entry;
    // ResetEyeBlink has no such condition.
    if (enableInteractionAreas()) SetTrigger(kEyeBlink);
}

void CharacterAnimator::ResetEyeBlink() {
    ResetTrigger(kEyeBlink);
}

void CharacterAnimator::TriggerNextPhotoPose() {
    SetTrigger(kPhotoPoseTrigger);
}

void CharacterAnimator::TriggerCharacterSelect() {
    SetTrigger(kSelectTrigger);
}

// Raises a flag that lasts until StopCharacterSelectDelete or the next EnterCharacterSelect lowers
// it. The deletion itself goes through the separate trigger in TriggerCharacterSelectDelete.
void CharacterAnimator::StartCharacterSelectDelete() {
    SetBool(kIsDeleting, true);
}

void CharacterAnimator::StopCharacterSelectDelete() {
    SetBool(kIsDeleting, false);
}

void CharacterAnimator::TriggerCharacterSelectDelete() {
    SetTrigger(kDeleteTrigger);
}
