// Any bytes, as a package and as the records inside one, either unpack below the folder or are refused, and reading
// them into memory, as the book does, gives the same files as unpacking them.

#include "character/save/SaveCompression.h"
#include "engine/base/Codec.h"
#include "engine/base/Files.h"

namespace fs = std::filesystem;

namespace {

struct Sandbox {
    ~Sandbox() { fs::remove_all(root); }

    const fs::path root = fs::temp_directory_path() / ("snipvale-fuzz-" + Codec::NewGuid());
    const fs::path package = root / "package";
    const fs::path folder = root / "folder";
};

std::optional<std::map<fs::path, std::string>> ReadIntoMemory(const Sandbox& sandbox) {
    try {
        return SaveCompression::DecompressToMemory(sandbox.package);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Only what was unpacked, since a folder can refuse a name that memory takes, such as a file below another.
void ExpectUnpackedInMemory(const Sandbox& sandbox, const std::optional<std::map<fs::path, std::string>>& files) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox.folder)) {
        if (!entry.is_regular_file()) continue;
        if (!files) std::abort();
        const auto found = files->find(entry.path().lexically_relative(sandbox.folder));
        if (found == files->end() || Files::Read(entry.path()) != found->second) std::abort();
    }
}

void Unpack(const Sandbox& sandbox, std::string_view bytes) {
    if (Files::Write(sandbox.package, bytes)) std::abort();
    const auto files = ReadIntoMemory(sandbox);
    try {
        SaveCompression::DecompressToDirectory(sandbox.package, sandbox.folder);
        ExpectUnpackedInMemory(sandbox, files);
    } catch (const std::runtime_error&) {
    }
    fs::remove(sandbox.package);
    fs::remove_all(sandbox.folder);
    if (!fs::is_empty(sandbox.root)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Sandbox sandbox;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // No mutation gets past the checksum, so whatever is not gzip already is packed here.
    Unpack(sandbox, bytes.starts_with("\x1f\x8b") ? std::string(bytes) : Codec::Gzip(bytes));
    return 0;
}
