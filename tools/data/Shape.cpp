/*
 * Walks a value and its shape together from the top down, adding each key or index to the path
 * that a failure names. A string in the shape ends the descent, a list applies its one shape to
 * each element, and an object looks first for the members it asks for and then for strangers.
 */
#include "data/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pipeline/Error.h"

namespace content {
namespace {

std::string Named(const std::string& where) {
    return where.empty() ? "the top" : where;
}

// The parsed type decides: 2 passes as a number and as a whole number, 2.0 only as a number. An
// unknown kind is a mistake in the shape, and fails whatever the value is.
bool HasKind(const Json& value, const std::string& kind) {
    if (kind == "text") return value.is_string();
    if (kind == "number") return value.is_number();
    if (kind == "whole number") return value.is_number_integer();
    if (kind == "true or false") return value.is_boolean();
    if (kind == "anything") return true;
    Fail("the shape has the kind \"{}\"", kind);
}

void Check(const Json& value, const Json& shape, const std::string& where) {
    if (shape.is_string()) {
        const std::string kind = shape.get<std::string>();
        if (HasKind(value, kind)) return;
        Fail("{} is {}", Named(where), kind == "true or false" ? "neither true nor false" : "no " + kind);
    }
    if (shape.is_array()) {
        if (!value.is_array()) Fail("{} is no list", Named(where));
        // An empty list passes, since there is no element to check.
        for (size_t index = 0; index < value.size(); ++index) {
            Check(value[index], shape[0], fmt::format("{}/{}", where, index));
        }
        return;
    }
    if (!value.is_object()) Fail("{} is no object", Named(where));
    std::vector<std::string> keys;
    for (const auto& [key, member] : shape.items()) {
        if (key == "*") continue;
        const bool optional = key.ends_with('?');
        // The bare name serves the lookup here and the search for strangers below: "size?" is
        // stored as "size".
        keys.push_back(optional ? key.substr(0, key.size() - 1) : key);
        if (value.contains(keys.back())) {
            Check(value.at(keys.back()), member, fmt::format("{}/{}", where, keys.back()));
        } else if (!optional) {
            Fail("{}/{} is missing", where, keys.back());
        }
    }
    for (const auto& [key, member] : value.items()) {
        if (std::ranges::count(keys, key) > 0) continue;
        if (!shape.contains("*")) Fail("{}/{} is no key of it; the keys are {}", where, key, fmt::join(keys, ", "));
        Check(member, shape.at("*"), fmt::format("{}/{}", where, key));
    }
}

}  // namespace

void CheckShape(const Json& json, std::string_view shape) {
    Check(json, ParseJson(shape), "");
}

void CheckChoice(const Json& value, std::span<const std::string_view> choices, const std::string& where) {
    if (!value.is_string()) Fail("{} is no text", Named(where));
    const std::string word = value.get<std::string>();
    if (std::ranges::count(choices, word) > 0) return;
    Fail("{} is \"{}\", which is no known choice; the choices are {}", Named(where), word, fmt::join(choices, ", "));
}

}  // namespace content
