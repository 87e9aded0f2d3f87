#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "mainmenu/loader/ICharacterLoaderProvider.h"

class CharacterDataVariation;
class ISaveSystem;

ISaveSystem& SaveStore();

struct CharacterPack {
    std::vector<AssetRef<CharacterDataVariation>> characterDataVariation;
};

// The characters that come with the game, pack after pack.
class PreMadeCharacterLoaderProvider : public ICharacterLoaderProvider, public Tracked {
public:
    void Init() override;
    [[nodiscard]] int GetTotalNumbersOfCharacters() const override { return int(_characterDataVariations.size()); }
    [[nodiscard]] int GetMaxNumberOfCharacters() const override { return GetTotalNumbersOfCharacters(); }
    CharacterDataTask GetCharacterAsync(int index) override;

    std::vector<CharacterPack> characterPacks;

private:
    CharacterDataTask Load(int index);

    std::vector<AssetRef<CharacterDataVariation>> _characterDataVariations;
};

// The characters that the player has kept: all of the save store but its automatic save.
class SavedCharacterLoaderProvider : public ICharacterLoaderProvider {
public:
    void Init() override {}
    [[nodiscard]] int GetTotalNumbersOfCharacters() const override;
    [[nodiscard]] int GetMaxNumberOfCharacters() const override;
    CharacterDataTask GetCharacterAsync(int index) override;
    // Without waiting. Null from the total on.
    [[nodiscard]] std::shared_ptr<ICharacterData> GetCharacter(int index) const;

private:
    static std::vector<std::string> GetMetadataWithoutTemp();
};
