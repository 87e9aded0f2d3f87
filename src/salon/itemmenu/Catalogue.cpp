/*
 * Keeps the "used" marks of items in the game's tutorial store, and counts and gathers the items
 * of a collection over its packs.
 */
#include "salon/itemmenu/Catalogue.h"

#include "core/game/Game.h"
#include "core/game/TutorialSystem.h"

namespace {

// Null without a game, so callers must check.
ITutorialSystem* MarkStore() {
    const Game* game = Game::Instance();
    return game ? game->tutorialSystem() : nullptr;
}

}  // namespace

bool ReferenceBlueprint::HaveTutorial() const {
    if (!canDisplayTutorialIcon) return false;
    const ITutorialSystem* store = MarkStore();
    return !store || !store->IsMarked(TutorialKey());
}

void ReferenceBlueprint::MarkUsed() const {
    ITutorialSystem* store = MarkStore();
    // An item that cannot show the icon is not stored, as HaveTutorial is false for it anyway.
    if (store && canDisplayTutorialIcon) store->SetMark(TutorialKey());
}

int GMSCollection::GetTotalGMSObjects() const {
    size_t total = 0;
    for (const auto& pack : gmsPackList) {
        if (pack) total += pack->referenceBlueprintsList.size();
    }
    return int(total);
}

BlueprintList GMSCollection::Entries() const {
    BlueprintList entries;
    // The total includes empty slots, so it is an upper bound and the list never grows past it.
    entries.reserve(size_t(GetTotalGMSObjects()));
    for (const auto& pack : gmsPackList) {
        if (!pack) continue;
        for (const auto& entry : pack->referenceBlueprintsList) {
            if (entry) entries.push_back(entry);
        }
    }
    return entries;
}
