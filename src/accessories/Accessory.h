#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessories/AccessoryTypes.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/scene/Node.h"

class ConditionalLock;
class Hair;
class ItemPrototype;
class STTouch;
struct LayerOrder;
struct ReferenceBlueprint;

// Anything that can be put on the character. Once attached, it follows one point of a strand or one part of the body.
class Accessory : public Component {
public:
    enum class PushZType { InsideBox, OutsideBox, BackHair };

    [[nodiscard]] virtual bool IsUnlocked() const;
    virtual void FreeAccessory();
    virtual void OnAccessoryStartDrag(STTouch& touch);
    virtual void OnAccessoryDrag(STTouch& /*touch*/) {}
    virtual void OnAccessoryAttached() {}
    virtual void OnAccessoryRelease(STTouch& /*touch*/) {}
    [[nodiscard]] virtual bool SupportsMultiTouchScaleRotation() const { return true; }
    [[nodiscard]] virtual bool SupportsLayering() const { return true; }
    [[nodiscard]] virtual bool AlwaysRenderOnTopOnDrag() const { return false; }
    [[nodiscard]] virtual bool CanBePickedUp() const { return !insideBox && !falling; }
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }

    // The name under which it is saved.
    [[nodiscard]] const std::string& GetAccessoryName() const;

    // Both leave it where it is in the world.
    void AttachToHair(Hair& hair);
    void AttachToTransform(Node& target);
    // Kept to the points that the strand has and that have a direction.
    void SetPointIndex(int index);
    void UpdatePosition();
    // The hair worker may call this.
    void StopFollowingHair();
    [[nodiscard]] float ComputeHairRotation() const;
    void SetPropertyBlockPushZ(PushZType type);

    static inline bool DebugAttachments = false;

    AccessoryType accessoryType = AccessoryType::Hat;
    AccessorySoundType accessorySoundType = AccessorySoundType::SmallMetallicSounds;
    float scaleMultiplierInsideBox = 1.0f;
    float scaleMultiplierOutOfBox = 1.0f;
    std::shared_ptr<ReferenceBlueprint> referenceBlueprint;

    Collider* collider = nullptr;
    AssetHandle<ItemPrototype> assetHandle;  // valid while the manager answers for it
    bool placed = false;
    bool insideBox = false;
    bool falling = false;
    bool validDrag = false;  // the finger has moved far enough since it left the box
    bool isDraggedFromBox = false;
    Vec3 startinScale;
    Vec3 deltaVelocity;  // how far the finger, and the item, moved in the last frame of the drag
    Vec3 deltaMovement;

    std::shared_ptr<LayerOrder> layerOrder;
    Ref<Hair> hairObjectToFollow;
    Vec3 positionOffset;  // from the strand's point, or from the parent
    int pointIndex = 0;
    float angle = 0.0f;  // against the strand, or the parent
    Vec3 localToParentPosition;

protected:
    void OnCreate() override;

private:
    void SetVisible(bool visible);

    float _individualExtraZOffset = 0.0f;
    PushZType _currentPushZType = PushZType::InsideBox;
    mutable std::optional<std::vector<const ConditionalLock*>> _locks;  // those on the node at the first test
    std::vector<Renderer*> _renderers;
};
