/*
 * Declares a lash strip that is driven from two sides: touch events begin and end a drag, and
 * frames do the sensing, bouncing, turning, flying and swaying. The two meet in the private
 * fields, where a release stores the place and raises the flight flag for later frames to act on.
 * While that flag is up the strip cannot be picked up.
 */
#pragma once

#include "accessories/Accessory.h"
#include "core/util/Spring.h"
#include "engine/math/Color.h"
#include "paint/lashes/Eyelash.h"

class Character;

// A strip of false lashes. It sways in the hand, bounces over an eye, and when let go there flies onto the lid and
// becomes the character's own lash.
class EyelashSet : public Accessory {
public:
    enum class EyelashSetPositionType { Upper, Lower };

    EyelashSet();

    void FreeAccessory() override;
    void OnAccessoryStartDrag(STTouch& touch) override;
    void OnAccessoryDrag(STTouch& touch) override;
    void OnAccessoryRelease(STTouch& touch) override;
    [[nodiscard]] bool SupportsMultiTouchScaleRotation() const override { return false; }
    [[nodiscard]] bool SupportsLayering() const override { return false; }
    [[nodiscard]] bool AlwaysRenderOnTopOnDrag() const override { return true; }
    [[nodiscard]] bool CanBePickedUp() const override { return Accessory::CanBePickedUp() && !_animatingTowardsEye; }

    // Colours every set that shares its material.
    void SetMaterialColor(const Color& color);
    // The place type has to be chosen before this, since the target is looked up from it.
    void AnimateTowardsTargetStart();
    void AnimateTowardsTargetEnd();
    [[nodiscard]] bool IsInsideAttachmentArea() const { return _insideAttachmentArea; }

    Eyelash::EyelashSetType eyelashSetType = Eyelash::EyelashSetType::Set1;
    EyelashSetPositionType eyelashSetPositionType = EyelashSetPositionType::Upper;
    float defaultLength = 0.25f;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    [[nodiscard]] Collider& EyesCollider() const;
    void ScaleEyesCollider(float factor) const;
    void SenseEyes();
    void Bounce();
    void TurnTowardsEye();
    void Fly();
    void Sway();

    Ref<Character> _character;
    std::shared_ptr<Material> _material;
    // Handed to the character's eyes when the set is placed.
    Color _color = kBlack;

    FloatSpring _bendingSpring;
    FloatSpring _rotationSpring;
    Vec2 _previousPosition;
    // Taken as a drag starts; the half turn for the other eye is added to it.
    Quat _initRot;
    // The smoothed facing without the tilt, which would pile up from frame to frame if it were
    // stored here.
    Quat _currentRot;
    // From 0 to 1, the share of both springs that shows.
    float _springMultiplier = 0.0f;
    float _bounceHighlightT = -1.0f;  // negative when idle
    bool _insideAttachmentArea = false;

    bool _animatingTowardsEye = false;
    Vec3 _releasePosition;
    Ref<Node> _animationTowardsTarget;
    float _animationTowardsT = 0.0f;
    Eyelash::EyelashPositionType _animationTowardsEyelashPositionType = Eyelash::EyelashPositionType::None;
};
