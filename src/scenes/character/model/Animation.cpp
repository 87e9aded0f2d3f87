/*
 * Gives a model its animation: the animator with its two state machines, the areas that react to
 * touch, the spoken lines and the photo poses. Events of the state machine are tied to static
 * functions that play a line or note whether a reaction is running, and the listeners for this sit
 * on the animator's own node. The touch areas are only templates here; each reads its tuning from
 * JSON when it is built.
 */
#include <deque>

#include "accessories/lashes/EyelashesPlacingInteractionArea.h"
#include "character/Character.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/animation/CharacterAnimator.h"
#include "character/animation/areas/FaceInteractionArea.h"
#include "character/animation/areas/MouthInteractionArea.h"
#include "character/animation/reactions/CharacterStateMachineEvents.h"
#include "character/voice/CharacterAudio.h"
#include "engine/base/Json.h"
#include "hair/tools/combing/CombingInteractionArea.h"
#include "hair/tools/washing/HairDryierInteractionArea.h"
#include "paint/lashes/EyelashesInteractionArea.h"
#include "scenes/character/model/ModelParts.h"

namespace {

using AreaType = CharacterInteractionAreaType;
using Voice = CharacterStateMachineAudioEvent;

// The states of the photo layer, in the order of the voices' lines.
constexpr std::array kPhotoPoses{"pose_cheese", "pose_star", "pose_kiss", "pose_silly", "pose_cool", "pose_wow"};

// Owns what listens to the events of the salon's state machine.
class StateListeners : public Component {
public:
    // One listener follows the state of rest. Coming to rest at "ReactionsEnded" clears the
    // reaction flag, and leaving it at "ReactionsBegan" sets the flag, so the values look reversed
    // against enter and exit.
    explicit StateListeners(StateAnimator& animator) : _animator(animator) {
        _restState.onStateEnterEvents.Add([] { CharacterStateMachineEvents::SetIsInReactionState(false); });
        _restState.onStateExitEvents.Add([] { CharacterStateMachineEvents::SetIsInReactionState(true); });
        _restState.Listen(animator, "ReactionsEnded");
        _restState.ListenForExit(animator, "ReactionsBegan");
    }

    // Every call adds a listener of its own for one event. Two calls with the same event would
    // leave two listeners for it.
    void Say(Name event, Delegate<> line) {
        Voice& listener = _lines.emplace_back();
        listener.onStateEnterEvents.Add(std::move(line));
        listener.Listen(_animator, event);
    }
    // For lines that need a choice. The choice is stored by value and passed on as an int, so
    // enums of different types and plain indices can all use the same form.
    template <class Choice>
    void Say(Name event, void (*line)(int), Choice choice) {
        Say(event, [=] { line(int(choice)); });
    }

private:
    StateAnimator& _animator;
    CharacterStateMachineEvents _restState;
    // A deque does not move its elements when it grows at the end, so a listener keeps its address
    // while later ones are added. A vector would not promise that.
    std::deque<Voice> _lines;
};

// The event names must match those in the state machine exactly, as they are the only link between
// the two.
void ListenToStates(StateAnimator& animator) {
    auto& states = animator.GetNode().Add<StateListeners>(animator);
    states.Say("SayNegativeSmall", Voice::PlayReactionByMoodType, AudioMoodReactionType::NegativeSmall);
    states.Say("SayNegativeBig", Voice::PlayReactionByMoodType, AudioMoodReactionType::NegativeBig);
    states.Say("SayPositiveSmall", Voice::PlayReactionByMoodType, AudioMoodReactionType::PositiveSmall);
    states.Say("SayPositiveBig", Voice::PlayReactionByMoodType, AudioMoodReactionType::PositiveBig);
    states.Say("SayCutA", Voice::PlayHairCutOff, AudioVowelType::A);
    states.Say("SayCutO", Voice::PlayHairCutOff, AudioVowelType::O);
    states.Say("SayClothesA", Voice::PlayClothesDrop, AudioVowelType::A);
    states.Say("SayClothesO", Voice::PlayClothesDrop, AudioVowelType::O);
    states.Say("SayIdleA", Voice::PlayIdleBreaker, IdleBreakerSelectorID::IdleBreakerA);
    states.Say("SayIdleB", Voice::PlayIdleBreaker, IdleBreakerSelectorID::IdleBreakerB);
    states.Say("SayIdleC", Voice::PlayIdleBreaker, IdleBreakerSelectorID::IdleBreakerC);
    // These lines have no variants, so the function itself is the delegate and no choice is bound.
    states.Say("SayEyelashDrop", &Voice::PlayEyelashDrop);
    states.Say("SayDryerEnd", &Voice::PlayBlowdryerEnd);
    for (size_t pose = 0; pose < kPhotoPoses.size(); ++pose) {
        states.Say(fmt::format("SayPose{}", pose), Voice::PlayPhotoPose, pose);
    }
}

// `tune` gets the area and its member of content/characters/touch-areas.json.
template <class Area, class Tune>
Template<CharacterInteractionArea> AreaTemplate(const std::string& name, AreaType type, Tune tune) {
    // The name serves both as the template's name and as the key of the area's tuning, so renaming
    // an area means renaming its member in the JSON too. Everything is captured by value, because
    // the template outlives this call.
    return {name, [=](Node& node) -> CharacterInteractionArea& {
                auto& area = node.Add<Area>();
                area.interactionAreaType = type;
                const Json tuning = Json::Load("characters/touch-areas");
                // Decided at compile time for each area class. One without a fadeInCurve skips
                // both curves; one that has it must have a fadeOutCurve as well, or this does not
                // compile.
                if constexpr (requires { area.fadeInCurve; }) {
                    area.fadeInCurve = Curve::FromJson(tuning["fadeIn"]);
                    area.fadeOutCurve = Curve::FromJson(tuning["fadeOut"]);
                }
                // Runs last, so that an area's own tuning can replace what was set above for all
                // areas.
                tune(area, tuning[name]);
                return area;
            }};
}

template <class Area>
Template<CharacterInteractionArea> AreaTemplate(const std::string& name, AreaType type) {
    // For areas that need no tuning of their own. They still get the type and, where they have
    // them, the fade curves.
    return AreaTemplate<Area>(name, type, [](Area&, const Json&) {});
}

// The two numbers go in by position: the pull towards the target first, then the damping.
SpringConfiguration ReadSpring(const Json& json) {
    return {json["toTarget"].Float(), json["damp"].Float()};
}

void TuneFace(FaceInteractionArea& area, const Json& tuning) {
    area.randomIdleCurve = Vector2AnimationCurve::FromJson(tuning["wobble"]);
    area.springRubPos.SetConfiguration(ReadSpring(tuning["spring"]));
}

// Reads the same members as TuneFace, but the spring has another name in this class.
void TuneCombing(CombingInteractionArea& area, const Json& tuning) {
    area.randomIdleCurve = Vector2AnimationCurve::FromJson(tuning["wobble"]);
    area.springCombPos.SetConfiguration(ReadSpring(tuning["spring"]));
}

// Has no wobble, unlike the face and combing areas, but limits the touch distance and remaps the
// touch through a curve.
void TuneMouth(MouthInteractionArea& area, const Json& tuning) {
    area.maxTouchDistance = tuning["maxTouchDistance"].Float();
    area.touchRemapCurve = Curve::FromJson(tuning["remap"]);
    area.currentBlendPos.SetConfiguration(ReadSpring(tuning["spring"]));
}

// Mascara and liner share one class and differ in their type and in useMascaraTool, which the
// liner turns off.
std::vector<Template<CharacterInteractionArea>> TouchAreas() {
    return {
        AreaTemplate<FaceInteractionArea>("faceArea", AreaType::Face, TuneFace),
        AreaTemplate<MouthInteractionArea>("mouthArea", AreaType::Mouth, TuneMouth),
        AreaTemplate<CombingInteractionArea>("combingArea", AreaType::Combing, TuneCombing),
        AreaTemplate<HairDryierInteractionArea>("dryerArea", AreaType::HairDryer),
        AreaTemplate<EyelashesPlacingInteractionArea>("lashPlacingArea", AreaType::EyeLashesPlacing),
        AreaTemplate<EyelashesInteractionArea>("mascaraArea", AreaType::EyeLashesMascara),
        AreaTemplate<EyelashesInteractionArea>("linerArea", AreaType::EyeLiner,
                                               [](auto& area, const Json&) { area.useMascaraTool = false; }),
    };
}

}  // namespace

// Needs a finished skeleton, since the root bone is looked up by name, and a character that
// already has its animator and animation controller. Poses are appended, so it should run once for
// each character.
void BuildAnimation(const ModelParts& parts) {
    CharacterAnimator& animator = *parts.character.characterAnimator;
    animator.animator = &parts.drawing.Add<StateAnimator>();
    animator.root = &parts.Bone("root");
    animator.salonControllerReference = AssetRef<StateMachine>::Named("machines/character-salon");
    animator.selectControllerReference = AssetRef<StateMachine>::Named("machines/character-book");
    animator.interactionAreas = TouchAreas();
    // Must follow the creation of the StateAnimator above, as the listeners are added to its node
    // and keep a reference to it.
    ListenToStates(*animator.animator);

    // Keeps the order of kPhotoPoses, so that a pose and its spoken line share an index.
    for (const char* pose : kPhotoPoses) {
        parts.character.characterAnimationController->photoStudioAnimation.animatorPhotoPoses.push_back({pose});
    }
}
