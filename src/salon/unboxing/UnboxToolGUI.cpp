/*
 * Runs the parcel from the first tap to its own removal. SetupUnboxing splits the station's icons
 * into those that get a flight path and those that pop up later. Taps are counted in NextReaction,
 * and the third calls Burst, which only sets flags, sound and slow motion; the clips then call
 * BoxExploding and, for each path, ToolFallDown. The last landing starts the pop-ups, and LateTick
 * watches the flags, reports the end and destroys the node once the smoke is gone. Slow motion
 * changes the global time scale, so each way out goes through EndSlowMotion.
 */
#include "salon/unboxing/UnboxToolGUI.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/CharacterAnimationController.h"
#include "core/game/Game.h"
#include "core/game/SalonEnterManager.h"
#include "core/sound/AudioManager.h"
#include "core/touch/STTouch.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/task/Wait.h"
#include "salon/stations/StationManager.h"
#include "services/analytics/Tracking.h"

namespace {

constexpr float lookAtInterval = 4.0f;
constexpr int kTapsToOpen = 3;
constexpr float kLandedAppearDelay = 0.001f;
constexpr float kPopUpDelay = 0.1f;
constexpr float kPopUpInterval = 0.2f;

void React(CharacterReactionType reaction) {
    const Character& character = *Game::Instance()->characterManager->characterInstance;
    character.characterAnimationController->reactions.TriggerReaction(reaction);
}

void Shuffle(std::vector<ToolGUI*>& icons) {
    for (int i = int(icons.size()) - 1; i > 0; --i) {
        // Swaps each place, from the back, with one at or before it. This needs Range to leave out
        // its upper bound, because i + 1 equals the size on the first pass.
        std::swap(icons[size_t(i)], icons[size_t(Random::Range(0, i + 1))]);
    }
}

void PlayAt(ParticleSystem& particles, const Node& place) {
    particles.GetNode().SetPosition(place.Position());
    particles.Play();
}

void CopyPaint(const Renderer& from, Renderer& to) {
    to.material = from.material;
    to.overrides = from.overrides;
    to.tint = from.tint;
    to.sortOrder = from.sortOrder;
}

// What shows of a node and of those below it, without their behaviour.
Node& CopyLook(const Node& original, Node& parent) {
    Node& copy = parent.AddChild(original.name, original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    if (const auto* picture = original.Get<SpriteRenderer>()) {
        CopyPaint(*picture, copy.Add<SpriteRenderer>(picture->sprite));
    }
    if (const auto* shape = original.Get<MeshRenderer>()) {
        auto& renderer = copy.Add<MeshRenderer>();
        renderer.mesh = shape->mesh;
        CopyPaint(*shape, renderer);
    }
    for (const Node* child : original.Children()) {
        // Hidden children are left out, while the top node is copied whether it is active or not.
        if (child->ActiveSelf()) CopyLook(*child, copy);
    }
    return copy;
}

Node& MakeFlyingCopy(const ToolGUI& icon, Node& pivot) {
    const Quat turn = AngleAxis(90.0f, kRight);
    const Node* offset = icon.unboxingObjectOffset;
    Node& copy = CopyLook(*icon.unboxingObject, pivot);
    // The world scale becomes the local one, so the copy matches the original's size as long as
    // the pivot itself is not scaled.
    copy.SetLocalScale(icon.unboxingObject->WorldScale());
    copy.SetLocalRotation(turn);
    // Moves the copy back by the turned offset, so that the offset point and not the object's
    // origin lies on the pivot. At scale 1 an offset of (0, 2, 0) turns into (0, 0, 2), and the
    // copy goes to (0, 0, -2).
    copy.SetLocalPosition(offset ? -(turn * (offset->LocalPosition() * offset->WorldScale())) : Vec3());
    // Stays hidden inside the parcel until BoxExploding.
    copy.SetActive(false);
    return copy;
}

}  // namespace

void UnboxToolGUI::SetupUnboxing(const std::vector<ToolGUI*>& icons, int positionIndex, Delegate<> onUnbox) {
    _initScale = GetNode().LocalScale();
    _onUnbox = std::move(onUnbox);

    std::vector<const FlyingToolPivot*> freePaths;
    for (const FlyingToolPivot& path : flyingToolsPivots) {
        // These addresses are kept in _flyingToolStates and compared in ToolFallDown, so
        // flyingToolsPivots must not be resized from here on.
        freePaths.push_back(&path);
    }
    std::vector<ToolGUI*> shuffled = icons;
    // The parcel may be among the station's icons and must not unpack itself.
    std::erase(shuffled, this);
    Shuffle(shuffled);
    for (ToolGUI* icon : shuffled) {
        // With five icons that can fly and three paths, the first three in the shuffled order fly
        // and the other two join the pop-ups.
        if (icon->unboxingObject && icon->isFlyingWhenUnboxing && !freePaths.empty()) {
            GivePath(*icon, freePaths);
        } else {
            _noneFlyingToolGUIs.push_back(icon);
        }
    }
    Shuffle(_noneFlyingToolGUIs);
    SetPackagePos(positionIndex);
}

// Takes the free path that ends nearest to the icon's place. Icons served later choose from what
// is left, so theirs may not be the nearest of all.
void UnboxToolGUI::GivePath(ToolGUI& icon, std::vector<const FlyingToolPivot*>& freePaths) {
    const auto nearest = std::ranges::min_element(freePaths, {}, [&](const FlyingToolPivot* path) {
        return LengthSquared(path->endPivot->Position() - icon.GetNode().Position());
    });
    _flyingToolStates.push_back({&icon, &MakeFlyingCopy(icon, *(*nearest)->flyingPivot), *nearest});
    // Comes last, because erasing invalidates `nearest`, which the line above still reads.
    freePaths.erase(nearest);
}

void UnboxToolGUI::SetPackagePos(int index) {
    // An index without a position leaves the parcel where it is.
    if (index < 0 || index >= std::ssize(positions)) return;
    root->SetPosition(positions[size_t(index)]->Position());
    root->SetRotation(positions[size_t(index)]->Rotation());
}

// By now the parcel may have been shrunk, to grow with its station.
void UnboxToolGUI::Setup() {
    // SetupUnboxing has to run before this, as it takes the scale that is carried over the base
    // call here.
    const Vec3 fullScale = _initScale;
    ToolGUI::Setup();
    _initScale = fullScale;
}

void UnboxToolGUI::SetEnabled(bool enable) {
    ToolGUI::SetEnabled(enable);
    // Follows the base call, so that enabling a parcel that has burst does not leave its collider
    // on.
    if (_unboxed) collider->SetEnabled(false);
    boxAnimator->GetNode().SetActive(enable);
}

void UnboxToolGUI::OnStationStart() {
    ToolGUI::OnStationStart();
    // Only the first start after an end resets the parcel. One left after two taps needs three
    // again on return, while a repeated start keeps the count.
    if (std::exchange(_stationActive, true) || _unboxed) return;
    _numberOfTaps = 0;
    boxAnimator->SetInt("react", 0);
    boxAnimator->SetTrigger("reset");
    ResetLookAt(lookAtInterval);
}

void UnboxToolGUI::OnStationUpdate() {
    ToolGUI::OnStationUpdate();
    Glance();
    StepSlowMotion();
    Squeeze();
}

void UnboxToolGUI::OnStationEnd() {
    ToolGUI::OnStationEnd();
    _stationActive = false;
    _holdTouch = nullptr;
    EndSlowMotion();
}

void UnboxToolGUI::ResetLookAt(float delay) {
    _nextLookAtTime = delay < 0.0f ? -1.0f : Time::Now() + delay;
}

void UnboxToolGUI::Glance() {
    if (_unboxed || _nextLookAtTime < 0.0f || Time::Now() < _nextLookAtTime) return;
    // The due time is left as it is, so the glance comes as soon as the entry is over.
    if (Game::Instance()->salonEnterManager->IsEnteringSalon()) return;
    ResetLookAt(lookAtInterval);
    React(CharacterReactionType::LookAtToolsMiddle);
}

void UnboxToolGUI::StepSlowMotion() {
    if (_slowMoTime < 0.0f) return;
    _slowMoTime += Time::Delta();
    if (_slowMoTime > slowMoCurve.Duration()) return EndSlowMotion();
    Time::SetScale(slowMoCurve.Evaluate(_slowMoTime));
}

void UnboxToolGUI::EndSlowMotion() {
    // Touches the time scale only if slow motion was running, so the calls from LateTick,
    // OnStationEnd and Unsetup do not undo a scale set elsewhere.
    if (std::exchange(_slowMoTime, -1.0f) >= 0.0f) Time::SetScale(1.0f);
}

void UnboxToolGUI::Squeeze() {
    static const Name kHold = "hold";
    // A finger that lifts beside the parcel is not reported to it.
    if (_holdTouch && _holdTouch->State == STTouchState::Release) _holdTouch = nullptr;
    // A finger that slides off lets the parcel relax but stays remembered, and squeezes it again
    // when it slides back.
    const bool held = _holdTouch && InterestedInTouchRay(_holdTouch->ToRay());
    // Goes from 0 to 1 in holdDuration and back at the same rate: at 0.4 s, a frame of 0.02 s
    // moves it by 0.05.
    _holdTime = MoveTowards(_holdTime, held ? 1.0f : 0.0f, Time::Delta() / holdDuration);
    boxAnimator->SetFloat(kHold, holdCurve.Evaluate(_holdTime));
}

bool UnboxToolGUI::InterestedInTouchRay(const Ray& ray) const {
    return !_unboxed && ToolGUI::InterestedInTouchRay(ray);
}

void UnboxToolGUI::Press(STTouch* touch) {
    ToolGUI::Press(touch);
    if (touch && InterestedInTouchRay(touch->ToRay())) _holdTouch = touch;
}

void UnboxToolGUI::Release(STTouch* touch) {
    ToolGUI::Release(touch);
    // A tap counts only when the finger that pressed the parcel also lifts over it.
    if (!touch || touch != _holdTouch) return;
    _holdTouch = nullptr;
    if (InterestedInTouchRay(touch->ToRay())) NextReaction();
}

void UnboxToolGUI::NextReaction() {
    // Taps 1 and 2 play sounds 0 and 1, if there are that many, and a small reaction. After tap 3
    // InterestedInTouchRay refuses further touches, so the count stops there.
    if (++_numberOfTaps == kTapsToOpen) {
        Burst();
    } else {
        if (_numberOfTaps <= std::ssize(unboxingStepSounds)) {
            AudioManager::PlayEffect(unboxingStepSounds[size_t(_numberOfTaps - 1)]);
        }
        React(_numberOfTaps == 2 ? CharacterReactionType::ClothesDropShortB : CharacterReactionType::ClothesDropShortA);
    }
    tapParticleSystem->Play();
    boxAnimator->SetInt("react", _numberOfTaps);
    ResetLookAt(lookAtInterval);
}

void UnboxToolGUI::Burst() {
    // _unboxed stays set for good; _isUnboxing is cleared in LateTick when the last icon is out.
    _unboxed = _isUnboxing = true;
    collider->SetEnabled(false);
    _slowMoTime = 0.0f;
    TriggerUnboxingSound();
    Tracking::Salon::LogPackageUnboxingEvent(GetNode().name, Game::Instance()->stationManager->station());
}

void UnboxToolGUI::TriggerUnboxingSound() {
    AudioManager::PlayEffect(unboxingSound);
}

void UnboxToolGUI::CharacterLookUp() {
    React(CharacterReactionType::CutUpB);
}

void UnboxToolGUI::BoxExploding() {
    _exploded = true;
    EmitOverrides atBox;
    atBox.position = boxRoot->Position();
    // One particle for each flying tool, because CarryToolParticles pairs the two lists by index.
    toolParticleSystem->Emit(int(_flyingToolStates.size()), atBox);
    PlayAt(*boxExplodeParticleSystem, *boxRoot);
    for (const FlyingTool& flying : _flyingToolStates) {
        flying.flyingToolInstance->SetActive(true);
    }
    toolsAnimation->SetTrigger("flyingTools");
    React(CharacterReactionType::ReactionPositiveBig);
}

void UnboxToolGUI::ToolFallDown(int index) {
    if (index < 0 || index >= std::ssize(flyingToolsPivots)) return;
    const FlyingToolPivot* path = &flyingToolsPivots[size_t(index)];
    // The index counts paths, not flying tools, so the tool is found by its path. A path that got
    // no icon ends here.
    const auto flying = std::ranges::find(_flyingToolStates, path, &FlyingTool::flyingPivot);
    if (flying == _flyingToolStates.end()) return;

    PlayAt(*path->smokeParticles, flying->toolGUI->GetNode());
    flying->toolGUI->OnSelectMultiStationToolBox(kLandedAppearDelay);
    flying->landed = true;
    if (std::ranges::all_of(_flyingToolStates, &FlyingTool::landed)) UnboxNonFlyingToolGUIs();
}

void UnboxToolGUI::UnboxNonFlyingToolGUIs() {
    // The flag lets the pop-ups start once, however often this is called. The task is not awaited;
    // its end shows in _unboxingCoroutineDone.
    if (!std::exchange(_nonFlyingToolAppear, true)) ShowNonFlyingTools();
}

Task<> UnboxToolGUI::ShowNonFlyingTools() {
    for (ToolGUI* icon : _noneFlyingToolGUIs) {
        icon->OnSelectMultiStationToolBox(kPopUpDelay);
        PlayAt(*smallSmokeParticleSystem, icon->unboxingObject ? *icon->unboxingObject : icon->GetNode());
        // Also waits after the last icon, so three icons take about 0.6 s before the flag below is
        // set.
        co_await Wait::Seconds(kPopUpInterval);
    }
    _unboxingCoroutineDone = true;
}

bool UnboxToolGUI::isUnboxingDone() const {
    // Both parts are needed: the landings alone would count as done while icons are still popping
    // up.
    return _unboxingCoroutineDone && std::ranges::all_of(_flyingToolStates, &FlyingTool::landed);
}

void UnboxToolGUI::LateTick() {
    if (_isUnboxing && _exploded) CarryToolParticles();
    if (_isUnboxing && isUnboxingDone()) {
        toolParticleSystem->Stop();
        // Cleared before the callback, which therefore runs once and already sees isUnboxing() as
        // false.
        _isUnboxing = false;
        EndSlowMotion();
        _onUnbox();
    }
    // The node owns the rest of the show, so it stays until the smoke and the explosion have
    // finished playing.
    if (!_unboxed || _isUnboxing || _unboxedDone || HasLiveParticles()) return;
    SetEnabled(false);
    _unboxedDone = true;
    GetNode().Destroy();
}

void UnboxToolGUI::CarryToolParticles() {
    std::vector<Particle>& particles = toolParticleSystem->particles;
    // With unequal counts an index no longer tells which tool a particle belongs to, so none is
    // moved.
    if (particles.size() != _flyingToolStates.size()) return;
    for (size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = _flyingToolStates[i].flyingPivot->flyingPivot->Position();
        // Hidden by size and not removed, which keeps the indexes of the others in step.
        if (_flyingToolStates[i].landed) particles[i].size = 0.0f;
    }
}

bool UnboxToolGUI::HasLiveParticles() const {
    return smallSmokeParticleSystem->IsPlaying() || boxExplodeParticleSystem->IsPlaying() ||
           std::ranges::any_of(flyingToolsPivots, &ParticleSystem::IsPlaying, &FlyingToolPivot::smokeParticles);
}
