#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "character/save/ISaveSystem.h"
#include "engine/base/Json.h"

class Image;

// Files below the data folder, by relative path. What is missing reads as none; every other failure is thrown.
// A copy is safe on any thread, but for the texture operations.
class SaveSystemFileManager {
public:
    SaveSystemFileManager();

    [[nodiscard]] std::string GetAbsolutePath(const std::string& relativePath) const;
    void CreateDirectoryIfNotExisting(const std::string& relativeDirectoryPath) const;

    void SaveBytes(const std::string& relativePath, std::string_view bytes) const;
    [[nodiscard]] std::optional<std::string> LoadBytes(const std::string& relativePath) const;
    void SaveString(const std::string& relativePath, std::string_view data) const { SaveBytes(relativePath, data); }
    [[nodiscard]] std::optional<std::string> LoadString(const std::string& relativePath) const;
    // Unlike the plain forms, this replaces the file at once or not at all.
    void SaveSerializable(const std::string& relativePath, const Json& data) const;
    [[nodiscard]] std::optional<Json> LoadSerializable(const std::string& relativePath) const;

    // A render texture is read back.
    static std::string GetTextureBytes(Texture& texture, ImageFormat imageFormat);
    static std::shared_ptr<Texture> DecodeTexture(std::string_view bytes, std::string name);
    // The two halves of DecodeTexture. Only the first is safe on any thread.
    static Image DecodeImage(std::string_view bytes, const std::string& name);
    static std::shared_ptr<Texture> MakeTexture(Image image, std::string name);
    void SaveTexture(const std::string& relativePath, Texture& texture, ImageFormat imageFormat) const;
    [[nodiscard]] std::shared_ptr<Texture> LoadTexture(const std::string& relativePath) const;

    // False when it was not there.
    bool DeleteFile(const std::string& relativePath) const;
    // The names of the files directly in a folder that match a pattern such as "*.sv7", oldest first.
    [[nodiscard]] std::vector<std::string> FindFilesInPath(const std::string& relativePath,
                                                           const std::string& searchPattern) const;

private:
    std::string _persistentDataPath;
};
