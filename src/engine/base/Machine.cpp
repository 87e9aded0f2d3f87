/*
 * Reads one-line system files for the computer's model and name, and ranks its network interfaces
 * to find the best connection.
 */
#include "engine/base/Machine.h"

#include <algorithm>
#include <fstream>

namespace Machine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLoopbackType = "772";

std::string FirstLine(const fs::path& file) {
    std::string line;
    // A file that cannot be opened leaves the line empty, which NetworkOf takes for an interface
    // that is not up.
    std::getline(std::ifstream(file), line);
    return line;
}

Network NetworkOf(const fs::path& interface) {
    // Tunnels and modems stay "unknown" while they work.
    const std::string state = FirstLine(interface / "operstate");
    if ((state != "up" && state != "unknown") || FirstLine(interface / "type") == kLoopbackType) return Network::None;
    return FirstLine(interface / "uevent") == "DEVTYPE=wwan" ? Network::Carrier : Network::Local;
}

}  // namespace

std::string Model() {
    return FirstLine("/sys/class/dmi/id/product_name");
}

std::string Name() {
    return FirstLine("/proc/sys/kernel/hostname");
}

Network BestNetwork(const fs::path& interfaces) {
    std::error_code unlisted;
    Network best = Network::None;
    for (const fs::path& interface : fs::directory_iterator(interfaces, unlisted)) {
        // The comparison relies on the order of Network's values: Carrier beats None, and Local
        // beats both.
        best = std::max(best, NetworkOf(interface));
    }
    // A folder that cannot be opened skips the loop, so the error decides here and not `best`.
    return unlisted ? Network::Local : best;
}

}  // namespace Machine
