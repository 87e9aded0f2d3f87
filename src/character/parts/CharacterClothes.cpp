/*
 * Dresses a character by enabling one body mesh and disabling the others. Both ways of setting a
 * garment by name or by drop end in the blueprint form of Set, which goes back to the fallback
 * body, waits for the item to load and hands it to Wear. Wear picks mesh and material, and
 * ShowOnly does the switching for garment and fallback alike. The shared _clothHandle also tells a
 * finished load whether it is still the one wanted.
 */
#include "character/parts/CharacterClothes.h"

#include "accessories/clothes/ClothAccessory.h"
#include "accessories/clothes/ClothManager.h"
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/CharacterAnimationController.h"
#include "character/parts/CharacterRendering.h"
#include "core/game/Game.h"
#include "engine/base/Log.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "salon/itemmenu/Catalogue.h"

namespace {

constexpr Vec2 kDropReach{0.1f, 0.6f};
constexpr Color kMissingMeshColor{1.0f, 0.0f, 0.0f};

}  // namespace

void CharacterClothes::Init(Character& character) {
    _character = &character;
    _bodyCollider = character.characterReferences->colliders.bodyCollider;
    SetFallbackClothes(0);
}

// The gap is measured to the nearest point of the body's box, with z set to the box's own so that
// depth plays no part. With a right edge at x 0.5, a garment at 0.55 leaves a gap of 0.05 and
// passes, while one at 0.65 leaves 0.15 and fails.
bool CharacterClothes::ClothOverDroppableArea(const ClothAccessory& cloth) const {
    if (!_bodyCollider) return false;
    const Bounds body = _bodyCollider->WorldBounds();
    const Vec3 position(Vec2(cloth.GetNode().Position()), body.center.z);
    const Vec3 gap = glm::abs(body.ClosestPoint(position) - position);
    return gap.y < kDropReach.y && gap.x < kDropReach.x;
}

void CharacterClothes::PlaceCloth(std::shared_ptr<ReferenceBlueprint> blueprint) {
    if (!blueprint) return Log::Error("NOOOOOOO!");
    Set(std::move(blueprint), true);
}

Task<> CharacterClothes::Set(std::string_view clothName, bool /*overrideLock*/) {
    const ClothManager* manager = ClothManager::Instance();
    if (!manager) return {};

    std::shared_ptr<ReferenceBlueprint> blueprint = manager->GetClothBlueprintFromName(clothName);
    if (!blueprint) {
        Log::Warning(
            "The clothBlueprint with id {} doesn't exist, setting to the first item in ClothManager.clothBlueprint "
            "array for {}.",
            clothName, _character->GetNode().name);
        blueprint = manager->defaultCloth;
    }
    return blueprint ? Set(blueprint, false) : Task<>();
}

// The blueprint must not be null. It is taken by value so that the coroutine still owns it after
// the wait.
Task<> CharacterClothes::Set(std::shared_ptr<ReferenceBlueprint> blueprint, bool dropOnCharacter) {
    UnloadClothes();
    // Set after UnloadClothes, which clears the name.
    _clothName = blueprint->referenceName;
    const AssetHandle<ItemPrototype> handle = _clothHandle = blueprint->reference.LoadAsync();
    co_await handle.Loaded();
    // While this waited, another Set or an unload may have replaced the member handle. If A is
    // still loading when B is set, A wakes to find B's handle and leaves without touching the
    // body.
    if (handle != _clothHandle) co_return;

    const auto item = handle.Get();
    ClothAccessory* cloth = item ? item->Get<ClothAccessory>() : nullptr;
    if (!cloth) {
        Log::Error("Cloth {} ({}) could not be loaded", blueprint->name, blueprint->referenceName);
        // Clears the name again, so that GetClothName does not report a garment that never loaded.
        UnloadClothes();
        co_return;
    }
    if (dropOnCharacter) DropClothOnCharacter();
    Wear(*cloth, *blueprint);
}

void CharacterClothes::Wear(ClothAccessory& cloth, const ReferenceBlueprint& blueprint) {
    _clothMeshIndex = GetBodyMeshFromClothType(cloth.clothType);
    // Index 0 is also what comes back when the type is not listed, even from an empty list, so
    // emptiness is tested before indexing.
    if (clothTypeToMeshDatas.empty() || !clothTypeToMeshDatas[size_t(_clothMeshIndex)].meshRenderer) {
        Log::Warning("No ClothTypeToCharacterMeshData for {}", blueprint.name);
        _clothHandle.Release();
        _clothName.clear();
        SetFallbackClothes(0, kMissingMeshColor);
        return;
    }
    // The salon writes its stencil values into the material, which the garment's item shares. The plain one is the
    // character's own.
    if (!cloth.clothMaterial) {
        _clothMaterialInstance = clothFallBackMaterial;
    } else {
        _clothMaterialInstance = Game::Instance() ? cloth.clothMaterial->Copy() : cloth.clothMaterial;
    }
    // Needs _clothMaterialInstance to be assigned already, as it writes to that material.
    UpdateStencilForCloth();
    ShowOnly(_clothMeshIndex, _clothMaterialInstance);
    _cloth = &cloth;
}

// Also cancels a load under way, since the waiting Set no longer finds its handle in the member.
void CharacterClothes::UnloadClothes() {
    _cloth = nullptr;
    _clothName.clear();
    _clothMaterialInstance.reset();
    _clothHandle.Release();
    SetFallbackClothes(0);
}

void CharacterClothes::DropClothOnCharacter() {
    _character->characterAnimationController->reactions.TriggerClothReaction();
}

void CharacterClothes::UpdateStencilForCloth() {
    if (_clothMaterialInstance) _character->characterRendering->SetStencilForCloth(*_clothMaterialInstance);
}

int CharacterClothes::GetBodyMeshFromClothType(ClothType type) const {
    const auto found = std::ranges::find(clothTypeToMeshDatas, type, &ClothTypeToCharacterMeshData::clothType);
    if (found != clothTypeToMeshDatas.end()) return int(found - clothTypeToMeshDatas.begin());
    Log::Warning("{} could not be found in the clothBlueprint type datas for {}.", ToString(type),
                 _character->GetNode().name);
    return 0;
}

// Works on a copy, so the tint never reaches clothFallBackMaterial.
void CharacterClothes::SetFallbackClothes(int index, std::optional<Color> color) {
    const std::shared_ptr<Material> material = clothFallBackMaterial ? clothFallBackMaterial->Copy() : nullptr;
    if (material && color) material->SetMainColor(*color);
    ShowOnly(index, material);
}

// An index out of range, or an entry without a renderer, leaves nothing to show and every listed
// renderer is disabled.
void CharacterClothes::ShowOnly(int index, std::shared_ptr<Material> material) {
    const bool exists = index >= 0 && index < std::ssize(clothTypeToMeshDatas);
    const SkinnedMeshRenderer* shown = exists ? clothTypeToMeshDatas[size_t(index)].meshRenderer.Get() : nullptr;
    for (const ClothTypeToCharacterMeshData& data : clothTypeToMeshDatas) {
        SkinnedMeshRenderer* renderer = data.meshRenderer;
        if (!renderer) continue;
        // Renderers are compared, not indices, because entries may share one. If entries 0 and 2
        // did, an index test would enable it at 0 and disable it again at 2.
        renderer->material = renderer == shown ? material : nullptr;
        renderer->SetEnabled(renderer == shown);
    }
}
