/*
 * Finds a backdrop by its number or its blueprint and loads it asynchronously. The list is read
 * from the collection on first use, so asking by number works even before Setup has been called.
 */
#include "salon/photo/PhotoBackgroundsManager.h"

#include "salon/photo/PhotoBackgroundItem.h"

void PhotoBackgroundsManager::Setup() {
    if (!std::exchange(_setup, true)) backgrounds = backgroundsCollection->Entries();
}

Task<Ref<PhotoBackgroundItem>> PhotoBackgroundsManager::GetBackgroundItem(int index) {
    Setup();
    if (backgrounds.empty()) return GetBackgroundItem(nullptr);
    // With five entries, -2 gives the first and 9 gives number 4.
    return GetBackgroundItem(backgrounds[size_t(Clamp(index, 0, int(backgrounds.size()) - 1))]);
}

Task<Ref<PhotoBackgroundItem>> PhotoBackgroundsManager::GetBackgroundItem(
    std::shared_ptr<ReferenceBlueprint> blueprint) {
    if (!blueprint) co_return nullptr;
    AssetHandle<ItemPrototype> handle = blueprint->reference.LoadAsync();
    co_await handle.Loaded();

    PhotoBackgroundItem* item = handle.Get() ? handle.Get()->Get<PhotoBackgroundItem>() : nullptr;
    if (item) {
        // From here the item carries the handle. Where there is no item to carry it, it is
        // released at once.
        item->SetHandle(handle);
    } else {
        handle.Release();
    }
    co_return item;
}
