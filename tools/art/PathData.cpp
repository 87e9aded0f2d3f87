/*
 * Checks path data against the SVG grammar without building a path, and finds the offset where
 * reading has to stop. FindUnreadablePathData drives a Reader through the text command by command;
 * Arguments says what each command takes and ReadArguments consumes it. The Reader's position is
 * the shared state: a failed read leaves it at the start of the offending piece, and that position
 * becomes the answer.
 */
#include "art/PathData.h"

#include <string>

namespace content {
namespace {

constexpr std::string_view kCommands = "MmZzLlHhVvCcSsQqTtAa";

// Reads the text from the front, as the grammar of path data has it.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    [[nodiscard]] size_t At() const { return _at; }
    [[nodiscard]] bool AtEnd() const { return _at == _text.size(); }
    // The '\0' at the end matches no digit, sign or comma, so the callers need no end check of
    // their own.
    [[nodiscard]] char Next() const { return AtEnd() ? '\0' : _text[_at]; }

    void SkipSpaces() {
        while (!AtEnd() && IsSpace(Next()))
            ++_at;
    }

    // Spaces, with at most one comma among them.
    void SkipSeparator() {
        SkipSpaces();
        if (Next() != ',') return;
        // A second comma is left standing, and the number expected there then fails.
        ++_at;
        SkipSpaces();
    }

    bool ReadCommand(char& command) {
        if (kCommands.find(Next()) == std::string_view::npos || AtEnd()) return false;
        command = _text[_at++];
        return true;
    }

    // Takes the longest number and needs no space after it: "1.5.5" reads as 1.5 and .5, and
    // "10-5" as 10 and -5. Both "5." and ".5" pass, but a lone sign or point does not.
    bool ReadNumber() {
        const size_t start = _at;
        if (Next() == '+' || Next() == '-') ++_at;
        const size_t whole = Digits();
        size_t fraction = 0;
        if (Next() == '.') {
            ++_at;
            fraction = Digits();
        }
        if (whole + fraction == 0) return Back(start);
        if (Next() == 'e' || Next() == 'E') {
            ++_at;
            if (Next() == '+' || Next() == '-') ++_at;
            // An exponent without digits spoils the whole number, so the position goes back to its
            // start, not to the e.
            if (Digits() == 0) return Back(start);
        }
        return true;
    }

    // Takes a single character, since arc flags may be run together: in "a5 5 0 0110 10" the flags
    // are 0 and 1, and the end point is 10 10.
    bool ReadFlag() {
        if (Next() != '0' && Next() != '1') return false;
        ++_at;
        return true;
    }

    // Has to accept each character ReadNumber can begin with, or a repeated use would be taken for
    // the next command.
    [[nodiscard]] bool StartsNumber() const {
        const char c = Next();
        return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-';
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    size_t Digits() {
        const size_t start = _at;
        while (Next() >= '0' && Next() <= '9')
            ++_at;
        return _at - start;
    }

    bool Back(size_t to) {
        _at = to;
        return false;
    }

    std::string_view _text;
    size_t _at = 0;
};

// The numbers that one use of the command takes; 'f' is a flag of an arc.
std::string_view Arguments(char command) {
    // Setting this bit turns an ASCII capital into its small letter; absolute and relative forms
    // take the same numbers. ReadCommand lets in just the known letters, so the default is the
    // arc.
    switch (command | 0x20) {
        case 'z': return "";
        case 'h':
        case 'v': return "n";
        case 'm':
        case 'l':
        case 't': return "nn";
        case 's':
        case 'q': return "nnnn";
        case 'c': return "nnnnnn";
        default: return "nnnffnn";
    }
}

bool ReadArguments(Reader& reader, std::string_view arguments) {
    for (size_t index = 0; index < arguments.size(); ++index) {
        // Not before the first argument: a comma straight after the command letter is an error.
        if (index > 0) reader.SkipSeparator();
        if (!(arguments[index] == 'f' ? reader.ReadFlag() : reader.ReadNumber())) return false;
    }
    return true;
}

}  // namespace

std::optional<size_t> FindUnreadablePathData(std::string_view data) {
    Reader reader(data);
    reader.SkipSpaces();
    if (reader.AtEnd()) return std::nullopt;
    // Path data has to open with a moveto.
    if (reader.Next() != 'M' && reader.Next() != 'm') return reader.At();
    char command = 0;
    while (reader.ReadCommand(command)) {
        reader.SkipSpaces();
        const std::string_view arguments = Arguments(command);
        if (!arguments.empty()) {
            // One use at least, and as many more as follow.
            if (!ReadArguments(reader, arguments)) return reader.At();
            for (;;) {
                // Remembered to tell whether the separator held a comma. In "M0 0,L5 5" it does,
                // and the L at 5 starts no number, so 5 is returned.
                const size_t before = reader.At();
                reader.SkipSeparator();
                if (reader.StartsNumber()) {
                    if (!ReadArguments(reader, arguments)) return reader.At();
                    continue;
                }
                // A comma has to lead to another use.
                if (data.substr(before, reader.At() - before).find(',') != std::string_view::npos) return reader.At();
                break;
            }
        }
        if (reader.AtEnd()) return std::nullopt;
    }
    // Reached when something other than a command stands here, such as a number after a z.
    return reader.At();
}

}  // namespace content
