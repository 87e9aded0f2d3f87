/*
 * Builds the "Wardrobe" node for the salon and for the main menu, and hands its managers to their
 * host. Both get a registry of all collections and a cloth manager, in that order, because the
 * default garment is looked up in the registry. The salon adds sounds, attaching priorities, a
 * hair collider, the head's shadow and the item menu. Unknown words in the handling catalogue fail
 * while loading, with the JSON entry at fault.
 */
#include "scenes/wardrobe/Wardrobe.h"

#include "accessories/AccessoryManager.h"
#include "accessories/ShadowManager.h"
#include "accessories/clothes/ClothManager.h"
#include "core/Layers.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Renderer.h"
#include "mainmenu/MainMenuManager.h"
#include "scenes/wardrobe/Garments.h"
#include "scenes/wardrobe/ItemMenu.h"
#include "scenes/wardrobe/ItemWords.h"
#include "scenes/wardrobe/Items.h"

namespace {

using Area = BodyCollider::BodyColliderType;

// See the depths in docs/characters.md. An item on back hair lies between the garment and the ears, and fifty layers
// must fit there.
constexpr float kInFrontOfHair = 0.08f;
constexpr float kBackToBackHair = 0.092f;
// Fifty layers take 50 * 0.0001 = 0.005 of depth. More layers or a larger step need the depths
// above checked again.
constexpr float kLayerStep = 0.0001f;
constexpr Vec3 kCollar{0.0f, 1.24f, 0.13f};

// A word's position in kAreaWords is the value of the enum: "mouth" stands at index 2 and becomes
// Area(2).
Area ReadArea(const Json& json) {
    // Catches a part added after Arm without a word. It compares only the count, so two words in
    // the wrong order would still compile.
    static_assert(int(Area::Arm) + 1 == kAreaWords.size());
    const auto found = std::ranges::find(kAreaWords, json.String());
    if (found == kAreaWords.end()) json.Fail("is no known choice");
    return Area(found - kAreaWords.begin());
}

// The key of each list is a type of item, and an error names it by its list.
std::vector<AccessoryTypeAttachingPriority> LoadPriorities() {
    std::vector<AccessoryTypeAttachingPriority> priorities;
    for (const auto& [type, areas] : Json::Load("catalogue/handling#attaching").Members()) {
        const auto word = std::ranges::find(kItemTypeWords, type, [](const auto& word) { return word.first; });
        if (word == kItemTypeWords.end()) areas.Fail("is under no known type of item");
        auto& priority = priorities.emplace_back();
        priority.accessoryType = word->second;
        // Keeps the order of the list, which is the order of preference: ["head", "hair"] gives
        // Area(0), then Area(6). An empty list leaves an entry without areas.
        std::ranges::transform(areas.Items(), std::back_inserter(priority.higherToLowerPriority), ReadArea);
    }
    return priorities;
}

std::vector<AccessorySounds> LoadSounds() {
    const auto load = [](AccessorySoundType type, std::string_view name) {
        const Json set = Json::Load(name);
        const auto effect = [&](std::string_view event) { return SAEffect::FromJson(set[event]); };
        // The effects are passed by position, so their order must follow that of AccessorySounds.
        return AccessorySounds{type, effect("take"), effect("place"), effect("throw"), effect("in"), effect("out")};
    };
    using enum AccessorySoundType;
    // One set for each sound type that SoundsOf in Items.cpp can return. A new type there needs a
    // set here.
    return {load(SmallMetallicSounds, "audio/accessories#metal"), load(HatSounds, "audio/accessories#hat"),
            load(GlassesSounds, "audio/accessories#glasses"), load(ClothingSounds, "audio/accessories#clothes"),
            load(EyelashSounds, "audio/accessories#lashes")};
}

AccessoryManager& AddRegistry(Node& node) {
    auto& manager = node.Add<AccessoryManager>();
    manager.accessoryCollections = LoadAllCollections();
    manager.perAccessoryZInGame = manager.perAccessoryZInCharacterSelect = kLayerStep;
    manager.accessoriesPlaneZOffsetFromCharacter = kInFrontOfHair;
    manager.accessoriesPlaneZOffsetFromCharacterInCharacterSelect = kInFrontOfHair;
    manager.backHairAccessoriesPlaneZOffsetInGame = kBackToBackHair;
    manager.backHairAccessoriesPlaneZOffsetInCharacterSelect = kBackToBackHair;
    return manager;
}

ClothManager& AddClothManager(Node& node, AccessoryManager& registry) {
    auto& manager = node.Add<ClothManager>();
    const Json name = Json::Load("catalogue/handling#defaultCloth");
    // The registry must have its collections by now. The Json value is kept beside the result so
    // that a failure can point to the entry that names the garment.
    manager.defaultCloth = registry.GetAccessoryBlueprintFromName(name.String());
    if (!manager.defaultCloth) name.Fail("is not in the catalogue");
    return manager;
}

ShadowManager& AddHeadShadow(Node& node) {
    Node& quad = AddArt(node, "art/characters/head-shadow");
    quad.layer = Layers::Character;

    auto& manager = node.Add<ShadowManager>();
    manager.clothesReceiveShadow = true;
    // The renderer comes with the art, so this has to follow AddArt. The material is then replaced
    // by the shadow's own.
    manager.neckShadowRenderer = quad.Get<Renderer>();
    manager.neckShadowRenderer->material = Material::Load("materials/wardrobe#headShadow");
    return manager;
}

}  // namespace

void AddWardrobe(Game& game) {
    Node& node = game.GetNode().AddChild("Wardrobe");
    AccessoryManager& accessories = AddRegistry(node);
    accessories.accessorySounds = LoadSounds();
    accessories.attachingPriorities = LoadPriorities();
    accessories.hairCollider = &node.Add<BodyCollider>();
    accessories.hairCollider->colliderType = Area::Hair;

    game.accessoryManager = &accessories;
    game.clothManager = &AddClothManager(node, accessories);
    game.clothManager->draggableClothPrefab = FloppyGarmentTemplate();
    game.clothManager->chestOffset = kCollar;
    game.shadowManager = &AddHeadShadow(node);
    game.guiManager->genericMenuSystem = &AddItemMenu(node);
}

// Sets no sounds, attaching priorities, hair collider, draggable garment or head shadow, so code
// that runs in both scenes can't count on them.
void AddWardrobe(MainMenuManager& menu) {
    Node& node = menu.GetNode().AddChild("Wardrobe");
    menu.accessoryManager = &AddRegistry(node);
    menu.clothManager = &AddClothManager(node, *menu.accessoryManager);
}
