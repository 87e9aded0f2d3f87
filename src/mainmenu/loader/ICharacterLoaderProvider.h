#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/task/Task.h"
#include "mainmenu/book/BookTypes.h"

class ICharacterData;

// A record on its way. An empty task stands for an empty place, and a null result for a record that cannot be read.
using CharacterDataTask = Task<std::shared_ptr<ICharacterData>>;

// The characters of one section of the book.
class ICharacterLoaderProvider {
public:
    virtual ~ICharacterLoaderProvider() = default;

    virtual void Init() = 0;
    [[nodiscard]] virtual int GetTotalNumbersOfCharacters() const = 0;
    [[nodiscard]] virtual int GetMaxNumberOfCharacters() const = 0;
    // Both are empty from the total on.
    virtual CharacterDataTask GetCharacterAsync(int index) = 0;
    [[nodiscard]] std::optional<int> GetCharacterBackground(int index) const {
        return index < GetTotalNumbersOfCharacters() ? std::optional(0) : std::nullopt;
    }
};

// The arithmetic of pages, which count from 0.
namespace CharacterLoaderProviderHelper {

// The saved section ends in a page with room, until it is full; any other ends in the page of its last character.
int GetNumberOfPages(const ICharacterLoaderProvider& provider, int perPage, BookSelectionMode mode);
int GetNumbersOfCharacterToDisplay(const ICharacterLoaderProvider& provider, int perPage, int page);
CharacterDataTask GetCharacterToDisplay(ICharacterLoaderProvider& provider, int perPage, int page, int position);
// Both have `perPage` entries; an empty place has an empty task, and the background -1.
std::vector<CharacterDataTask> GetCharactersToDisplay(ICharacterLoaderProvider& provider, int perPage, int page);
std::vector<int> GetBackgroundsToDisplay(const ICharacterLoaderProvider& provider, int perPage, int page);

}  // namespace CharacterLoaderProviderHelper
