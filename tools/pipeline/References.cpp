/*
 * Finds asset names in C++ source by stepping through it token by token. Comments, raw strings and
 * character literals are stepped over whole, so that quotes inside them start no string. Each
 * token is at least one character long, so the scan also ends on broken code.
 */
#include "pipeline/References.h"

#include <algorithm>
#include <cctype>

namespace content {
namespace {

constexpr std::string_view kAssetFolders[] = {"art/",       "sounds/", "music/", "voices/",   "shaders/",
                                              "materials/", "curves/", "clips/", "particles/"};

bool IsAlphanumeric(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

size_t EndOf(std::string_view code, std::string_view closer, size_t from) {
    const size_t found = code.find(closer, from);
    return found == std::string_view::npos ? code.size() : found + closer.size();
}

// An escape counts as two characters, so an escaped quote does not end the literal. A line break
// does, which keeps a stray quote from swallowing the rest of the file.
size_t EndOfQuoted(std::string_view code, size_t start) {
    size_t at = start + 1;
    while (at < code.size() && code[at] != code[start] && code[at] != '\n') {
        at += code[at] == '\\' ? 2 : 1;
    }
    return std::min(at + 1, code.size());
}

// Steps over one comment, literal or number, or else one character.
size_t EndOfToken(std::string_view code, size_t start) {
    const std::string_view rest = code.substr(start);
    if (rest.starts_with("//")) return EndOf(code, "\n", start);
    if (rest.starts_with("/*")) return EndOf(code, "*/", start + 2);
    if (rest.starts_with("R\"")) {
        std::string closer = ")";
        closer.append(rest.substr(2, rest.find('(') - 2)).push_back('"');
        return EndOf(code, closer, start);
    }
    // In 1'000 the quote follows a digit and opens no literal.
    const bool separatesDigits = rest[0] == '\'' && start > 0 && std::isxdigit(code[start - 1] & 0x7f);
    if (rest[0] == '"' || (rest[0] == '\'' && !separatesDigits)) return EndOfQuoted(code, start);
    return start + 1;
}

}  // namespace

bool IsAssetName(std::string_view text) {
    const auto holds = [text](std::string_view folder) { return text.starts_with(folder); };
    // A dot is not allowed, so the path in #include "art/ArtStep.h" is not taken for an asset.
    const auto allowed = [](char c) { return IsAlphanumeric(c) || c == '-' || c == '_' || c == '/' || c == '#'; };
    return std::ranges::any_of(kAssetFolders, holds) && std::ranges::all_of(text, allowed) &&
           IsAlphanumeric(text.back());
}

std::vector<Reference> FindReferencesInCode(std::string_view code) {
    std::vector<Reference> references;
    int line = 1;
    for (size_t at = 0; at < code.size();) {
        const std::string_view token = code.substr(at, EndOfToken(code, at) - at);
        if (token.size() > 2 && token.front() == '"') {
            const std::string_view text = token.substr(1, token.size() - 2);
            // The name is copied, since the caller's text may be a temporary that is gone before
            // the result is used.
            if (IsAssetName(text)) references.push_back({std::string(text), line});
        }
        line += static_cast<int>(std::ranges::count(token, '\n'));
        at += token.size();
    }
    return references;
}

}  // namespace content
