#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "accessories/AccessoryFalling.h"
#include "accessories/AccessoryTypes.h"
#include "character/colliders/BodyCollider.h"
#include "core/touch/STTouch.h"
#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"

class Accessory;
class AccessoryDragging;
class Character;
class SAEffect;
class ToolGUIAccessoryPlacer;
struct GMSCollection;
struct ReferenceBlueprint;

struct AccessorySounds {
    AccessorySoundType accessorySoundType = AccessorySoundType::SmallMetallicSounds;
    std::shared_ptr<SAEffect> takeSound;
    std::shared_ptr<SAEffect> placeSound;
    std::shared_ptr<SAEffect> throwSound;
    std::shared_ptr<SAEffect> characterInSound;
    std::shared_ptr<SAEffect> characterOutSound;
};

// The parts of the body that one type of accessory tries first.
struct AccessoryTypeAttachingPriority {
    AccessoryType accessoryType = AccessoryType::Hat;
    std::vector<BodyCollider::BodyColliderType> higherToLowerPriority;
};

// A scene's accessories: it finds them by name, makes and frees them, and knows the depths at which they lie.
// In the salon it also picks them up, drags them and lets them fall. Main thread only, unless stated.
class AccessoryManager : public Component {
public:
    AccessoryManager();
    ~AccessoryManager() override;

    // The salon's, or else the main menu's.
    static AccessoryManager* Instance();

    // Only the salon calls these four.
    void Init(Node& root);
    void Setup();
    void Update();
    void Unsetup();

    // Null for a blank name, and, with a message, for an unknown one.
    std::shared_ptr<ReferenceBlueprint> GetAccessoryBlueprintFromName(std::string_view name);
    // The result is null for an unknown name. Without a parent, the item waits out of sight.
    Task<Ref<Accessory>> InstantiateAccessory(std::string name, Ref<Node> parent);
    // Fails when the item cannot be loaded.
    Task<Ref<Accessory>> InstantiateAccessory(std::shared_ptr<ReferenceBlueprint> entry, Ref<Node> parent);
    static void FreeAccessory(Accessory* item);

    static void SetStencilParameters(Accessory& item, int stencilID, int stencilReadMask, Compare compare,
                                     StencilOp passOp);
    // `colliders` and the hair's, best first. A type without priorities gets as many empty places.
    [[nodiscard]] std::vector<BodyCollider*> CharacterCollidersToPrioritizedList(
        std::span<BodyCollider* const> colliders, AccessoryType type) const;
    void PlayAccessorySound(AccessorySoundType soundType, AccessorySoundEventType event, float pan) const;

    AccessoryDragging* StartPlacing(Accessory& item, STTouch& finger, ToolGUIAccessoryPlacer& box);
    // Ends the drag, and the item falls.
    void ReleaseDraggedAccessory();
    bool TryPlaceAccessoryOnCharacter(Accessory& item);
    [[nodiscard]] Accessory* GetDraggedAccessory() const;
    [[nodiscard]] bool IsDraggingAccessory() const { return GetDraggedAccessory() != nullptr; }
    [[nodiscard]] bool TouchOverAccessory(const STTouch& finger) const;
    void StartTouchingPlacer() { _isTouchingPlacer = true; }
    void EndTouchingPlacer() { _isTouchingPlacer = false; }
    [[nodiscard]] bool IsTouchingPlacer() const { return _isTouchingPlacer; }

    // The hair worker may call these two: they take effect in the next Update.
    void AnimateFall(Accessory& item);
    void UnparentInMainThread(Accessory& item);
    [[nodiscard]] size_t FallingCount() const { return _fallingAccessories.size(); }

    [[nodiscard]] float accessoriesPlaneZOffset() const;
    [[nodiscard]] float perAccessoryZ() const;
    [[nodiscard]] float backHairAccessoriesPlaneZOffset() const;
    [[nodiscard]] float accessoriesPushZ() const { return _accessoriesPushZ; }
    [[nodiscard]] static Name accessoriesAccessoriesPushZid();
    // Just in front of all that is attached.
    [[nodiscard]] float draggingPlaneZ() const;
    [[nodiscard]] float clothDraggingPlaneZ() const;

    std::vector<std::shared_ptr<GMSCollection>> accessoryCollections;
    std::vector<AccessorySounds> accessorySounds;
    std::vector<AccessoryTypeAttachingPriority> attachingPriorities;
    BodyCollider* hairCollider = nullptr;  // stands for the hair among the body's colliders
    float minHeightPlacing = 0.5f;
    float perAccessoryZInGame = 0.01f;
    float perAccessoryZInCharacterSelect = 0.001f;
    float accessoriesPlaneZOffsetFromCharacter = 0.02f;
    float accessoriesPlaneZOffsetFromCharacterInCharacterSelect = 0.04f;
    float backHairAccessoriesPlaneZOffsetInGame = 0.2f;
    float backHairAccessoriesPlaneZOffsetInCharacterSelect = 0.07f;

    float accessoryPlaneZ = 0.0f;  // in the world, from Setup on

private:
    // Filled on any thread and emptied on the main one.
    class Queue {
    public:
        void Push(Accessory& item);
        std::vector<Ref<Accessory>> TakeAll();

    private:
        std::mutex _mutex;
        std::vector<Ref<Accessory>> _items;
    };

    void BuildRegistry();
    void OnTouch(TouchList& touches);
    void TryPickUp(const TouchList& touches);
    void ContinueDrag(const TouchList& touches);

    Ref<Node> _trans;  // from Init to Unsetup
    Ref<Character> _character;
    float _accessoriesPushZ = -0.05f;
    std::map<std::string, std::shared_ptr<ReferenceBlueprint>, std::less<>> _accessories;
    bool _accessoriesSetup = false;

    Queue _accessoriesToUnparent;
    Queue _multithreadingAccesoryList;
    std::vector<AccessoryFalling> _fallingAccessories;

    std::unique_ptr<AccessoryDragging> _draggedAccessory;
    TouchList _touches;  // the first drags; a second scales and turns
    bool _isTouchingPlacer = false;
};

namespace AccessoryBlueprintExpander {

// At once for an entry with a `prefab`; through the scene's manager otherwise.
Task<Ref<Accessory>> InstantiateAccessory(std::shared_ptr<ReferenceBlueprint> entry, Ref<Node> parent);

}  // namespace AccessoryBlueprintExpander
