#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/task/Task.h"

class Character;
class ICharacterData;
struct SaveSystemMetaData;

enum class ImageFormat { PNG = 0, JPEG = 1 };

// Keeps characters on the device. Main thread only. Failures are logged, and leave what was stored as it was.
//
// An `index` is a place in the book; one outside the list means last. A blank id to save under gets a new one.
class ISaveSystem {
public:
    static constexpr const char* TEMP_ID = "temp";  // the salon's automatic save

    virtual ~ISaveSystem() = default;

    [[nodiscard]] virtual const SaveSystemMetaData& GetMetaData() const = 0;
    // The automatic save counts as one.
    [[nodiscard]] virtual int GetMaxNumberOfSavedCharacters() const = 0;
    [[nodiscard]] virtual bool CanSave() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetSaveIDs() const = 0;
    [[nodiscard]] virtual bool Exists(const std::string& saveID) const = 0;

    // Both return the id used, or nothing on failure. The hair worker must be idle while a character is saved.
    virtual std::string Save(Character& character, RenderTexture* makeupRenderTexture,
                             RenderTexture* stubbleRenderTexture, std::string saveID, int index) = 0;
    virtual std::string Save(ICharacterData& characterData, std::string saveID, int index) = 0;

    // Null on failure, and for an id that is not listed.
    virtual Task<std::shared_ptr<ICharacterData>> LoadAsync(std::string saveID) = 0;
    virtual std::shared_ptr<ICharacterData> Load(const std::string& saveID) = 0;
    // Starts applying the record. After a failed load the character is left alone.
    virtual bool Load(Character* character, const std::string& saveID) = 0;

    virtual bool CopySavedCharacter(std::string saveID, std::string toSaveID, int index) = 0;
    virtual bool DeleteSavedCharacter(std::string saveID) = 0;
    // Tries them all; false if any stayed.
    virtual bool DeleteSavedCharacters() = 0;

    // Returns the new file's absolute path. Throws std::runtime_error when it cannot be written.
    virtual std::string SaveImage(Texture& texture, ImageFormat imageFormat) = 0;
};
