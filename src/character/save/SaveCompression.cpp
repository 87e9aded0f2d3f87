/*
 * Packs files into one gzip stream of records and unpacks them again. A record is a four-byte name
 * length, the name in UTF-16, a four-byte size and the file's bytes, all numbers little-endian.
 * Writers build heads with RecordHead and replace the target in one step. Readers unzip the whole
 * package into a string, then let TakeRecord move a view along it until RecordBegins says no.
 * Names from a package pass through PathInsideFolder before any of them is used as a path.
 * Failures leave as exceptions.
 */
#include "character/save/SaveCompression.h"

#include "engine/base/Codec.h"
#include "engine/base/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLengthBytes = 4;
constexpr size_t kCodeUnitBytes = 2;

// A code from 0x10000 up is split over two units: the high one carries the upper ten bits, the low
// one the lower ten, so each half has 0x400 values.
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedCode = 0x10000;

// Bits beyond `width` bytes are dropped. Lengths fit their four bytes because both packers refuse
// more than kMaxUnpackedSize in all.
void AppendLittleEndian(std::string& bytes, size_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) {
        bytes.push_back(char(value >> 8 * i));
    }
}

// The result is a view into the same buffer, so it is valid no longer than the string behind it.
// `bytes` is left as it was when this throws.
std::string_view Take(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw SaveError("The package ends inside a record");
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

// A negative length reads as one far beyond any package, and so fails with the rest.
uint32_t TakeLittleEndian(std::string_view& bytes, size_t width) {
    const std::string_view digits = Take(bytes, width);
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i) {
        // The byte goes through uint8_t first: a negative char would otherwise set all the higher
        // bits too.
        value |= uint32_t(uint8_t(digits[i])) << 8 * i;
    }
    return value;
}

std::string ToUtf16(std::string_view text) {
    std::string bytes;
    for (char32_t code : Codec::DecodeUtf8(text)) {
        if (code >= kFirstPairedCode) {
            // U+1F600 gives 0xD800 + 0xF600 / 0x400 = 0xD83D, then 0xDC00 + 0x1F600 % 0x400 =
            // 0xDE00. The remainder needs no subtraction, since 0x10000 is a multiple of 0x400.
            AppendLittleEndian(bytes, kHighSurrogate + (code - kFirstPairedCode) / kSurrogateCount, kCodeUnitBytes);
            code = kLowSurrogate + code % kSurrogateCount;
        }
        AppendLittleEndian(bytes, code, kCodeUnitBytes);
    }
    return bytes;
}

std::string FromUtf16(std::string_view bytes) {
    std::u32string codes;
    while (!bytes.empty()) {
        char32_t code = TakeLittleEndian(bytes, kCodeUnitBytes);
        if (code >= kHighSurrogate && code < kLowSurrogate + kSurrogateCount) {
            // Unsigned on purpose: a unit below 0xDC00 wraps to a huge number, so the one
            // comparison below rejects values on either side of the low range.
            const char32_t low = TakeLittleEndian(bytes, kCodeUnitBytes) - kLowSurrogate;
            if (code >= kLowSurrogate || low >= kSurrogateCount) throw SaveError("A packed name is not UTF-16");
            code = kFirstPairedCode + (code - kHighSurrogate) * kSurrogateCount + low;
        }
        codes.push_back(code);
    }
    return Codec::EncodeUtf8(codes);
}

// A packed name as a path that stays below the folder. Either separator counts, whichever platform wrote it.
fs::path PathInsideFolder(std::string name) {
    std::ranges::replace(name, '\\', '/');
    const fs::path path = fs::path(name).lexically_normal();
    // Judged after normalizing, so `a/../b` passes as `b`, while `../b`, `a/..`, `a/` and an empty
    // name are refused. The filename test comes before begin() is read, which an empty path could
    // not survive.
    const bool isFileBelow = path.is_relative() && path.has_filename() && path != "." && *path.begin() != "..";
    if (!isFileBelow || name.find('\0') != std::string::npos) {
        throw SaveError("A packed name is not that of a file inside the folder");
    }
    return path;
}

std::string ReadWhole(const fs::path& path) {
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) throw SaveError("Could not read " + path.string());
    // Moved by hand, as returning `*bytes` would copy the whole file.
    return std::move(*bytes);
}

std::string Unzip(const fs::path& sCompressedFile) {
    // The limit goes to the decoder, so that a small package cannot ask for unbounded memory.
    std::optional<std::string> records = Codec::Gunzip(ReadWhole(sCompressedFile), SaveCompression::kMaxUnpackedSize);
    if (!records) throw SaveError(sCompressedFile.string() + " is damaged");
    return std::move(*records);
}

struct PackedFile {
    fs::path path;
    // Points into the unpacked records, which must outlive it.
    std::string_view bytes;
};

// Fewer bytes than a name length cannot begin a record: what a writer left after its last one is let be.
bool RecordBegins(std::string_view zipStream) {
    return zipStream.size() >= kLengthBytes;
}

// Takes one record off the front of the uncompressed bytes.
PackedFile TakeRecord(std::string_view& zipStream) {
    const size_t nameLength = TakeLittleEndian(zipStream, kLengthBytes);
    fs::path path = PathInsideFolder(FromUtf16(Take(zipStream, nameLength * kCodeUnitBytes)));
    const size_t size = TakeLittleEndian(zipStream, kLengthBytes);
    return {std::move(path), Take(zipStream, size)};
}

// The length of the name in code units, the name, and the size of the file that follows.
std::string RecordHead(const fs::path& path, size_t size) {
    const std::string name = ToUtf16(path.string());
    std::string head;
    // Counted in code units, not bytes: `makeup.png` stores 10, followed by 20 bytes of name,
    // which makes a head of 28 bytes.
    AppendLittleEndian(head, name.size() / kCodeUnitBytes, kLengthBytes);
    head += name;
    AppendLittleEndian(head, size, kLengthBytes);
    return head;
}

void WriteAtomically(const fs::path& sOutFile, std::string_view package) {
    if (const std::error_code error = Files::WriteAtomically(sOutFile, package)) {
        throw std::system_error(error, "Could not write " + sOutFile.string());
    }
}

}  // namespace

void SaveCompression::WritePackage(std::span<const FileToPack> files, const fs::path& sOutFile) {
    // Each record's head is packed with what comes before it, so that a stored file is one piece.
    std::vector<std::string> heads(files.size());
    std::vector<Codec::GzipPiece> pieces;
    size_t size = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        heads[i] = RecordHead(files[i].path, files[i].bytes.size());
        size += heads[i].size() + files[i].bytes.size();
        // Checked before anything is written, so a refused package leaves the old one in place.
        if (size > kMaxUnpackedSize) throw SaveError(files[i].path.string() + " is too large to pack");
        pieces.push_back({heads[i]});
        pieces.push_back({files[i].bytes, files[i].packedAlready});
    }
    WriteAtomically(sOutFile, Codec::Gzip(pieces));
}

void SaveCompression::CompressDirectory(const fs::path& sInDir, const fs::path& sOutFile) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sInDir)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(sInDir));
    }
    // A directory is listed in no set order. Sorting gives the same files the same order of
    // records each time.
    std::ranges::sort(paths);

    std::string records;
    for (const fs::path& path : paths) {
        CompressFile(sInDir, path, records);
    }
    WriteAtomically(sOutFile, Codec::Gzip(records));
}

void SaveCompression::CompressFile(const fs::path& sDir, const fs::path& sRelativePath, std::string& zipStream) {
    const std::string bytes = ReadWhole(sDir / sRelativePath);
    const std::string head = RecordHead(sRelativePath, bytes.size());
    // Tested before the append: when it throws, `zipStream` is unchanged. A total of exactly the
    // limit still fits.
    if (zipStream.size() + head.size() + bytes.size() > kMaxUnpackedSize) {
        throw SaveError(sRelativePath.string() + " is too large to pack");
    }
    zipStream += head;
    zipStream += bytes;
}

void SaveCompression::DecompressToDirectory(const fs::path& sCompressedFile, const fs::path& sDir) {
    // Held in a local for the whole loop, because `rest` only points into it. Files already
    // written stay if a later record throws.
    const std::string records = Unzip(sCompressedFile);
    std::string_view rest = records;
    while (DecompressFile(sDir, rest)) {
    }
}

std::map<fs::path, std::string> SaveCompression::DecompressToMemory(const fs::path& sCompressedFile) {
    const std::string records = Unzip(sCompressedFile);
    std::map<fs::path, std::string> files;
    for (std::string_view rest = records; RecordBegins(rest);) {
        const PackedFile file = TakeRecord(rest);
        // Copies the bytes out of `records`, which ends with this call.
        files[file.path] = file.bytes;
    }
    return files;
}

bool SaveCompression::DecompressFile(const fs::path& sDir, std::string_view& zipStream) {
    if (!RecordBegins(zipStream)) return false;

    const PackedFile file = TakeRecord(zipStream);
    const fs::path target = sDir / file.path;
    if (const std::error_code error = Files::Write(target, file.bytes)) {
        throw std::system_error(error, "Could not write " + target.string());
    }
    return true;
}
