/*
 * Stores each mark as a setting of its own, with the mark's name as key and its time as an encoded
 * number. Settings are looked up by name, so a separate comma-joined list of the names is kept for
 * Reset() to walk. The constructor reads that list into _keys, and SetMark() and ClearMark() write
 * it back when a name comes or goes.
 */
#include "core/game/TutorialSystem.h"

#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Time.h"

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr int64_t kTicksBefore1970 = 621'355'968'000'000'000;
// 86,400 seconds of 10,000,000 ticks each.
constexpr int64_t kTicksPerDay = 864'000'000'000;
constexpr int64_t kTicksCeiling = int64_t(1) << 62;
constexpr uint64_t kUtcBit = uint64_t(1) << 62;
constexpr uint64_t kLocalBit = uint64_t(1) << 63;

// The kind is in the top two bits, and the ticks below them.
std::string Encode(MarkTime time) {
    // Negative ticks would spill into the kind bits, so they wrap below the ceiling: one hour
    // before the start, -36,000,000,000, is stored as 2^62 - 36,000,000,000. Decode() sees that
    // this lies within a day of the ceiling and, for a local time, subtracts 2^62 again.
    auto bits = uint64_t(time.ticks < 0 ? kTicksCeiling + time.ticks : time.ticks);
    if (time.kind == MarkTime::Kind::Utc) bits |= kUtcBit;
    if (time.kind == MarkTime::Kind::Local) bits |= kLocalBit;
    // The local bit is the sign bit, so local times are written as negative numbers.
    return std::to_string(int64_t(bits));
}

MarkTime Decode(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number; "12x" gives the default time.
    if (error != std::errc() || end != text.data() + text.size()) return {};

    MarkTime time{value & (kTicksCeiling - 1)};
    if (uint64_t(value) & kLocalBit) {
        time.kind = MarkTime::Kind::Local;
        // The first hours of the calendar lie before its start in UTC.
        if (time.ticks > kTicksCeiling - kTicksPerDay) time.ticks -= kTicksCeiling;
    } else if (uint64_t(value) & kUtcBit) {
        time.kind = MarkTime::Kind::Utc;
    }
    return time;
}

}  // namespace

MarkTime MarkTime::Now() {
    const auto since1970 = std::chrono::duration_cast<Ticks>(Time::Calendar().time_since_epoch());
    return {kTicksBefore1970 + since1970.count(), Kind::Local};
}

TutorialSystem::TutorialSystem() {
    std::istringstream list(Settings::GetString(TUTORIAL_LIST_KEY));
    for (std::string key; std::getline(list, key, SEPERATOR);) {
        _keys.push_back(key);
    }
}

void TutorialSystem::SetMark(const std::string& mark, MarkTime time) {
    Settings::SetString(mark, Encode(time));
    // Setting a mark again replaces its time but lists its name only once.
    if (std::ranges::count(_keys, mark) == 0) {
        _keys.push_back(mark);
        StoreList();
    }
    Settings::Save();
}

void TutorialSystem::ClearMark(const std::string& mark) {
    Settings::Delete(mark);
    if (std::erase(_keys, mark) > 0) StoreList();
    Settings::Save();
}

bool TutorialSystem::IsMarked(const std::string& mark) const {
    // Presence alone decides, so a mark whose time cannot be read still counts.
    return Settings::Has(mark);
}

bool TutorialSystem::IsMarked(const std::string& mark, MarkTime& markedAt) const {
    markedAt = Decode(Settings::GetString(mark));
    return IsMarked(mark);
}

void TutorialSystem::Reset() {
    if (Settings::Has(TUTORIAL_LIST_KEY)) {
        // The names are moved out first, which leaves _keys empty while the loop walks them.
        for (const std::string& mark : std::exchange(_keys, {})) {
            Settings::Delete(mark);
            Log::Info("Reset tutorial mark: {}", mark);
        }
        Settings::Delete(TUTORIAL_LIST_KEY);
    }
    Settings::Save();
}

void TutorialSystem::StoreList() const {
    std::string list;
    for (const std::string& key : _keys) {
        if (!list.empty()) list += SEPERATOR;
        list += key;
    }
    Settings::SetString(TUTORIAL_LIST_KEY, list);
}
