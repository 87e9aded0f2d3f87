/*
 * Keeps saved characters as one package each under the save folder, with an index that lists them.
 * A save encodes the record and two face layers, writes the package and then the index; a load
 * unpacks in memory, decodes the record and makes the textures, either at once or spread over
 * frames with a worker. _metaData mirrors the index, and _metaDataStored tells whether the file
 * agrees with it. Saving, loading and deleting report failure by their results, with the
 * exceptions logged here. Textures are read and made on the main thread, so the store's methods
 * belong there.
 */
#include "character/save/SaveSystem.h"

#include <future>

#include "character/Character.h"
#include "character/record/RecordJson.h"
#include "character/record/SerializedCharacterParts.h"
#include "character/save/SaveCompression.h"
#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/task/Wait.h"

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

constexpr std::string_view kPackageExtension = ".sv7";
// RemoveLeftovers sweeps the save folder by these two endings.
constexpr std::string_view kUnpackedExtension = ".unpacked";
constexpr std::string_view kUnfinishedExtension = ".part";
constexpr const char* kImageFolder = "images";
// Text, despite its name.
constexpr std::string_view kCharacterFile = "characterdata.png";
constexpr std::string_view kMakeUpFile = "makeup.png";
constexpr std::string_view kStubbleFile = "stubble.png";
// Anything younger may belong to a second copy of the game that is running.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

bool IsBlank(std::string_view text) {
    // An empty text has no such character either, and so counts as blank.
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// Ids come from the index file, and so from outside.
std::string PathForID(const std::string& saveID) {
    // The `sv` literal keeps the zero character in the set; as a plain C string the set would end
    // before it.
    if (saveID == "." || saveID == ".." || saveID.find_first_of("/\\\0"sv) != std::string::npos) {
        throw SaveError("The save id is not a plain name");
    }
    // Still relative: the file manager puts the data folder in front.
    return std::string(SaveSystem::SAVE_ROOT) + "/" + saveID;
}

// The three files of a package, not yet decoded.
struct PackageFiles {
    // Empty when the package has no file of that name, which is not the same as a file of no
    // bytes.
    std::optional<std::string> character, makeUp, stubble;
};

// Runs on the worker too. Nothing is written: files made only to be read back and deleted kept a turning page waiting
// on the disk.
PackageFiles Unpack(const SaveSystemFileManager& files, const std::string& saveID) {
    std::map<fs::path, std::string> packed =
        SaveCompression::DecompressToMemory(files.GetAbsolutePath(SaveSystem::GetCompressedPath(saveID)));
    // Moves the bytes out of the map, so each name may be asked for once. Other files in the
    // package are ignored.
    const auto take = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = packed.find(name);
        if (found == packed.end()) return std::nullopt;
        return std::move(found->second);
    };
    return {take(kCharacterFile), take(kMakeUpFile), take(kStubbleFile)};
}

// Logs what is missing.
bool IsComplete(const PackageFiles& package) {
    if (package.character && package.makeUp && package.stubble) return true;
    const auto text = [](const std::optional<std::string>& file) { return file ? "True" : "False"; };
    Log::Error("characterOk: {} makeUpOk: {} stubbleOk: {}", text(package.character), text(package.makeUp),
               text(package.stubble));
    return false;
}

std::shared_ptr<SerializedSaveCharacter> DecodeRecord(std::string_view text, const std::string& saveID) {
    auto record = std::make_shared<SerializedSaveCharacter>();
    record->parts = RecordJson::Read(text);
    // Set on every load from the id the package is filed under, so a copy goes by its own id and
    // not by that of its source.
    record->SetName(saveID);
    return record;
}

// Only the picture is decoded on the worker: a texture is made here, on the main thread, as textures must be.
Task<std::shared_ptr<Texture>> DecodeOnWorker(std::string bytes, std::string name) {
    const auto decoding = RunOnWorker([bytes = std::move(bytes), name] {
        return std::make_unique<Image>(SaveSystemFileManager::DecodeImage(bytes, name));
    });
    const std::unique_ptr<Image> image = co_await decoding;
    co_return SaveSystemFileManager::MakeTexture(std::move(*image), std::move(name));
}

}  // namespace

SaveSystem::SaveSystem() {
    try {
        // Comes first, as the index and the packages are looked for in this folder.
        _fileManager.CreateDirectoryIfNotExisting(SAVE_ROOT);
        RemoveLeftovers();
        // No file at all gives an empty optional and a fresh index. A file that cannot be read or
        // parsed throws, which leads to the rebuild below.
        if (const std::optional<Json> index = _fileManager.LoadSerializable(GetMetaDataPath())) {
            _metaData = SaveSystemMetaData::FromJson(*index);
            _metaDataStored = true;
        } else {
            Log::Info("Could not load metadatafile, creating new.");
        }
    } catch (const std::exception& error) {
        Log::Warning("Rebuilding the index of saved characters: {}", error.what());
        RebuildMetaData();
    }
}

void SaveSystem::RebuildMetaData() {
    try {
        std::error_code ignored;
        // With an error code, a failed look counts as no package instead of ending the rebuild.
        if (fs::exists(_fileManager.GetAbsolutePath(GetCompressedPath(TEMP_ID)), ignored)) {
            _metaData.AddToMetadata(TEMP_ID, 0, 0);
        }
        // Runs second: the entry added above is then found by Exists and not added again.
        DiscoverSaveFiles();
    } catch (const std::exception& error) {
        // Swallowed so that the constructor still finishes, with the entries found so far in
        // memory.
        Log::Error("Could not store the rebuilt index: {}", error.what());
    }
}

// What a killed save or load could not clear away.
void SaveSystem::RemoveLeftovers() const {
    const fs::file_time_type cutoff = fs::file_time_type::clock::now() - kLeftoverAge;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(GetSaveRoot(), ignored)) {
        const fs::path extension = entry.path().extension();
        const bool isLeftover = extension == kUnpackedExtension || extension == kUnfinishedExtension;
        // At 12:30 the cutoff is 12:20, so an entry last written at 12:15 goes and one from 12:25
        // stays. remove_all is used because a leftover may be a folder with files in it.
        if (isLeftover && entry.last_write_time(ignored) < cutoff) fs::remove_all(entry.path(), ignored);
    }
}

void SaveSystem::DiscoverSaveFiles() {
    // The names come oldest first, so packages that the index lacks are added in the order they
    // were written.
    for (const std::string& file : _fileManager.FindFilesInPath(SAVE_ROOT, fmt::format("*{}", kPackageExtension))) {
        // `anna.sv7` becomes `anna`. A file called just `.sv7` leaves an empty id, which the next
        // line skips.
        const std::string saveID = file.substr(0, file.size() - kPackageExtension.size());
        if (!IsBlank(saveID) && !Exists(saveID)) _metaData.AddToMetadata(saveID, 0, -1);
    }
    StoreMetaData(_metaData);
}

bool SaveSystem::CanSave() const {
    // With 100 entries there is room for one more, with 101 there is none. Neither Save asks this,
    // so callers have to.
    return std::ssize(_metaData.saveFileMetaDatas) < SAVE_FILE_LIMIT;
}

std::vector<std::string> SaveSystem::GetSaveIDs() const {
    std::vector<std::string> ids;
    for (const SaveFileMetaData& entry : _metaData.saveFileMetaDatas) {
        ids.push_back(entry.saveID);
    }
    return ids;
}

std::string SaveSystem::Save(Character& character, RenderTexture* makeupRenderTexture,
                             RenderTexture* stubbleRenderTexture, std::string saveID, int index) {
    try {
        // Fixed once and then used throughout: for a blank id a second call would give another new
        // one.
        saveID = FixID(std::move(saveID));
        // The package is written before the index. If it fails, the index still describes what was
        // there before.
        WritePackage(SerializedSaveCharacter(character), makeupRenderTexture, stubbleRenderTexture, saveID);
        AddAndSaveMetaData(saveID, character, index);
        // The index may have declined the entry without throwing, and an empty string tells the
        // caller so.
        return Exists(saveID) ? saveID : std::string();
    } catch (const std::exception& error) {
        Log::Error("Error while saving: {} - in SaveSystem::Save", error.what());
        return {};
    }
}

std::string SaveSystem::Save(ICharacterData& characterData, std::string saveID, int index) {
    try {
        saveID = FixID(std::move(saveID));
        const SerializedSaveCharacter record(characterData);
        // The textures belong to the record, which lives until both writes are over.
        WritePackage(record, record.makeUpTexture.get(), record.stubbleTexture.get(), saveID);
        AddAndSaveMetaData(saveID, characterData, index);
        return saveID;
    } catch (const std::exception& error) {
        Log::Error("Error while saving chracter: {} - in SaveSystem::Save", error.what());
        return {};
    }
}

void SaveSystem::WritePackage(const SerializedSaveCharacter& record, Texture* makeUp, Texture* stubble,
                              const std::string& saveID) const {
    // A load refuses a package that lacks either layer, so none is written without both.
    if (!makeUp || !stubble) throw SaveError("The character lacks a face layer");

    // Reading a layer back waits for the GPU, and only this thread may. Both are read before either is encoded, so
    // that the encoders see pixels that no later read replaces.
    const Image& makeUpPixels = makeUp->Pixels();
    const Image& stubblePixels = stubble->Pixels();
    // The two PNGs are encoded side by side while this thread writes the record's text. If that
    // throws, the futures' destructors wait for the encoders, which hold references to the pixels.
    // get() passes on what an encoder threw.
    auto makeUpPng = std::async(std::launch::async, [&makeUpPixels] { return makeUpPixels.EncodePng(); });
    auto stubblePng = std::async(std::launch::async, [&stubblePixels] { return stubblePixels.EncodePng(); });
    const std::string text = RecordJson::Write(record.parts);
    const std::string makeUpBytes = makeUpPng.get();
    const std::string stubbleBytes = stubblePng.get();

    // FileToPack holds only a view of the bytes, so the text and both PNGs are named locals that
    // outlive the call. The layers are marked as compressed already.
    const SaveCompression::FileToPack files[] = {
        {kCharacterFile, text}, {kMakeUpFile, makeUpBytes, true}, {kStubbleFile, stubbleBytes, true}};
    SaveCompression::WritePackage(files, _fileManager.GetAbsolutePath(GetCompressedPath(saveID)));
}

void SaveSystem::AddAndSaveMetaData(const std::string& saveID, int backgroundID, int index) {
    // All changes are made to a copy, which replaces _metaData on the last line, once the file
    // holds it.
    SaveSystemMetaData changed = _metaData;
    changed.AddToMetadata(saveID, backgroundID, index);
    if (!changed.ExistsMetadata(saveID)) {
        return Log::Info("Something weird have happened when adding the saveID to the metadata list.");
    }
    // Saving a listed character again often changes nothing here. Equality alone is not enough:
    // after a failed write the file may differ from memory.
    if (_metaDataStored && changed == _metaData) return;
    // The handler asks the old index. An id that it lists keeps its package, which has just been
    // replaced; one that is new loses it, and the caller still gets the exception.
    try {
        StoreMetaData(changed);
    } catch (const std::exception&) {
        // A package that is not listed could never be deleted, and the disk may be full already.
        if (!Exists(saveID)) _fileManager.DeleteFile(GetCompressedPath(saveID));
        throw;
    }
    _metaData = std::move(changed);
}

void SaveSystem::AddAndSaveMetaData(const std::string& saveID, const Character& character, int index) {
    AddAndSaveMetaData(saveID, character.photoBackground, index);
}

void SaveSystem::AddAndSaveMetaData(const std::string& saveID, ICharacterData& characterData, int index) {
    const auto background = characterData.photoBackground();
    // Without a background the entry gets 0.
    AddAndSaveMetaData(saveID, background ? background->photoBackground : 0, index);
}

void SaveSystem::RemoveAndSaveMetaData(const std::string& saveID) {
    _metaData.Remove(saveID);
    StoreMetaData(_metaData);
}

void SaveSystem::StoreMetaData(const SaveSystemMetaData& metaData) {
    // Cleared before the write, so a throw leaves it false and the next save writes the index even
    // if no entry changed.
    _metaDataStored = false;
    _fileManager.SaveSerializable(GetMetaDataPath(), metaData.ToJson());
    _metaDataStored = true;
}

// Null for a blank or unlisted id, an incomplete package or any exception. It makes textures, so
// it must run on the main thread, and it blocks until they are done.
std::shared_ptr<ICharacterData> SaveSystem::Load(const std::string& saveID) {
    if (IsBlank(saveID) || !Exists(saveID)) return nullptr;
    try {
        // An incomplete package gives null without throwing and falls through to the message at
        // the end.
        if (auto record = ReadPackage(saveID)) {
            Log::Info("Loading done for: {}", saveID);
            return record;
        }
    } catch (const std::exception& error) {
        Log::Error("Error while loading chracter: {} - in SaveSystem::Load", error.what());
    }
    Log::Error("Character Data with {} could not load.", saveID);
    return nullptr;
}

std::shared_ptr<ICharacterData> SaveSystem::ReadPackage(const std::string& saveID) const {
    const PackageFiles package = Unpack(_fileManager, saveID);
    if (!IsComplete(package)) return nullptr;

    const auto record = DecodeRecord(*package.character, saveID);
    record->makeUpTexture = SaveSystemFileManager::DecodeTexture(*package.makeUp, "makeup_" + saveID);
    record->stubbleTexture = SaveSystemFileManager::DecodeTexture(*package.stubble, "stubble_" + saveID);
    return record;
}

Task<std::shared_ptr<ICharacterData>> SaveSystem::LoadAsync(std::string saveID) {
    if (IsBlank(saveID) || !Exists(saveID)) co_return nullptr;
    try {
        // The worker gets its own copies of the file manager and the id, so it does not touch the
        // store. What follows uses no member of the store except the static frame counter.
        const auto unpacking = RunOnWorker([files = _fileManager, saveID] { return Unpack(files, saveID); });
        const PackageFiles package = co_await unpacking;

        // The decodes too run on the worker, one a free frame: on the main thread, even the record's alone kept a
        // turning page's slowest frame far over its budget.
        co_await WaitUntilFreeFrame();
        if (!IsComplete(package)) co_return nullptr;
        // The text is copied, as `package` is const and the layers are still to be taken from it.
        const auto decoding = RunOnWorker([text = *package.character, saveID] { return DecodeRecord(text, saveID); });
        const auto record = co_await decoding;

        co_await WaitUntilFreeFrame();
        record->makeUpTexture = co_await DecodeOnWorker(*package.makeUp, "makeup_" + saveID);

        co_await WaitUntilFreeFrame();
        record->stubbleTexture = co_await DecodeOnWorker(*package.stubble, "stubble_" + saveID);
        co_return record;
    } catch (const std::exception& error) {
        Log::Error("Error while loading chracter: {} - in SaveSystem::LoadAsync", error.what());
    }
    co_return nullptr;
}

Task<> SaveSystem::WaitUntilFreeFrame() {
    // If frame 120 is taken, two waiting loads both wake in 121. The first takes it; the second
    // finds 121 >= 121 and waits for 122. The test must therefore be repeated after every wait.
    // The counter has no lock, so this belongs on the main thread.
    while (_lastUsedFrame >= Time::Frame()) {
        co_await Wait::NextFrame();
    }
    _lastUsedFrame = Time::Frame();
}

bool SaveSystem::Load(Character* character, const std::string& saveID) {
    std::shared_ptr<ICharacterData> record = Load(saveID);
    if (!character || !record) return false;
    character->LoadCharacter(std::move(record));
    return true;
}

bool SaveSystem::CopySavedCharacter(std::string saveID, std::string toSaveID, int index) {
    const std::shared_ptr<ICharacterData> record = Load(saveID);
    // Decodes the source fully and packs it anew. A blank target id gets a new one, and the result
    // tells only that the copy was saved.
    return record && !Save(*record, std::move(toSaveID), index).empty();
}

// The package goes first: on a full disk that makes the room in which the index is written.
bool SaveSystem::DeleteSavedCharacter(std::string saveID) {
    try {
        // An id that is not a plain name throws here, before the index changes. A package that is
        // already gone does not, so its entry can still be removed.
        _fileManager.DeleteFile(GetCompressedPath(saveID));
        RemoveAndSaveMetaData(saveID);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} - in SaveSystem::DeleteSavedCharacter", error.what());
        return false;
    }
}

bool SaveSystem::DeleteSavedCharacters() {
    // A list of its own, since each deletion changes the index. One that fails does not stop the
    // rest, but makes the result false.
    const std::vector<std::string> ids = GetSaveIDs();
    bool deletedAll = true;
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        if (!DeleteSavedCharacter(*id)) deletedAll = false;
    }
    return deletedAll;
}

std::string SaveSystem::SaveImage(Texture& texture, ImageFormat imageFormat) {
    const std::string path =
        fmt::format("{}/{}.{}", kImageFolder, Codec::NewGuid(), GetImageFormatFileEnd(imageFormat));
    _fileManager.CreateDirectoryIfNotExisting(kImageFolder);
    // Failures here reach the caller as exceptions, unlike those of the Save methods.
    _fileManager.SaveTexture(path, texture, imageFormat);
    return _fileManager.GetAbsolutePath(path);
}

std::string SaveSystem::FixID(std::string saveID) {
    // A text of spaces is replaced too. Anything else comes back as it is, without a check that it
    // can name a file.
    return IsBlank(saveID) ? Codec::NewGuid() : saveID;
}

std::string SaveSystem::GetCompressedPath(const std::string& saveID) {
    // The id `anna` gives `save/anna.sv7`.
    return fmt::format("{}{}", PathForID(saveID), kPackageExtension);
}

std::string SaveSystem::GetFilePath(const std::string& saveDir, std::string_view fileName) {
    return fmt::format("{}/{}", saveDir, fileName);
}

std::string SaveSystem::GetMetaDataPath() {
    return GetFilePath(SAVE_ROOT, "metadata.json");
}

std::string_view SaveSystem::GetImageFormatFileEnd(ImageFormat imageFormat) {
    // Every format but JPEG is called png, in step with GetTextureBytes, which encodes them so.
    return imageFormat == ImageFormat::JPEG ? "jpeg" : "png";
}
