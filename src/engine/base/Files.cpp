/*
 * Reads and writes whole files through POSIX descriptors and works out the user's folders from the
 * environment. Failed writes travel as error codes, taken from errno straight after the failing
 * call. Write fills the target in place, while WriteAtomically fills a temporary file and renames
 * it over the target. Folders::Current gives out one shared object that can be changed, whose
 * paths are empty until somebody sets them.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Codec.h"

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0) : _fd(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) close(_fd);
    }
    operator int() const { return _fd; }

private:
    int _fd;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(const Descriptor& file, std::string_view bytes) {
    if (file < 0) return LastError();
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        // The system may take only some of the bytes, so the rest goes round again, as does a
        // write that a signal interrupted.
        if (written > 0) bytes.remove_prefix(size_t(written));
    }
    return {};
}

std::error_code WriteAndFlush(const fs::path& path, std::string_view bytes, mode_t mode) {
    // O_EXCL makes this fail rather than write into something that already has the name.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (const std::error_code error = WriteAll(file, bytes)) return error;
    return fsync(file) == 0 ? std::error_code() : LastError();
}

fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value gives the fallback.
    return value && value[0] == '/' ? fs::path(value) : fallback;
}

// The desktop records the user's own, translated name for it.
fs::path PicturesFolder(const fs::path& home) {
    const std::string list =
        Files::Read(FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs").value_or("");
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    const size_t key = list.find(kKey);
    if (key == list.npos) return FolderFromEnvironment("XDG_PICTURES_DIR", home / "Pictures");
    const size_t start = key + kKey.size();
    const std::string value = list.substr(start, list.find('"', start) - start);
    // "$HOME/Bilder" becomes Bilder under `home`. A value such as "/data/Bilder" stays as it is,
    // since joining an absolute path replaces what stands before it.
    return home / (value.starts_with(kHome) ? value.substr(kHome.size()) : value);
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    // Without O_NONBLOCK, opening a named pipe that has no writer would wait for one. The fstat
    // below then turns away whatever is no regular file.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return {};

    std::string bytes;
    // The size is only a hint: the loop reads until the end, so a file that has grown since is
    // still read whole.
    bytes.reserve(size_t(status.st_size));
    char chunk[64 * 1024];
    while (const ssize_t count = read(file, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return {};
        if (count > 0) bytes.append(chunk, size_t(count));
    }
    return bytes;
}

std::error_code Files::Write(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    return error ? error : WriteAll(Descriptor(path, O_WRONLY | O_CREAT | O_TRUNC, 0666), bytes);
}

std::error_code Files::WriteAtomically(const fs::path& path, std::string_view bytes, Access access) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // In the same folder, because a rename cannot cross file systems. The fresh name keeps
    // simultaneous writers apart.
    const fs::path temporary = folder / ("." + Codec::NewGuid() + ".part");
    // The mode holds from creation on, so an owner-only file is not open to other users even
    // before the rename.
    error = WriteAndFlush(temporary, bytes, access == Access::OwnerOnly ? 0600 : 0666);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // Makes the new name itself survive a power cut. Not every file system can, and the file is whole either way.
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY));
    return {};
}

// Leaves `content` empty, as Below does.
Folders Folders::ForUser(std::string_view program) {
    const fs::path home = FolderFromEnvironment("HOME", "/tmp");
    return {.data = FolderFromEnvironment("XDG_DATA_HOME", home / ".local/share") / program,
            .cache = FolderFromEnvironment("XDG_CACHE_HOME", home / ".cache") / program,
            .pictures = PicturesFolder(home)};
}

Folders Folders::Below(const fs::path& root) {
    return {.data = root, .cache = root / "cache", .pictures = root / "pictures"};
}

Folders& Folders::Current() {
    static Folders folders;
    return folders;
}
