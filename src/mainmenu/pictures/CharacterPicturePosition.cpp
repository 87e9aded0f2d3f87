/*
 * Moves a picture to its slot in the book, holds it there, and answers the slot's delete button.
 * SetCharacterPicture either places the picture at once or leaves the movement to Tick, which
 * follows a path if there is one and otherwise glides towards the slot. The stored path doubles as
 * the sign that a picture is on its way, so clearing it ends the flight. The delete handlers let
 * the character react and then pass a finished deletion on through onDeleteEvent.
 */
#include "mainmenu/pictures/CharacterPicturePosition.h"

#include "character/Character.h"
#include "character/animation/CharacterAnimator.h"
#include "character/voice/CharacterAudio.h"
#include "core/sound/AudioManager.h"
#include "engine/base/Time.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"
#include "mainmenu/pictures/CharacterPicture.h"
#include "mainmenu/pictures/CharacterSelectSpawn.h"
#include "render/spline/BezierSpline.h"

namespace {

constexpr float kEaseRate = 4.0f;
constexpr float kMarkerBehind = 0.001f;

}  // namespace

void CharacterPicturePosition::Setup() {
    _curves = &MainMenuManager::Instance()->mainMenuCurveManager->pictureCurves;
    if (deleteButton) {
        deleteButton->onDelete.Add(this, &CharacterPicturePosition::OnDelete);
        deleteButton->onDeleteStart.Add(this, &CharacterPicturePosition::OnDeleteButtonStart);
        deleteButton->onDeleteAbort.Add(this, &CharacterPicturePosition::OnDeleteButtonAbort);
    }
    // Slightly off the picture's plane, so that marker and picture do not compete for the same
    // depth.
    if (emptySlot) emptySlot->SetPosition(GetPicutrePosition() - kForward * kMarkerBehind);
    SetEmptySlot(false);
}

void CharacterPicturePosition::SetUpDelete(int index, OnCharacterDelete callback) {
    positionIndex = index;
    // The callback is added to the event, not assigned, so call this once for a slot.
    onDeleteEvent.Add(std::move(callback));
}

void CharacterPicturePosition::SetCharacterPicture(CharacterPicture& picture, BezierSpline* path, bool animate,
                                                   int staggerTicks) {
    _characterPicture = &picture;
    if (!animate) return PlacePicture();
    _path = path;
    _movetime = 0.0f;
    // With 3 ticks and a stagger time of 0.1 s, the picture waits 0.3 s at the start of its path.
    _waitTime = float(staggerTicks) * _curves->moveStaggerTime;
}

void CharacterPicturePosition::Tick() {
    if (!_characterPicture) return;
    if (!_path) {
        // Covers a share of the remaining distance each frame, about 8 percent at 0.02 s, so the
        // picture slows down as it arrives.
        EasePictureTo(Lerp(Picture().pivot->Position(), GetPicutrePosition(), Time::Delta() * kEaseRate));
    } else if (_movetime > 0.0f && !CanBeSelected()) {
        PlacePicture();
    } else {
        FollowPath();
    }
}

void CharacterPicturePosition::FollowPath() {
    if (_waitTime > 0.0f) {
        _waitTime -= Time::Delta();
    } else {
        _movetime += Time::Delta() / _curves->pictureMoveTime;
    }
    // Also runs during the wait, which holds the picture at the start of the path.
    EasePictureTo(_path->GetPoint(_curves->pictureMoveCurve.Evaluate(_movetime)));
    if (_movetime < 1.0f) return;

    AudioManager::PlayEffect(MainMenuManager::Instance()->characterSelectGui->pictureLandInBookSound);
    // Ends the flight, so the sound plays once. From the next tick the glide takes up what
    // distance is left.
    _path = nullptr;
}

void CharacterPicturePosition::PlacePicture() {
    _path = nullptr;
    Picture().SetCharacterPosition(GetPicutrePosition(), GetPictureRotation());
}

// Sets the position as given and eases only the rotation, which may still be turning after the
// path has ended.
void CharacterPicturePosition::EasePictureTo(const Vec3& position) const {
    const Quat rotation = Lerp(Picture().pivot->Rotation(), GetPictureRotation(), Time::Delta() * kEaseRate);
    Picture().SetCharacterPosition(position, rotation);
}

bool CharacterPicturePosition::CanBeSelected() const {
    return Picture().CanBeSelected();
}

void CharacterPicturePosition::OnTouchOverTick() const {
    Picture().OnTouchOverTick();
}

void CharacterPicturePosition::SetEmptySlot(bool shown) const {
    if (emptySlot) emptySlot->SetActive(shown);
}

Character* CharacterPicturePosition::Sitter() const {
    return Picture().characterSpawn->currentCharacterInstance;
}

void CharacterPicturePosition::OnDeleteButtonStart() {
    if (const Character* character = Sitter()) {
        character->characterAnimator->StartCharacterSelectDelete();
        character->characterAudio->PlayCharacterDeleteStartReaction();
    }
}

void CharacterPicturePosition::OnDeleteButtonAbort() {
    if (const Character* character = Sitter()) {
        character->characterAnimator->StopCharacterSelectDelete();
        character->characterAudio->PlayCharacterDeleteAbortReaction();
    }
}

void CharacterPicturePosition::OnDelete() {
    // The character reacts before the event is raised, because a listener may return it. An empty
    // slot still raises the event.
    if (const Character* character = Sitter()) {
        character->characterAnimator->TriggerCharacterSelectDelete();
        character->characterAudio->PlayCharacterDeleteReaction();
    }
    onDeleteEvent(*this);
}
