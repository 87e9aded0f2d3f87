#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/Json.h"

namespace content {

// What a file has to hold, itself written as JSON. A string names the kind of a value: "text", "number",
// "whole number", "true or false", or "anything". An object holds the members that it names and no others; a key that
// ends in "?" may be left out, and "*" stands for every key that it does not name. A list of one shape is a list of
// values of that shape.
//
// Fails on the first value that does not fit, by its path: "/attaching/hat/0 is no text".
void CheckShape(const Json& json, std::string_view shape);

// Fails unless the value is one of the words.
void CheckChoice(const Json& value, std::span<const std::string_view> choices, const std::string& where);

}  // namespace content
