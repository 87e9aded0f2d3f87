#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/app/NativeLayer.h"

// Stands in for the analytics client. Events go to one file, a JSON object a line, and nowhere else; the oldest are
// dropped when it is full. The first event after the client was configured carries that as its "context".
class EventLog {
public:
    static constexpr uintmax_t kLargestSize = 512 * 1024;

    // In the data folder.
    static std::filesystem::path File();
    Json Answer(std::string_view method, const NativeLayer::Arguments& arguments);

private:
    void Record(const std::string& name, const Json& properties);
    [[nodiscard]] static bool Append(const std::string& line);

    std::string _distinctId;
    Json _context;
    bool _failing = false;
};
