/*
 * Fills a pooled menu slot with an entry's look and clears it again as the slot comes into and
 * goes out of view. DisplayGMSObject binds an entry with its settings and puts up the placeholder;
 * OnOpenUpdate then starts DisplayGMS, which awaits the entry's prototype and copies its look onto
 * the slot's own renderers. Tick advances the load-in, which blends from placeholder to item
 * through SetGMSLoadIn. _wrapper is the entry that the slot holds now, and a load that ends late
 * is checked against it.
 */
#include "salon/itemmenu/GenericMenuSystemObject.h"

#include "engine/base/Time.h"
#include "engine/gfx/MeshRenderer.h"
#include "salon/itemmenu/GenericMenuSystemObjectWrapper.h"
#include "salon/itemmenu/GenericMenuSystemSettings.h"

namespace {

constexpr float kPushZAmount = -0.11f;
constexpr float kLoadShadowPushZAmount = -0.1f;
constexpr float kShadowZ = -0.05f;
constexpr float kUnloadDelay = 0.5f;
constexpr float kNoticeableLoadTime = 0.1f;
constexpr float kIdle = -1.0f;

const Name kPushZ = "_PushZ";
const Name kTransparency = "_Transparency";

}  // namespace

void GenericMenuSystemObject::Initialize() {
    CleanGMSObject(true);
    StateReset();
}

void GenericMenuSystemObject::Tick() {
    if (_loadInAnimationTime >= 0.0f) {
        // Progress runs from 0 to 1 whatever the duration: at 0.2 s, a frame of 0.05 s adds 0.25.
        _loadInAnimationTime += Time::Delta() / _loadInAnimationDuration;
        const bool finished = _loadInAnimationTime >= 1.0f;
        // The end is exactly 1 and not the curve's last value, because SetGMSObjectTransprancy
        // turns the placeholder's renderer off at exactly 1.
        SetGMSLoadIn(finished ? 1.0f : _loadInCurve.Evaluate(_loadInAnimationTime));
        if (finished) _loadInAnimationTime = kIdle;
    }
    // Repeated each frame because the offset is converted through the node's current orientation.
    UpdateTutorialAndLoadInPos();
}

bool GenericMenuSystemObject::hasTutorial() const {
    return _wrapper && _wrapper->hasTutorial();
}

void GenericMenuSystemObject::OnOpenUpdate(bool show) {
    if (show) {
        _isNotShowingTime = 0.0f;
        // The first shown frame starts the load; later ones just hold the timer at 0.
        if (!std::exchange(_isShowing, true)) DisplayGMS();
        return;
    }
    if (!_isShowing) return;
    // With frames of 0.2 s the slot unloads on the third hidden one, at 0.6 s. Coming back sooner
    // restarts the count and needs no new load.
    _isNotShowingTime += Time::Delta();
    if (_isNotShowingTime <= kUnloadDelay) return;
    _isShowing = false;
    UnloadGMS();
}

void GenericMenuSystemObject::DisplayGMSObject(Settings settings) {
    _isShowing = false;
    // No prototype is measured here: a scaleMultiplier of 1.5 and a contentScale of 2 give 3. The
    // settings are read before they are moved into the member below.
    _initScale = Vec3(scaleMultiplier * settings->contentScale);
    root->SetRotation({});
    root->SetLocalScale(_initScale);
    _menuSystemSettings = std::move(settings);
    StateReset();
    SetShadowPos(*_menuSystemSettings);
    UpdateTutorialAndLoadInPos();
}

void GenericMenuSystemObject::DisplayGMSObject(Entry wrapper, Settings settings) {
    // Hides the tutorial icon, so it has to come before RefreshTutorialIcon, which may show it
    // again.
    StateReset();
    _isShowing = false;
    // Binding the same entry again keeps its look and its load.
    if (_wrapper && _wrapper != wrapper) {
        CleanGMSObject(false);
        _wrapper->Unload();
    }
    _wrapper = std::move(wrapper);
    // Must be set before SetLoadingShadow, since SetGMSLoadIn reads the member to choose between
    // fading and scaling.
    _menuSystemSettings = std::move(settings);
    SetLoadingShadow(*_menuSystemSettings);
    RefreshTutorialIcon();
    UpdateTutorialAndLoadInPos();
}

Task<> GenericMenuSystemObject::DisplayGMS() {
    // A copy of its own, since the slot may be given another entry during the wait.
    const Entry wrapper = _wrapper;
    if (!wrapper) co_return;
    if (wrapper->useLoadInAnimation()) {
        ShowPlaceholder(*_menuSystemSettings);
        SetGMSLoadIn(0.0f);
    }
    // A load of this entry is already under way and will fill the slot when it ends.
    if (_currentLoadingWrapper == wrapper) co_return;

    const float startTime = Time::Now();
    _currentLoadingWrapper = wrapper;
    const Ref<GenericMenuSystemObject> prototype = co_await wrapper->GetGenericMenuSystemObject();
    // A newer load may have put its own entry here, and that mark must stay.
    if (_currentLoadingWrapper == wrapper) _currentLoadingWrapper.reset();

    // If the slot now holds another entry, just the awaited one is let go. If it has left view, it
    // is emptied. Otherwise it is filled, or emptied when the prototype is null.
    if (_wrapper != wrapper) {
        wrapper->Unload();
    } else if (prototype && !_isShowing) {
        UnloadGMS();
    } else {
        // A load of 0.05 s shows its item at once; one of 0.3 s animates if both the entry and the
        // settings allow it.
        const bool useLoadIn = Time::Now() - startTime > kNoticeableLoadTime && wrapper->useLoadInAnimation() &&
                               _menuSystemSettings->useLoadInAnimation;
        DisplayGMSObject(prototype, *_menuSystemSettings, useLoadIn);
    }
}

void GenericMenuSystemObject::DisplayGMSObject(const GenericMenuSystemObject* prototype,
                                               const GenericMenuSystemSettings& settings, bool useloadInAnimation) {
    // Empties the slot but leaves the placeholder up.
    if (!prototype) return CleanGMSObject(false);

    canBeDragged = prototype->canBeDragged;
    canSelectOnHold = prototype->canSelectOnHold;
    closeOnSelect = prototype->closeOnSelect;
    hideObjectOnCall = prototype->hideObjectOnCall;
    scaleMultiplier = prototype->scaleMultiplier;
    positionOffset = prototype->positionOffset;

    if (prototype->spriteReferences.spriteRenderer) {
        CopySprite(*prototype);
    } else {
        CopyMeshes(*prototype, settings);
    }

    const MeshRenderer* basis = prototype->defaultMeshReferences.renderer;
    // A renderer at world scale 2, with a scaleMultiplier of 0.5 and a contentScale of 3, gives 3.
    // Without a mesh renderer the first factor is 1.
    _initScale = (basis ? basis->GetNode().WorldScale() : Vec3(1.0f)) * scaleMultiplier * settings.contentScale;
    root->SetRotation(basis ? basis->GetNode().Rotation() : Quat());
    root->SetLocalPosition(positionOffset);
    // Comes after the rotation, because the shadow's offset is converted through root.
    SetShadowPos(settings);

    _loadInAnimationTime = useloadInAnimation ? 0.0f : kIdle;
    // Comes after _initScale is computed, because the load-in scales root by it.
    SetGMSLoadIn(useloadInAnimation ? 0.0f : 1.0f);
}

void GenericMenuSystemObject::CopySprite(const GenericMenuSystemObject& prototype) {
    spriteReferences.SetGMSReference(prototype.spriteReferences, kPushZ, kPushZAmount);
    defaultMeshReferences.Reset();
    transparentMeshReferences.Reset();
    meshShadow.Reset();
}

void GenericMenuSystemObject::CopyMeshes(const GenericMenuSystemObject& prototype,
                                         const GenericMenuSystemSettings& settings) {
    spriteReferences.Reset();
    defaultMeshReferences.SetGMSReference(prototype.defaultMeshReferences, kPushZ, kPushZAmount);
    if (prototype.transparentMeshReferences.renderer) {
        transparentMeshReferences.SetGMSReference(prototype.transparentMeshReferences, kPushZ, kPushZAmount);
    } else {
        transparentMeshReferences.Reset();
    }
    if (settings.renderContentShadows) {
        // Needs the slot's customMesh as filled above: it holds the prototype renderer's own mesh
        // when the prototype names no other.
        meshShadow.SetGMSReference(defaultMeshReferences.customMesh, settings.shadowMaterial, kPushZ, kPushZAmount);
    } else {
        meshShadow.Reset();
    }
}

// Drops the look without unloading the entry, which is left to the caller. A full clean takes the
// placeholder away too.
void GenericMenuSystemObject::CleanGMSObject(bool fullclean) {
    defaultMeshReferences.Reset();
    transparentMeshReferences.Reset();
    spriteReferences.Reset();
    meshShadow.Reset();
    positionOffset = {};
    root->SetRotation({});
    root->SetLocalScale(1.0f);
    if (fullclean) loadingShadow.Reset();
}

void GenericMenuSystemObject::UnloadGMS() {
    CleanGMSObject(false);
    if (!_wrapper) return;
    _wrapper->Unload();
    // Must follow CleanGMSObject, which puts root back to scale 1. A scaler of 0 leaves the
    // placeholder at full size for the next load.
    if (_wrapper->useLoadInAnimation()) SetGMSObjectScale(0.0f, true);
}

void GenericMenuSystemObject::OnReturnToPool() {
    if (_wrapper) {
        CleanGMSObject(true);
        // With _wrapper null, a load still in flight finds in DisplayGMS that the slot has moved
        // on, and unloads its entry.
        std::exchange(_wrapper, nullptr)->Unload();
    }
    _isShowing = false;
    _loadInAnimationTime = kIdle;
    SetGMSObjectScale(1.0f, true);
}

void GenericMenuSystemObject::StateReset() {
    isBeingDraggedOut = false;
    selectAnimationTime = 0.0f;
    appearAnimationTime = kIdle;
    dragOffset = {};
    tutorialIcon->SetActive(false);
}

void GenericMenuSystemObject::MarkAsUsed() {
    // hasTutorial is false without an entry, so _wrapper is set past this line.
    if (!hasTutorial() || !_menuSystemSettings->hasTutorial) return;
    _wrapper->MarkAsUsed();
    RefreshTutorialIcon();
}

void GenericMenuSystemObject::RefreshTutorialIcon() {
    tutorialIcon->SetActive(_menuSystemSettings->hasTutorial && hasTutorial());
}

void GenericMenuSystemObject::SetLoadingShadow(const GenericMenuSystemSettings& settings) {
    if (!settings.useLoadInAnimation) {
        loadingShadow.Reset();
        _loadInAnimationTime = kIdle;
        SetGMSLoadIn(1.0f);
        return;
    }
    ShowPlaceholder(settings);
    _loadInCurve = settings.loadInAnimationCurve;
    _loadInAnimationDuration = settings.loadInAnimationDuration;
    _loadInScaleMultiplier = settings.loadInAnimationScaleMultiplier;
    // Sets the starting look but not the clock, which starts once a prototype has been copied. The
    // scale multiplier has to be stored first, as the placeholder's size uses it.
    SetGMSLoadIn(0.0f);
}

void GenericMenuSystemObject::ShowPlaceholder(const GenericMenuSystemSettings& settings) {
    loadingShadow.SetGMSReference(settings.loadInMesh, settings.loadInMaterial, kPushZ, kLoadShadowPushZAmount);
    // Holds until SetTutorialAndLoadInPos next moves the placeholder, z included.
    loadingShadow.transform->SetLocalPosition({0.0f, 0.0f, kShadowZ});
}

void GenericMenuSystemObject::SetShadowPos(const GenericMenuSystemSettings& settings) {
    // x and y are turned into root's space, while z is always kShadowZ.
    const Vec3 offset = root->DirectionToLocal(settings.shadowOffset);
    meshShadow.transform->SetLocalPosition({offset.x, offset.y, kShadowZ});
    meshShadow.transform->SetLocalScale(settings.shadowScale);
}

// When fading, the item and placeholder keep their full size and trade opacity. Otherwise, or
// without settings, the item grows as the placeholder shrinks.
void GenericMenuSystemObject::SetGMSLoadIn(float shown) {
    using Type = GenericMenuSystemSettings::LoadInAnimationType;
    const bool fades = _menuSystemSettings && _menuSystemSettings->loadInAnimationType == Type::Transparency;
    if (fades) SetGMSObjectTransprancy(shown);
    SetGMSObjectScale(fades ? 1.0f : shown, !fades);
}

void GenericMenuSystemObject::SetGMSObjectScale(float scaler, bool scaleShadow) {
    root->SetLocalScale(_initScale * scaler);
    // With a scaler of 0.25 and a multiplier of 2, the item has a quarter of _initScale and the
    // placeholder a scale of 0.75 * 2 = 1.5.
    loadingShadow.transform->SetLocalScale((scaleShadow ? 1.0f - scaler : 1.0f) * _loadInScaleMultiplier);
}

void GenericMenuSystemObject::SetGMSObjectTransprancy(float opacity) {
    defaultMeshReferences.SetMaterialFloat(kTransparency, opacity);
    transparentMeshReferences.SetMaterialFloat(kTransparency, opacity);
    spriteReferences.SetMaterialFloat(kTransparency, opacity);
    loadingShadow.SetMaterialFloat(kTransparency, 1.0f - opacity);
    loadingShadow.renderer->SetEnabled(opacity != 1.0f);
}

void GenericMenuSystemObject::UpdateTutorialAndLoadInPos() {
    if (_menuSystemSettings) SetTutorialAndLoadInPos(_menuSystemSettings->tutorialIconOffset - positionOffset);
}

void GenericMenuSystemObject::SetTutorialAndLoadInPos(const Vec3& worldOffset) {
    // Converted through the object's own node, not through root as in SetShadowPos.
    const Vec3 offset = GetNode().DirectionToLocal(worldOffset);
    tutorialIcon->SetLocalPosition(offset);
    loadingShadow.transform->SetLocalPosition(offset);
}
