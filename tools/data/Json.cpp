#include "data/Json.h"

#include <nlohmann/json.hpp>

namespace content {
namespace {

void CollectStrings(const Json& json, std::vector<std::string>& strings) {
    if (json.is_string()) strings.push_back(json.get<std::string>());
    if (!json.is_structured()) return;
    for (const auto& item : json.items()) {
        if (json.is_object()) strings.push_back(item.key());
        CollectStrings(item.value(), strings);
    }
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

}  // namespace content
