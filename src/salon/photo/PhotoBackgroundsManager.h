#pragma once

#include "core/update/MasterBehaviour.h"
#include "salon/itemmenu/Catalogue.h"

class PhotoBackgroundItem;

// Loads the backdrops that stand behind the characters of the book.
class PhotoBackgroundsManager : public MasterBehaviour {
public:
    void Setup() override;

    // Call the item's Unload when done with it. A number outside the list gives the nearest end. Null when there is
    // no such backdrop or it cannot be loaded.
    Task<Ref<PhotoBackgroundItem>> GetBackgroundItem(int index);
    Task<Ref<PhotoBackgroundItem>> GetBackgroundItem(std::shared_ptr<ReferenceBlueprint> blueprint);

    std::shared_ptr<GMSCollection> backgroundsCollection;
    BlueprintList backgrounds;

private:
    bool _setup = false;
};
