#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "salon/itemmenu/ItemPrototype.h"

// One item of the catalogue, shared between its collections, the accessory registry and the item menu.
struct ReferenceBlueprint {
    // Whether the menu still marks it as new. Outside the salon there are no marks, and everything is new.
    [[nodiscard]] bool HaveTutorial() const;
    void MarkUsed() const;
    [[nodiscard]] std::string TutorialKey() const { return "Accessory_" + referenceName + "_used"; }

    std::string name;
    AssetRef<ItemPrototype> reference;
    std::shared_ptr<ItemPrototype> prefab;  // when set, accessories are made from this and nothing is loaded
    std::string referenceName;              // unique, and stored in saved characters
    bool canDisplayTutorialIcon = true;
    int itemsToSpawnLeft = 0;
    int itemsToSpawnWhilePlacing = 1;
};

using BlueprintList = std::vector<std::shared_ptr<ReferenceBlueprint>>;

struct GMSPack {
    enum class GMSPackType { None, Accessories, Stickers, Clothes, PhotoBackgrounds };

    GMSPackType gmsPackType = GMSPackType::None;
    BlueprintList referenceBlueprintsList;  // a slot may be empty
};

// What one box, pile or machine offers.
struct GMSCollection {
    // Empty slots count too.
    [[nodiscard]] int GetTotalGMSObjects() const;
    // In catalogue order, without the empty slots.
    [[nodiscard]] BlueprintList Entries() const;

    std::vector<std::shared_ptr<GMSPack>> gmsPackList;  // a slot may be empty
};

// The collections by their place in the salon.
struct GMSContentPack {
    std::shared_ptr<GMSCollection> accessoriesBoxLeft;
    std::shared_ptr<GMSCollection> accessoriesBoxMiddle;
    std::shared_ptr<GMSCollection> accessoriesBoxRight;
    std::shared_ptr<GMSCollection> stickersBoxLeft;
    std::shared_ptr<GMSCollection> stickersBoxMiddle;
    std::shared_ptr<GMSCollection> stickersBoxRight;
    std::shared_ptr<GMSCollection> clothPileLeft;
    std::shared_ptr<GMSCollection> clothPileRight;
};
