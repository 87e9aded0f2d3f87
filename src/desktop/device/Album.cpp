/*
 * Saves a picture under a fresh dated name in an album folder, and returns whether that worked.
 */
#include "desktop/device/Album.h"

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

// Sorts by date. The random part keeps apart pictures of one second, also from two running games.
std::string NewFileName() {
    const Time::LocalDate now = Time::Local();
    return fmt::format("{:04}-{:02}-{:02} {:02}.{:02}.{:02} {:.8}.png", now.year, now.month, now.day, now.hour,
                       now.minute, now.second, Codec::NewGuid());
}

}  // namespace

bool Album::SavePng(std::string_view png, std::string albumName) {
    // Keeps the album a single folder name: "a/b" becomes "a_b", and with the next line ".."
    // becomes "_.", which no longer leads upwards.
    std::ranges::replace(albumName, '/', '_');
    if (albumName.starts_with('.')) albumName[0] = '_';
    const std::filesystem::path folder = Folders::Current().pictures / albumName;

    std::filesystem::path file;
    std::error_code error;
    // On an error exists gives false, so the loop ends and the write reports the trouble.
    do {
        file = folder / NewFileName();
    } while (std::filesystem::exists(file, error));

    error = Files::WriteAtomically(file, png);
    if (error) Log::Error("The picture could not be saved in {}: {}", folder.string(), error.message());
    return !error;
}
