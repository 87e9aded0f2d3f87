#pragma once

#include "character/save/ISaveSystem.h"
#include "character/save/SaveSystemFileManager.h"
#include "character/save/SaveSystemMetaData.h"

class SerializedSaveCharacter;

// The store in the data folder: an index, and one package for each character. docs/saves.md has the formats.
class SaveSystem : public ISaveSystem, public Tracked {
public:
    static constexpr int SAVE_FILE_LIMIT = 101;
    static constexpr const char* SAVE_ROOT = "save";

    // Reads the index, or rebuilds one that is unreadable.
    SaveSystem();

    [[nodiscard]] const SaveSystemMetaData& GetMetaData() const override { return _metaData; }
    [[nodiscard]] int GetMaxNumberOfSavedCharacters() const override { return SAVE_FILE_LIMIT; }
    [[nodiscard]] bool CanSave() const override;
    [[nodiscard]] std::vector<std::string> GetSaveIDs() const override;
    [[nodiscard]] bool Exists(const std::string& saveID) const override { return _metaData.ExistsMetadata(saveID); }

    std::string Save(Character& character, RenderTexture* makeupRenderTexture, RenderTexture* stubbleRenderTexture,
                     std::string saveID, int index) override;
    std::string Save(ICharacterData& characterData, std::string saveID, int index) override;
    Task<std::shared_ptr<ICharacterData>> LoadAsync(std::string saveID) override;
    std::shared_ptr<ICharacterData> Load(const std::string& saveID) override;
    bool Load(Character* character, const std::string& saveID) override;
    bool CopySavedCharacter(std::string saveID, std::string toSaveID, int index) override;
    bool DeleteSavedCharacter(std::string saveID) override;
    bool DeleteSavedCharacters() override;
    std::string SaveImage(Texture& texture, ImageFormat imageFormat) override;

    // Lists every package that the index lacks, last.
    void DiscoverSaveFiles();

    // Ends in a frame that no other step of a store has taken, and takes it.
    static Task<> WaitUntilFreeFrame();

    // A new id in place of a blank one.
    static std::string FixID(std::string saveID);
    // Those that take an id throw SaveError for one that is not a plain file name.
    static std::string GetCompressedPath(const std::string& saveID);
    static std::string GetFilePath(const std::string& saveDir, std::string_view fileName);
    static std::string GetMetaDataPath();
    [[nodiscard]] std::string GetSaveRoot() const { return _fileManager.GetAbsolutePath(SAVE_ROOT); }
    static std::string_view GetImageFormatFileEnd(ImageFormat imageFormat);

private:
    void RebuildMetaData();
    void RemoveLeftovers() const;
    void WritePackage(const SerializedSaveCharacter& record, Texture* makeUp, Texture* stubble,
                      const std::string& saveID) const;
    [[nodiscard]] std::shared_ptr<ICharacterData> ReadPackage(const std::string& saveID) const;
    // The index in memory changes only once the file has. An index that the file holds already is not written again.
    void AddAndSaveMetaData(const std::string& saveID, int backgroundID, int index);
    void AddAndSaveMetaData(const std::string& saveID, const Character& character, int index);
    void AddAndSaveMetaData(const std::string& saveID, ICharacterData& characterData, int index);
    // The package is gone by now, so the entry goes even if the file cannot be written.
    void RemoveAndSaveMetaData(const std::string& saveID);
    void StoreMetaData(const SaveSystemMetaData& metaData);

    SaveSystemFileManager _fileManager;
    SaveSystemMetaData _metaData;
    bool _metaDataStored = false;           // the file holds just what _metaData does
    static inline int _lastUsedFrame = -1;  // of the process, whichever store took it
};
