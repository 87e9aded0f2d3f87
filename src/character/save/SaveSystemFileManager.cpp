/*
 * Reads and writes the store's files by paths relative to the data folder, and turns textures into
 * bytes and back. The loaders build on LoadBytes, which tells a missing file, an empty result,
 * from an unreadable one, an exception; the savers turn error codes into exceptions. Decoding a
 * texture has two steps, so that the picture can be decoded on a worker and the texture made on
 * the main thread.
 */
#include "character/save/SaveSystemFileManager.h"

#include <fnmatch.h>

#include "character/save/SaveCompression.h"
#include "engine/base/Files.h"
#include "engine/gfx/Texture.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void ThrowIfWriteFailed(std::error_code error, const std::string& path) {
    if (error) throw std::system_error(error, "Could not write " + path);
}

}  // namespace

// Made absolute once, so that a later change of the working directory does not move the store.
SaveSystemFileManager::SaveSystemFileManager() : _persistentDataPath(fs::absolute(Folders::Current().data)) {}

std::string SaveSystemFileManager::GetAbsolutePath(const std::string& relativePath) const {
    return _persistentDataPath + "/" + relativePath;
}

void SaveSystemFileManager::CreateDirectoryIfNotExisting(const std::string& relativeDirectoryPath) const {
    fs::create_directories(GetAbsolutePath(relativeDirectoryPath));
}

void SaveSystemFileManager::SaveBytes(const std::string& relativePath, std::string_view bytes) const {
    // Written directly, unlike the index in SaveSerializable, which is replaced as a whole.
    ThrowIfWriteFailed(Files::Write(GetAbsolutePath(relativePath), bytes), relativePath);
}

std::optional<std::string> SaveSystemFileManager::LoadBytes(const std::string& relativePath) const {
    const fs::path path = GetAbsolutePath(relativePath);
    // Callers rely on this difference: no file means a fresh start, while one that cannot be read
    // must not pass for missing.
    if (!fs::exists(path)) return {};
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw SaveError("Could not read " + relativePath);
    return bytes;
}

std::optional<std::string> SaveSystemFileManager::LoadString(const std::string& relativePath) const {
    std::optional<std::string> text = LoadBytes(relativePath);
    // Removed so that the JSON parser starts at the text itself.
    if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
}

void SaveSystemFileManager::SaveSerializable(const std::string& relativePath, const Json& data) const {
    ThrowIfWriteFailed(Files::WriteAtomically(GetAbsolutePath(relativePath), data.Dump()), relativePath);
}

std::optional<Json> SaveSystemFileManager::LoadSerializable(const std::string& relativePath) const {
    const std::optional<std::string> text = LoadString(relativePath);
    if (!text) return std::nullopt;
    return Json::Parse(*text, relativePath);
}

std::string SaveSystemFileManager::GetTextureBytes(Texture& texture, ImageFormat imageFormat) {
    // May wait for the GPU, so call it on the main thread.
    const Image& pixels = texture.Pixels();
    return imageFormat == ImageFormat::JPEG ? pixels.EncodeJpeg() : pixels.EncodePng();
}

std::shared_ptr<Texture> SaveSystemFileManager::DecodeTexture(std::string_view bytes, std::string name) {
    // The name is lent to DecodeImage for its error message, and moved away only after that.
    Image image = DecodeImage(bytes, name);
    return MakeTexture(std::move(image), std::move(name));
}

// Creates no texture, which is why a worker may run it.
Image SaveSystemFileManager::DecodeImage(std::string_view bytes, const std::string& name) {
    std::optional<Image> image = Image::Decode(bytes);
    if (!image) throw SaveError("Could not decode " + name);
    return std::move(*image);
}

std::shared_ptr<Texture> SaveSystemFileManager::MakeTexture(Image image, std::string name) {
    auto texture = std::make_shared<Texture>(std::move(image));
    texture->name = std::move(name);
    return texture;
}

void SaveSystemFileManager::SaveTexture(const std::string& relativePath, Texture& texture,
                                        ImageFormat imageFormat) const {
    SaveBytes(relativePath, GetTextureBytes(texture, imageFormat));
}

std::shared_ptr<Texture> SaveSystemFileManager::LoadTexture(const std::string& relativePath) const {
    const std::optional<std::string> bytes = LoadBytes(relativePath);
    // Null when there is no file; a file that is no picture throws.
    return bytes ? DecodeTexture(*bytes, "Load texture for " + relativePath) : nullptr;
}

bool SaveSystemFileManager::DeleteFile(const std::string& relativePath) const {
    // False when there was nothing to delete. Other failures throw.
    return fs::remove(GetAbsolutePath(relativePath));
}

std::vector<std::string> SaveSystemFileManager::FindFilesInPath(const std::string& relativePath,
                                                                const std::string& searchPattern) const {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(GetAbsolutePath(relativePath))) {
        std::string name = entry.path().filename();
        // Looks at names in this one folder, without descending, and skips folders even if their
        // names match.
        if (entry.is_regular_file() && fnmatch(searchPattern.c_str(), name.c_str(), 0) == 0) {
            found.emplace_back(entry.last_write_time(), std::move(name));
        }
    }
    // Pairs compare by time first and by name on a tie: `b` from 10:00 comes before `a` from
    // 11:00.
    std::ranges::sort(found);

    std::vector<std::string> names;
    for (auto& [written, name] : found) {
        names.push_back(std::move(name));
    }
    return names;
}
