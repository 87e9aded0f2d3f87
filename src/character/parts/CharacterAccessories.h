#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/gfx/Material.h"
#include "engine/math/Geometry.h"

class Accessory;
class AccessoryManager;
class BodyCollider;
class Character;
class Hair;
struct SerializedAccessory;

// What is stuck on a character, and the rules for where a dropped accessory sticks.
class CharacterAccessories : public Tracked {
public:
    static constexpr int maxAccessories = 50;

    void Init(Character& character);

    // Oldest first, which is also the order of drawing and of saving.
    [[nodiscard]] const std::vector<Ref<Accessory>>& accessories() const { return _accessories; }
    [[nodiscard]] int accessoriesCount() const { return int(_accessories.size()); }

    // True when it stuck. One too many pushes the oldest off.
    bool TryPlaceAccessory(Accessory& accessory);
    // `instance` is null for an item that the catalogue does not know.
    void AddLoadedAccessory(const SerializedAccessory& info, Accessory* instance);
    void DestroyExistingAccessories();
    // The hair worker may call these two: they touch no node.
    void RemoveAccessory(Accessory& accessory);
    void TryRemoveAccessoriesOnHairAboveIndex(Hair& strand, int index);

    void UpdatePositions();

    // The index of the body collider on that node, or -1.
    [[nodiscard]] int AttachmentTransformToID(const Node* transform) const;
    void SetStencilFoAccessories(int id, int readMask, Compare compare, StencilOp passOp);
    // In the world, turned with the accessory: the two upper corners, then the two lower.
    [[nodiscard]] static std::array<Vec3, 4> GetCornersOfObject(const Accessory& accessory);

private:
    using Colliders = std::span<BodyCollider* const>;

    [[nodiscard]] Colliders BodyColliders() const;
    // Where the accessory is seen on the character's own plane.
    [[nodiscard]] Bounds ProjectAccessoryBounds(const Accessory& accessory) const;
    [[nodiscard]] Hair* FindStrandUnder(const Bounds& projected) const;

    bool Attach(Accessory& accessory);
    bool AttachAccessoryToHair(Accessory& accessory);
    bool AttachAccessoryToTransform(Accessory& accessory, Colliders colliders);
    bool TryAttachAccessoryToOther(Accessory& accessory);
    bool AttachAccessoryToOutsideCollider(Accessory& accessory);
    void AttachAccessoryToCollider(Accessory& accessory, const BodyCollider& collider);
    void RestoreOnTransform(const SerializedAccessory& info, Accessory* instance);
    void RestoreOnHair(const SerializedAccessory& info, Accessory* instance);
    void AddOnTop(Accessory& accessory);
    void Drop(Accessory& accessory);

    std::vector<Ref<Accessory>> _accessories;
    Character* _character = nullptr;
    Ref<AccessoryManager> _accessoryManager;
    BodyCollider* _outsideBodyCollider = nullptr;
};
