#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accessories/AccessoryTypes.h"
#include "engine/Forward.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Color.h"

class Character;
class ClothAccessory;
class ItemPrototype;
struct ReferenceBlueprint;

struct ClothTypeToCharacterMeshData {
    ClothType clothType = ClothType::Tshirt;
    Ref<SkinnedMeshRenderer> meshRenderer;  // several cuts may share one
};

// The one garment that a character wears: the body mesh of its cut, shown with its material.
class CharacterClothes : public Tracked {
public:
    void Init(Character& character);

    [[nodiscard]] bool ClothOverDroppableArea(const ClothAccessory& cloth) const;
    [[nodiscard]] bool TryPlaceCloth(const ClothAccessory& cloth) const { return ClothOverDroppableArea(cloth); }
    // Puts on a garment that was dropped on the character.
    void PlaceCloth(std::shared_ptr<ReferenceBlueprint> blueprint);
    // The fallback body shows until it has loaded. A later Set or an unload makes it change nothing.
    Task<> Set(std::shared_ptr<ReferenceBlueprint> blueprint, bool dropOnCharacter);
    // An unknown name gives the default garment.
    Task<> Set(std::string_view clothName, bool overrideLock);
    void UnloadClothes();

    void DropClothOnCharacter();
    void UpdateStencilForCloth();
    [[nodiscard]] int GetBodyMeshFromClothType(ClothType type) const;
    void SetFallbackClothes(int index, std::optional<Color> color = {});
    // Null while nothing is worn.
    [[nodiscard]] ClothAccessory* GetCloth() const { return _cloth; }
    // The garment worn, or the one still being put on, as a record names it; empty for none.
    [[nodiscard]] const std::string& GetClothName() const { return _clothName; }

    std::vector<ClothTypeToCharacterMeshData> clothTypeToMeshDatas;  // the first is also the fallback body
    std::shared_ptr<Material> clothFallBackMaterial;

private:
    void Wear(ClothAccessory& cloth, const ReferenceBlueprint& blueprint);
    void ShowOnly(int index, std::shared_ptr<Material> material);

    Character* _character = nullptr;
    Ref<Collider> _bodyCollider;
    AssetHandle<ItemPrototype> _clothHandle;
    Ref<ClothAccessory> _cloth;
    std::string _clothName;
    int _clothMeshIndex = 0;
    std::shared_ptr<Material> _clothMaterialInstance;
};
