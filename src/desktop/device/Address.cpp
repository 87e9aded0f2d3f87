/*
 * Sorts addresses into web pages and files inside the content folder, the latter returned as a
 * resolved path.
 */
#include "desktop/device/Address.h"

#include "engine/base/Files.h"

namespace fs = std::filesystem;

bool Address::IsWeb(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

std::optional<fs::path> Address::OwnFile(std::string_view address) {
    constexpr std::string_view kScheme = "file://";
    if (address.starts_with(kScheme)) address.remove_prefix(kScheme.size());
    if (address.find('\0') != address.npos) return {};

    std::error_code error;
    const fs::path content = fs::canonical(Folders::Current().content, error);
    if (error) return {};
    // An absolute address replaces content in the join. canonical then resolves links and "..",
    // and fails if nothing is there.
    const fs::path file = fs::canonical(content / address.substr(0, address.find('?')), error);
    if (error || !fs::is_regular_file(file, error)) return {};
    // Compared name by name, so a sibling folder such as content2 does not pass for content.
    const bool inside = std::ranges::mismatch(content, file).in1 == content.end();
    return inside ? std::optional(file) : std::nullopt;
}
