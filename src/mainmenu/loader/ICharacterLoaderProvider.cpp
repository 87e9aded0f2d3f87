/*
 * Turns a provider's flat list of records into pages of perPage slots, where slot `position` of a
 * page is index page * perPage + position. The counting functions and the fetching functions share
 * that mapping, so page and position both start at 0.
 */
#include "mainmenu/loader/ICharacterLoaderProvider.h"

#include <algorithm>

namespace CharacterLoaderProviderHelper {

int GetNumberOfPages(const ICharacterLoaderProvider& provider, int perPage, BookSelectionMode mode) {
    const int total = provider.GetTotalNumbersOfCharacters();
    // A last page that is only partly filled is a page too.
    if (mode != BookSelectionMode::Saved) return (total + perPage - 1) / perPage;
    // Room left adds a page even after an exactly full one: at 4 to a page, 8 saved with room for
    // more give 2 + 1 = 3 pages, the third still blank.
    const bool hasRoom = total < provider.GetMaxNumberOfCharacters();
    return total / perPage + (hasRoom ? 1 : 0);
}

int GetNumbersOfCharacterToDisplay(const ICharacterLoaderProvider& provider, int perPage, int page) {
    // With 6 characters at 4 to a page, page 1 shows 2, and page 2 comes to -2, which is raised to
    // 0.
    return std::clamp(provider.GetTotalNumbersOfCharacters() - page * perPage, 0, perPage);
}

CharacterDataTask GetCharacterToDisplay(ICharacterLoaderProvider& provider, int perPage, int page, int position) {
    return provider.GetCharacterAsync(page * perPage + position);
}

std::vector<CharacterDataTask> GetCharactersToDisplay(ICharacterLoaderProvider& provider, int perPage, int page) {
    std::vector<CharacterDataTask> tasks;
    for (int position = 0; position < perPage; ++position) {
        tasks.push_back(GetCharacterToDisplay(provider, perPage, page, position));
    }
    return tasks;
}

std::vector<int> GetBackgroundsToDisplay(const ICharacterLoaderProvider& provider, int perPage, int page) {
    std::vector<int> backgrounds;
    for (int position = 0; position < perPage; ++position) {
        backgrounds.push_back(provider.GetCharacterBackground(page * perPage + position).value_or(-1));
    }
    return backgrounds;
}

}  // namespace CharacterLoaderProviderHelper
