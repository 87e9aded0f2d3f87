#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file that cannot be read or written, or a package that cannot be trusted.
struct SaveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A folder's files as one gzip stream; see docs/saves.md. Safe from any thread. Failures are thrown.
namespace SaveCompression {

// No package unpacks to more. The largest character is a tenth of this.
inline constexpr size_t kMaxUnpackedSize = 64 << 20;

// A file for a package, by its path below the folder. One that is compressed already, such as a PNG, is stored as
// it is.
struct FileToPack {
    std::filesystem::path path;
    std::string_view bytes;
    bool packedAlready = false;
};

// Both replace the package at once or not at all.
void WritePackage(std::span<const FileToPack> files, const std::filesystem::path& sOutFile);
void CompressDirectory(const std::filesystem::path& sInDir, const std::filesystem::path& sOutFile);
void DecompressToDirectory(const std::filesystem::path& sCompressedFile, const std::filesystem::path& sDir);
// The same files by their paths below the folder, with nothing written. A name that comes twice keeps its last file.
std::map<std::filesystem::path, std::string> DecompressToMemory(const std::filesystem::path& sCompressedFile);

// Appends the record of the file at `sRelativePath` below the folder to the uncompressed bytes of a package.
void CompressFile(const std::filesystem::path& sDir, const std::filesystem::path& sRelativePath,
                  std::string& zipStream);
// Takes one record off the front of the uncompressed bytes and writes its file. False when no more begins.
bool DecompressFile(const std::filesystem::path& sDir, std::string_view& zipStream);

}  // namespace SaveCompression
