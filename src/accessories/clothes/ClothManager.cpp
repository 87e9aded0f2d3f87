/*
 * Supplies garments with a floppy mesh already set up for its owner, a blueprint looked up by name
 * through AccessoryManager, and a copy of a material.
 */
#include "accessories/clothes/ClothManager.h"

#include "accessories/AccessoryManager.h"
#include "accessories/clothes/DraggableCloth.h"
#include "core/game/Game.h"
#include "mainmenu/MainMenuManager.h"

ClothManager* ClothManager::Instance() {
    // The game's manager goes before the menu's; with neither present the result is null.
    if (const Game* game = Game::Instance()) return game->clothManager;
    const MainMenuManager* menu = MainMenuManager::Instance();
    return menu ? menu->clothManager : nullptr;
}

DraggableCloth& ClothManager::GetClothFromClothAccessory(ClothAccessory& cloth, Node* parent) const {
    DraggableCloth& floppy = draggableClothPrefab.Instantiate(parent ? parent : _trans);
    floppy.Setup(cloth);
    return floppy;
}

std::shared_ptr<ReferenceBlueprint> ClothManager::GetClothBlueprintFromName(std::string_view clothName) const {
    return AccessoryManager::Instance()->GetAccessoryBlueprintFromName(clothName);
}

std::shared_ptr<Material> ClothManager::CopyClothMaterial(const Material& mat) const {
    return mat.Copy();
}
