#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using Json = nlohmann::ordered_json;

// Comments are allowed. Throws on anything malformed.
Json ParseJson(std::string_view text);

// Every string and key in the text.
std::vector<std::string> StringsOfJson(std::string_view text);
// The keys of its outermost object, if it is one.
std::vector<std::string> MembersOfJson(std::string_view text);

struct KeyGivenTwice {
    std::string key;
    int firstLine = 0;
    int secondLine = 0;
};

// The first key that one object of the text holds twice. The parser keeps one of the two without a word. Comments are
// passed over, and a text that does not parse may give any answer.
std::optional<KeyGivenTwice> FindKeyGivenTwice(std::string_view text);

}  // namespace content
