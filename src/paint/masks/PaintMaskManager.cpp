/*
 * Loads the mask set of one character at a time and answers area lookups from it, with null while
 * none is loaded.
 */
#include "paint/masks/PaintMaskManager.h"

#include "character/Character.h"
#include "character/parts/CharacterRendering.h"

Task<> PaintMaskManager::LoadMaskBundle(Character& character) {
    // The id alone is not enough, because it is set before the load has succeeded; without a set,
    // the same character is tried again.
    if (_loadedMaskBundle && _loadedBundleCharacterId == character.charachterId) co_return;
    _loadedBundleCharacterId = character.charachterId;
    Unload();

    const AssetRef<MakeUpMaskBundle> reference = character.characterRendering->maskBundleReference;
    if (!reference) co_return;
    // The local copy stays with this call across the wait, while Unload or a later call may change
    // the member.
    const AssetHandle<MakeUpMaskBundle> handle = _handle = reference.LoadAsync();
    co_await handle.Loaded();
    // Another character may have come in the meantime.
    if (!handle.Valid()) co_return;
    _loadedMaskBundle = handle.Get();
    if (!_loadedMaskBundle) throw AssetError("The paint masks " + reference.Key() + " could not be loaded");
}

void PaintMaskManager::Unload() {
    _handle.Release();
    _loadedMaskBundle.reset();
}

const MakeUpMaskArea* PaintMaskManager::GetMaskArea(PaintMaskAreaType type) const {
    return _loadedMaskBundle ? _loadedMaskBundle->GetMaskArea(type) : nullptr;
}
