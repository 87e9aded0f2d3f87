/*
 * Turns the list of lash sets into the box's accessories and keeps newly made sets in the chosen
 * colour. Setup translates eyelashes into the accessoriesList that the base placer works with. The
 * overrides that can bring up an item let the base act first and then pass _activeEyelashColor to
 * SetActiveEyelashColor, which paints both the held and the dragged set. The menu carries
 * positions in eyelashes as context ids.
 */
#include "accessories/lashes/ToolGUIEyelashPlacer.h"

#include "accessories/lashes/EyelashSet.h"
#include "salon/itemmenu/GenericMenuSystemObject.h"
#include "salon/itemmenu/GenericMenuSystemObjectWrapper.h"
#include "salon/itemmenu/GenericMenuSystemSection.h"

// An entry with a prefab is made at once, so a new set is there to be coloured as soon as it has been asked for.
void ToolGUIEyelashPlacer::Setup() {
    // Cleared first, so that a second Setup does not list the sets twice. The order stays that of
    // eyelashes.
    accessoriesList.clear();
    for (const auto& set : eyelashes) {
        auto entry = std::make_shared<ReferenceBlueprint>();
        entry->name = entry->referenceName = set->GetTemplate().GetName();
        entry->prefab = set;
        accessoriesList.push_back(std::move(entry));
    }
    ToolGUIAccessoryPlacer::Setup();
}

void ToolGUIEyelashPlacer::CallMenuSystemContentIndex(int section, int index) {
    ToolGUIAccessoryPlacer::CallMenuSystemContentIndex(section, index);
    SetActiveEyelashColor(_activeEyelashColor);
}

void ToolGUIEyelashPlacer::CallMenuSystemContentIndexByDrag(int section, int index, STTouch* touch) {
    ToolGUIAccessoryPlacer::CallMenuSystemContentIndexByDrag(section, index, touch);
    SetActiveEyelashColor(_activeEyelashColor);
}

void ToolGUIEyelashPlacer::SpawnNextItem(bool lastItemWasDropped) {
    ToolGUIAccessoryPlacer::SpawnNextItem(lastItemWasDropped);
    SetActiveEyelashColor(_activeEyelashColor);
}

void ToolGUIEyelashPlacer::SetActiveEyelashColor(const Color& color) {
    _activeEyelashColor = color;
    // Either pointer may be null or another kind of accessory; the cast then gives null and the
    // item is skipped.
    for (Accessory* item : {_accessory.Get(), _draggedAccessory.Get()}) {
        if (auto* set = dynamic_cast<EyelashSet*>(item)) set->SetMaterialColor(color);
    }
}

ToolGUI::MenuSections ToolGUIEyelashPlacer::GenerateMenuSystemContentFromUnlockedAccessories(
    bool /*sortInSections*/) const {
    GenericMenuSystemEntries entries;
    for (size_t i = 0; i < eyelashes.size(); ++i) {
        const ItemPrototype& set = *eyelashes[i];
        if (!set.Get<Accessory>()->IsUnlocked()) continue;
        entries.push_back(std::make_shared<GenericMenuSystemObjectSyncWrapper>(set.Get<GenericMenuSystemObject>()));
        // The id counts locked sets too: with three sets and the second one locked, the entries
        // get 0 and 2.
        entries.back()->contextId = int(i);
    }
    return {std::make_shared<GenericMenuSystemSection>(std::move(entries))};
}
