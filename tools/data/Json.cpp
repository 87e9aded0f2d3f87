/*
 * Reads JSON text in two ways. The parser gives the strings and keys, while the search for
 * repeated keys scans the characters itself, because a parsed object no longer shows that a key
 * came twice. The scan keeps a stack of open objects and lists, and steps over strings and
 * comments whole, so that brackets and commas inside them count for nothing.
 */
#include "data/Json.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace content {
namespace {

void CollectStrings(const Json& json, std::vector<std::string>& strings) {
    if (json.is_string()) strings.push_back(json.get<std::string>());
    if (!json.is_structured()) return;
    for (const auto& item : json.items()) {
        // In a list the iterator's key is only the index as text, so keys are gathered from
        // objects alone.
        if (json.is_object()) strings.push_back(item.key());
        CollectStrings(item.value(), strings);
    }
}

// An object or a list that the text is inside.
struct Scope {
    bool isObject = false;
    bool expectingKey = false;
    std::map<std::string, int> lineOfKey;
};

// Takes the position of the opening quote and gives the one just past the closing quote. A
// backslash skips its successor, so an escaped quote does not end the string.
size_t EndOfString(std::string_view text, size_t start) {
    size_t at = start + 1;
    while (at < text.size() && text[at] != '"') {
        at += text[at] == '\\' ? 2 : 1;
    }
    return std::min(at + 1, text.size());
}

std::string KeyOf(std::string_view quoted) {
    if (quoted.find('\\') == std::string_view::npos) return std::string(quoted.substr(1, quoted.size() - 2));
    const Json key = Json::parse(quoted, nullptr, false);
    return key.is_string() ? key.get<std::string>() : std::string(quoted);
}

}  // namespace

Json ParseJson(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

std::vector<std::string> StringsOfJson(std::string_view text) {
    std::vector<std::string> strings;
    CollectStrings(ParseJson(text), strings);
    return strings;
}

std::vector<std::string> MembersOfJson(std::string_view text) {
    const Json json = ParseJson(text);
    std::vector<std::string> members;
    if (!json.is_object()) return members;
    for (const auto& item : json.items()) {
        members.push_back(item.key());
    }
    return members;
}

std::optional<KeyGivenTwice> FindKeyGivenTwice(std::string_view text) {
    std::vector<Scope> scopes;
    int line = 1;
    for (size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        size_t end = at + 1;
        if (rest.starts_with("//")) {
            end = std::min(text.find('\n', at), text.size());
        } else if (rest.starts_with("/*")) {
            // An unclosed comment runs to the end: npos is cut to size - 2, and adding 2 gives the
            // size.
            end = std::min(text.find("*/", at + 2), text.size() - 2) + 2;
        } else if (rest[0] == '"') {
            end = EndOfString(text, at);
            if (!scopes.empty() && scopes.back().expectingKey) {
                const std::string key = KeyOf(text.substr(at, end - at));
                const auto [found, fresh] = scopes.back().lineOfKey.emplace(key, line);
                if (!fresh) return KeyGivenTwice{key, found->second, line};
                // Off until the next comma, so that a string value is not taken for a key.
                scopes.back().expectingKey = false;
            }
        } else if (rest[0] == '{' || rest[0] == '[') {
            scopes.push_back({rest[0] == '{', rest[0] == '{', {}});
        } else if ((rest[0] == '}' || rest[0] == ']') && !scopes.empty()) {
            scopes.pop_back();
        } else if (rest[0] == ',' && !scopes.empty()) {
            scopes.back().expectingKey = scopes.back().isObject;
        }
        line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                            text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        at = end;
    }
    return std::nullopt;
}

}  // namespace content
