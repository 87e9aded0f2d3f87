#pragma once

#include <filesystem>
#include <string>

// What the system says about the computer, read from its files: asking opens no socket. Safe from any thread.
namespace Machine {

// From the worst to the best.
enum class Network { None, Carrier, Local };

// Both are empty when they cannot be known.
std::string Model();
std::string Name();
// The best way out that is connected. A system that does not list its interfaces is taken to have a local network.
Network BestNetwork(const std::filesystem::path& interfaces = "/sys/class/net");

}  // namespace Machine
