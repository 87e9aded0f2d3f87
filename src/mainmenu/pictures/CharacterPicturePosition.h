#pragma once

#include "core/update/MasterBehaviour.h"
#include "engine/base/Event.h"
#include "mainmenu/MainMenuCurveManager.h"

class BezierSpline;
class Character;
class CharacterPicture;
class CharacterSelectDeleteButton;

// A slot of the book. It always has a picture, which it brings in and then keeps in place.
class CharacterPicturePosition : public MasterBehaviour {
public:
    using OnCharacterDelete = Delegate<CharacterPicturePosition&>;

    void Setup() override;
    void Tick() override;
    void SetUpDelete(int index, OnCharacterDelete callback);

    // Animated, the picture follows the path after its stagger, or else glides straight here.
    void SetCharacterPicture(CharacterPicture& picture, BezierSpline* path, bool animate, int staggerTicks = 0);
    [[nodiscard]] CharacterPicture& Picture() const { return *_characterPicture; }
    [[nodiscard]] bool IsMovingPicture() const { return _path != nullptr; }
    [[nodiscard]] Vec3 GetPicutrePosition() const { return (pivot ? *pivot : GetNode()).Position(); }
    [[nodiscard]] Quat GetPictureRotation() const { return (pivot ? *pivot : GetNode()).Rotation(); }

    [[nodiscard]] bool CanBeSelected() const;
    void OnTouchOverTick() const;
    void SetEmptySlot(bool shown) const;

    Node* pivot = nullptr;  // where the picture rests; the slot's own node when left empty
    Collider* touchCollider = nullptr;
    // The side slot has neither.
    CharacterSelectDeleteButton* deleteButton = nullptr;
    Node* emptySlot = nullptr;
    Event<CharacterPicturePosition&> onDeleteEvent;
    int positionIndex = -1;

private:
    [[nodiscard]] Character* Sitter() const;
    void OnDeleteButtonStart();
    void OnDeleteButtonAbort();
    void OnDelete();
    void FollowPath();
    void PlacePicture();
    void EasePictureTo(const Vec3& position) const;

    const MainMenuCurveManager::CharacterPictureAnimationsCurves* _curves = nullptr;
    CharacterPicture* _characterPicture = nullptr;
    BezierSpline* _path = nullptr;
    float _waitTime = 0.0f;
    float _movetime = 0.0f;  // 0..1 along the path
};
