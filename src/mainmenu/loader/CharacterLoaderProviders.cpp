/*
 * Supplies characters by index from two sources: the pre-made ones, listed from their packs by
 * Init and loaded as assets, and the saved ones, looked up by ID in the save store. An index past
 * the end gives an empty task or null.
 */
#include "mainmenu/loader/CharacterLoaderProviders.h"

#include "character/record/CharacterDataVariation.h"
#include "character/save/ISaveSystem.h"
#include "core/inject/VoskInjector.h"

ISaveSystem& SaveStore() {
    return *Vosk::Inject::VoskInjector::LazyResolve<ISaveSystem>().Value();
}

void PreMadeCharacterLoaderProvider::Init() {
    // Emptied first, so that a second Init does not list the characters twice. Packs of 3 and 2
    // give indices 0 to 4, with 3 the first of the second pack.
    _characterDataVariations.clear();
    for (const CharacterPack& pack : characterPacks) {
        std::ranges::copy(pack.characterDataVariation, std::back_inserter(_characterDataVariations));
    }
}

CharacterDataTask PreMadeCharacterLoaderProvider::GetCharacterAsync(int index) {
    return index < GetTotalNumbersOfCharacters() ? Load(index) : CharacterDataTask();
}

CharacterDataTask PreMadeCharacterLoaderProvider::Load(int index) {
    const AssetHandle<CharacterDataVariation> handle = _characterDataVariations.at(index).LoadAsync();
    co_await handle.Loaded();
    const std::shared_ptr<CharacterDataVariation> record = handle.Get();
    // The record keeps the handle, as the local one ends with this coroutine.
    if (record) record->handle = handle;
    co_return record;
}

std::vector<std::string> SavedCharacterLoaderProvider::GetMetadataWithoutTemp() {
    std::vector<std::string> ids = SaveStore().GetSaveIDs();
    std::erase(ids, ISaveSystem::TEMP_ID);
    return ids;
}

int SavedCharacterLoaderProvider::GetTotalNumbersOfCharacters() const {
    return int(GetMetadataWithoutTemp().size());
}

int SavedCharacterLoaderProvider::GetMaxNumberOfCharacters() const {
    // One place is kept for the temporary save, which the count leaves out too: a store of 10 has
    // room for 9.
    return SaveStore().GetMaxNumberOfSavedCharacters() - 1;
}

CharacterDataTask SavedCharacterLoaderProvider::GetCharacterAsync(int index) {
    // The IDs are read afresh each time, so an index may mean another character once a save is
    // added or deleted.
    const std::vector<std::string> ids = GetMetadataWithoutTemp();
    return index < std::ssize(ids) ? SaveStore().LoadAsync(ids.at(index)) : CharacterDataTask();
}

std::shared_ptr<ICharacterData> SavedCharacterLoaderProvider::GetCharacter(int index) const {
    const std::vector<std::string> ids = GetMetadataWithoutTemp();
    return index < std::ssize(ids) ? SaveStore().Load(ids.at(index)) : nullptr;
}
