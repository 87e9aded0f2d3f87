/*
 * Turns the table of languages, keys and texts into bytes and back. Both directions walk the same
 * nesting: a count of languages, then for each its code, a count of entries, and key and text in
 * turn. Counts take four bytes, lowest first, and a string follows its length, so a change to the
 * writer needs the same change in Reader.
 */
#include "services/locale/LocaleFileIO.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Vosk::LocaleFileIO {
namespace {

constexpr int kCountBits = 32;
constexpr int kGroupBits = 7;
constexpr unsigned kMoreFollows = 1u << kGroupBits;

// Throws std::out_of_range on running out of bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    uint32_t Count() {
        uint32_t count = 0;
        for (int shift = 0; shift < kCountBits; shift += 8) {
            count |= Byte() << shift;
        }
        return count;
    }

    // A length of 300 is stored as 172 and 2: 172 has the top bit set, so its lower 44 is kept and
    // another byte follows, and 2 << 7 adds 256. A fifth byte that still asks for more is
    // malformed.
    std::string String() {
        size_t length = 0;
        for (int shift = 0; shift < kCountBits; shift += kGroupBits) {
            const uint32_t byte = Byte();
            length |= size_t(byte % kMoreFollows) << shift;
            if (byte < kMoreFollows) return std::string(Take(length));
        }
        throw std::out_of_range("length");
    }

private:
    uint32_t Byte() { return uint8_t(Take(1).front()); }

    std::string_view Take(size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        // This throws when the length exceeds what is left, whereas the substr above would just
        // give a shorter piece.
        _rest = _rest.substr(length);
        return taken;
    }

    std::string_view _rest;
};

void WriteCount(std::ostream& out, size_t count) {
    for (int shift = 0; shift < kCountBits; shift += 8) {
        out.put(char(count >> shift));
    }
}

void WriteString(std::ostream& out, std::string_view text) {
    size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kGroupBits) {
        out.put(char(length | kMoreFollows));
    }
    out.put(char(length)) << text;
}

}  // namespace

std::optional<Localization> ReadBinaryLocalization(std::string_view bytes) {
    try {
        Reader reader(bytes);
        Localization localization;
        for (uint32_t languages = reader.Count(); languages > 0; --languages) {
            auto& table = localization[reader.String()];
            table.clear();
            for (uint32_t entries = reader.Count(); entries > 0; --entries) {
                // Read in a statement of its own, since an assignment evaluates its right side
                // first and would take the text before the key.
                const std::string key = reader.String();
                table[key] = reader.String();
            }
        }
        return localization;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void WriteBinaryLocalization(const Localization& localization, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    WriteCount(out, localization.size());
    for (const auto& [language, table] : localization) {
        WriteString(out, language);
        WriteCount(out, table.size());
        for (const auto& [key, text] : table) {
            WriteString(out, key);
            WriteString(out, text);
        }
    }
    // Earlier failures stay set in the stream, so one check after the flush covers the opening and
    // the writes.
    if (!out.flush()) throw std::runtime_error("Could not write " + path.string());
}

}  // namespace Vosk::LocaleFileIO
