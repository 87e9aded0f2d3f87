#pragma once

#include "accessories/Accessory.h"
#include "engine/math/Curve.h"

class DraggableCloth;

// A garment. In a pile or a hand it shows as a floppy mesh; dropped over the body, it flies there and is worn.
class ClothAccessory : public Accessory {
public:
    void OnAccessoryDrag(STTouch& touch) override;
    void OnAccessoryAttached() override;
    [[nodiscard]] bool SupportsMultiTouchScaleRotation() const override { return false; }
    [[nodiscard]] bool SupportsLayering() const override { return false; }
    [[nodiscard]] bool CanBePickedUp() const override {
        return Accessory::CanBePickedUp() && !animatingAttachmentToBody;
    }
    void Show() override;
    void Hide() override;

    std::shared_ptr<Material> clothMaterial;
    std::shared_ptr<Texture> draggableClothDetailTexture;
    ClothType clothType = ClothType::Tshirt;

    bool animatingAttachmentToBody = false;
    float attachmentAnimationLerp = 0.0f;

protected:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void FlyToBody();
    void DropIfCarriedAway();

    Ref<DraggableCloth> _draggableCloth;
    Curve _attachmentAnimationCurve;
    float _attachmentAnimationTime = 0.0f;
    Vec3 _originalPosition;
    Vec3 _targetPosition;
    Vec3 _oritinalScale;
    bool _isOverCharacterDuringDrag = false;
};
