/*
 * Looks accessories up by name, loads and creates them, lets a finger pick them up, and frees them
 * after their fall. OnTouch keeps the fingers of the current drag in _touches and passes them to
 * AccessoryDragging, which calls back to place the item or let it fall. Falls and detachments are
 * queued under a lock and carried out in Update. Init must come before an accessory is created
 * without a parent, and Setup, which needs a Game, before dragging; Unsetup drops what both have
 * set up here.
 */
#include "accessories/AccessoryManager.h"

#include "accessories/Accessory.h"
#include "accessories/AccessoryDragging.h"
#include "accessories/ShadowManager.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/parts/CharacterAccessories.h"
#include "character/parts/CharacterLayeredRenderer.h"
#include "core/Layers.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/physics/Collider.h"
#include "mainmenu/MainMenuManager.h"
#include "render/magnifier/ZoomManager.h"
#include "salon/itemmenu/Catalogue.h"
#include "salon/itemmenu/GenericMenuSystemUI.h"

namespace {

constexpr float kTouchRayLength = 100.0f;
constexpr float kFarthestPickZ = -10.0f;  // whatever lies this far back is out of play
constexpr float kClothPlaneLead = 0.05f;
constexpr Vec3 kSpawnPosition{0.0f, 1000.0f, 0.0f};
constexpr Vec3 kParkingPosition{0.0f, -100.0f, 0.0f};

bool InSalon() {
    return Game::Instance() != nullptr;
}

// Destroys an instance that lacks an Accessory before throwing, so that a wrong recipe leaves no
// stray node behind.
Accessory& AccessoryOf(Node& node) {
    Accessory* item = node.Get<Accessory>();
    if (item) return *item;
    node.Destroy();
    throw AssetError(fmt::format("{} is no accessory", node.name));
}

// The nearest wins, and of equals the first hit.
Accessory* TopAccessoryUnder(const STTouch& finger) {
    Accessory* top = nullptr;
    float topZ = kFarthestPickZ;
    for (const RayHit& hit : Collider::RaycastAll(finger.ToRay(), kTouchRayLength, LayerBit(Layers::Accessory))) {
        Accessory* item = hit.collider->GetNode().Get<Accessory>();
        if (!item || !item->CanBePickedUp()) continue;
        const float z = item->GetNode().Position().z;
        if (z > topZ) {
            top = item;
            topZ = z;
        }
    }
    return top;
}

}  // namespace

void AccessoryManager::Queue::Push(Accessory& item) {
    const std::scoped_lock lock(_mutex);
    _items.emplace_back(&item);
}

// Hands over the whole list and leaves an empty one, so the caller works through it without
// holding the lock. Whatever is pushed meanwhile waits for the next call.
std::vector<Ref<Accessory>> AccessoryManager::Queue::TakeAll() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_items, {});
}

AccessoryManager::AccessoryManager() = default;
AccessoryManager::~AccessoryManager() = default;

// A running Game takes precedence over the main menu. The result is null when neither exists, so
// callers outside both must test it.
AccessoryManager* AccessoryManager::Instance() {
    if (const Game* game = Game::Instance()) return game->accessoryManager;
    const MainMenuManager* menu = MainMenuManager::Instance();
    return menu ? menu->accessoryManager : nullptr;
}

void AccessoryManager::Init(Node& root) {
    _trans = &root;
    SimplyTouch::Instance()->AddTouchDelegate({this, &AccessoryManager::OnTouch}, STTouchPriority::accessory);
}

void AccessoryManager::Setup() {
    const Game& game = *Game::Instance();
    _character = game.characterManager->characterInstance;
    accessoryPlaneZ = _character->GetNode().Position().z + accessoriesPlaneZOffsetFromCharacter;
    _draggedAccessory = std::make_unique<AccessoryDragging>(*this, *game.curveManager);
}

void AccessoryManager::Unsetup() {
    _trans = nullptr;
    _character = nullptr;
    _touches.clear();
    _draggedAccessory.reset();
    _accessoriesToUnparent.TakeAll();
    _multithreadingAccesoryList.TakeAll();
    _fallingAccessories.clear();
}

float AccessoryManager::accessoriesPlaneZOffset() const {
    return InSalon() ? accessoriesPlaneZOffsetFromCharacter : accessoriesPlaneZOffsetFromCharacterInCharacterSelect;
}

float AccessoryManager::perAccessoryZ() const {
    return InSalon() ? perAccessoryZInGame : perAccessoryZInCharacterSelect;
}

float AccessoryManager::backHairAccessoriesPlaneZOffset() const {
    return InSalon() ? backHairAccessoriesPlaneZOffsetInGame : backHairAccessoriesPlaneZOffsetInCharacterSelect;
}

Name AccessoryManager::accessoriesAccessoriesPushZid() {
    static const Name kPushZ = "_PushZ";
    return kPushZ;
}

float AccessoryManager::draggingPlaneZ() const {
    const int layers = _character ? _character->layeredRenderer->GetTopLayerCount() : 0;
    // Each layer on the character moves the plane by one step: with 3 layers it lies three steps
    // from accessoryPlaneZ, and without a character it is accessoryPlaneZ itself.
    return accessoryPlaneZ + perAccessoryZ() * float(layers);
}

float AccessoryManager::clothDraggingPlaneZ() const {
    return draggingPlaneZ() + kClothPlaneLead;
}

void AccessoryManager::BuildRegistry() {
    // The lookup tests this flag, so collections added after it is set are not read. Of two
    // entries with the same name the first stays and the second is logged.
    _accessoriesSetup = true;
    for (const auto& collection : accessoryCollections) {
        if (!collection) continue;
        for (const auto& entry : collection->Entries()) {
            if (!_accessories.emplace(entry->referenceName, entry).second) Log::Error("Duplicate keys in accessories");
        }
    }
}

std::shared_ptr<ReferenceBlueprint> AccessoryManager::GetAccessoryBlueprintFromName(std::string_view name) {
    // A blank name stands for no accessory and passes without a log entry, unlike an unknown one.
    if (name.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    if (!_accessoriesSetup) BuildRegistry();

    const auto found = _accessories.find(name);
    if (found != _accessories.end()) return found->second;
    Log::Info("2 - {}", name);
    return nullptr;
}

// The name is taken by value, because a reference could dangle while the coroutine is suspended.
// An unknown name yields null, whereas a failed load throws.
Task<Ref<Accessory>> AccessoryManager::InstantiateAccessory(std::string name, Ref<Node> parent) {
    const std::shared_ptr<ReferenceBlueprint> entry = GetAccessoryBlueprintFromName(name);
    if (!entry) co_return nullptr;
    co_return co_await InstantiateAccessory(entry, parent);
}

Task<Ref<Accessory>> AccessoryManager::InstantiateAccessory(std::shared_ptr<ReferenceBlueprint> entry,
                                                            Ref<Node> parent) {
    const AssetHandle<ItemPrototype> handle = entry->reference.LoadAsync();
    co_await handle.Loaded();
    const std::shared_ptr<ItemPrototype> prototype = handle.Get();
    if (!prototype) throw AssetError(fmt::format("Accessory {} could not be loaded", entry->referenceName));

    const Template<Node>& recipe = prototype->GetTemplate();
    // The parent is tested after the wait, so one destroyed in the meantime counts as none and the
    // item goes under _trans. Both start positions are far from the origin, at y 1000 or -100, so
    // the caller has to move the item into place.
    Accessory& item = AccessoryOf(parent ? recipe.Instantiate(kSpawnPosition, {}, parent)
                                         : recipe.Instantiate(kParkingPosition, {}, _trans));
    item.referenceBlueprint = entry;
    // The item keeps the handle, because FreeAccessory needs it to release the asset.
    item.assetHandle = handle;
    co_return &item;
}

Task<Ref<Accessory>> AccessoryBlueprintExpander::InstantiateAccessory(std::shared_ptr<ReferenceBlueprint> entry,
                                                                      Ref<Node> parent) {
    // An entry with its own prefab is created without waiting for a load, and this path sets
    // neither referenceBlueprint nor assetHandle.
    if (entry->prefab) co_return &AccessoryOf(entry->prefab->GetTemplate().Instantiate(parent));
    co_return co_await AccessoryManager::Instance()->InstantiateAccessory(entry, parent);
}

void AccessoryManager::FreeAccessory(Accessory* item) {
    if (!item) return;
    item->insideBox = item->falling = false;
    // An item whose handle is not valid is just logged: its node stays, though insideBox and
    // falling are already cleared.
    if (!item->assetHandle.Valid()) return Log::Error("Accessory {} was not released properly", item->GetNode().name);
    item->assetHandle.Release();
    item->GetNode().Destroy();
}

void AccessoryManager::SetStencilParameters(Accessory& item, int stencilID, int stencilReadMask, Compare compare,
                                            StencilOp passOp) {
    for (Renderer* renderer : item.GetNode().AllInChildren<Renderer>(true)) {
        ShadowManager::SetStencilParameters(renderer->OwnMaterial(), stencilID, stencilReadMask, compare, passOp);
    }
}

std::vector<BodyCollider*> AccessoryManager::CharacterCollidersToPrioritizedList(
    std::span<BodyCollider* const> colliders, AccessoryType type) const {
    const auto entry = std::ranges::find(attachingPriorities, type, &AccessoryTypeAttachingPriority::accessoryType);
    // A type without priorities gets a list of null pointers, one more than the colliders passed
    // in, so callers must test the elements.
    if (entry == attachingPriorities.end()) return std::vector<BodyCollider*>(colliders.size() + 1, nullptr);

    std::vector<BodyCollider*> ordered(colliders.begin(), colliders.end());
    if (hairCollider) ordered.push_back(hairCollider);

    const auto& areas = entry->higherToLowerPriority;
    // The rank is the place in the priority list; an area that is not listed gets end() and sorts
    // last. The stable sort keeps equal ranks in their given order: with priorities A, B, the
    // parts X, B, Y, A become A, B, X, Y.
    const auto rank = [&](const BodyCollider* part) { return std::ranges::find(areas, part->colliderType); };
    std::ranges::stable_sort(ordered, {}, rank);
    return ordered;
}

void AccessoryManager::PlayAccessorySound(AccessorySoundType soundType, AccessorySoundEventType event,
                                          float pan) const {
    // The order must match AccessorySoundEventType, whose value is the index; at() throws for one
    // beyond the table. A sound type without an entry stays silent.
    static constexpr std::array kByEvent = {&AccessorySounds::takeSound, &AccessorySounds::placeSound,
                                            &AccessorySounds::throwSound, &AccessorySounds::characterInSound,
                                            &AccessorySounds::characterOutSound};
    const auto sounds = std::ranges::find(accessorySounds, soundType, &AccessorySounds::accessorySoundType);
    if (sounds != accessorySounds.end()) AudioManager::PlayEffect((*sounds).*kByEvent.at(size_t(event)), pan);
}

void AccessoryManager::OnTouch(TouchList& touches) {
    // There is no drag object before Setup or after Unsetup, so touches are ignored then.
    if (!_draggedAccessory) return;
    // These are two separate tests, so that a finger that picks up an item already drags it in the
    // same call.
    if (_touches.empty()) TryPickUp(touches);
    if (!_touches.empty()) ContinueDrag(touches);
}

void AccessoryManager::TryPickUp(const TouchList& touches) {
    STTouch* finger = SimplyTouch::FilterTouch(touches, STTouchState::Press, false);
    if (!finger) return;
    const Game& game = *Game::Instance();
    if (game.zoomManager && game.zoomManager->IsZooming()) return;
    if (game.guiManager->genericMenuSystem->IsInterestedInTouch(*finger, false)) return;
    Accessory* item = TopAccessoryUnder(*finger);
    if (!item) return;

    finger->Used = true;
    _touches.push_back(finger);
    // Taken off the character before OnDragStart, which records the pose from which the drag goes
    // on.
    _character->characterAccessories->RemoveAccessory(*item);
    _draggedAccessory->OnDragStart(*item, *finger, false);
}

void AccessoryManager::ContinueDrag(const TouchList& touches) {
    // Lifting the first finger ends the drag even if the second is still down.
    if (_touches.front()->State == STTouchState::Release) {
        _touches.clear();
        _draggedAccessory->OnDragEnd(false);
        return;
    }
    // The first finger is known not to be released here, so a released last entry must be the
    // second.
    if (_touches.back()->State == STTouchState::Release) _touches.pop_back();

    // The first finger may still be in its Press state in the call that picked up the item, and
    // must not count as the second.
    const auto isAnother = [this](const STTouch& touch) { return &touch != _touches.front(); };
    STTouch* second = SimplyTouch::FilterTouch(touches, STTouchState::Press, isAnother, false);
    if (second && _touches.size() == 1) {
        second->Used = true;
        _touches.push_back(second);
        _draggedAccessory->OnSecondTouchStart(_touches);
    }
    _draggedAccessory->OnDragUpdate(_touches);
}

AccessoryDragging* AccessoryManager::StartPlacing(Accessory& item, STTouch& finger, ToolGUIAccessoryPlacer& box) {
    // Must precede OnGrabFromBox, which for a locked item calls ReleaseDraggedAccessory and so
    // empties _touches again. In that case the returned drag already holds no item.
    _touches.assign(1, &finger);
    _draggedAccessory->OnGrabFromBox(item, finger, box);
    return _draggedAccessory.get();
}

void AccessoryManager::ReleaseDraggedAccessory() {
    _touches.clear();
    if (_draggedAccessory) _draggedAccessory->OnDragEnd(true);
}

bool AccessoryManager::TryPlaceAccessoryOnCharacter(Accessory& item) {
    return item.GetNode().Position().y >= minHeightPlacing && _character->characterAccessories->TryPlaceAccessory(item);
}

Accessory* AccessoryManager::GetDraggedAccessory() const {
    return _draggedAccessory ? _draggedAccessory->draggedAccessory() : nullptr;
}

bool AccessoryManager::TouchOverAccessory(const STTouch& finger) const {
    // Counts any hit on the layer, including items that CanBePickedUp would refuse.
    return Collider::RaycastScene(finger.ToRay(), kTouchRayLength, LayerBit(Layers::Accessory)).has_value();
}

void AccessoryManager::AnimateFall(Accessory& item) {
    // Set at once rather than in Update, so that the default CanBePickedUp refuses the item while
    // it waits in the queue.
    item.falling = true;
    _multithreadingAccesoryList.Push(item);
}

void AccessoryManager::UnparentInMainThread(Accessory& item) {
    if (_trans) _accessoriesToUnparent.Push(item);
}

// Detaching comes first, so that an item falls from where it hung.
void AccessoryManager::Update() {
    for (const Accessory* item : _accessoriesToUnparent.TakeAll()) {
        if (item) item->GetNode().SetParent(nullptr);
    }
    for (Accessory* item : _multithreadingAccesoryList.TakeAll()) {
        if (!item) continue;
        _fallingAccessories.emplace_back(*item, Game::Instance()->curveManager->accessoryFallOffCurve,
                                         draggingPlaneZ());
    }
    // An entry whose item was destroyed on the way never ends, and stays.
    std::vector<Ref<Accessory>> finished;
    std::erase_if(_fallingAccessories, [&finished](AccessoryFalling& fall) {
        if (!fall.Update()) return false;
        finished.push_back(fall.accessory);
        return true;
    });
    // Freed after erase_if is done, since FreeAccessory is virtual and an override would otherwise
    // run while the vector is being rearranged.
    for (const Ref<Accessory>& item : finished) {
        item->FreeAccessory();
    }
}
