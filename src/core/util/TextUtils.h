#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/Json.h"

namespace MD5Utils {
// 32 lower-case hexadecimal digits.
std::string GetMd5Hash(std::string_view input);
// Whatever the case of `hash`.
bool VerifyMd5Hash(std::string_view input, std::string_view hash);
}  // namespace MD5Utils

namespace JsonTokenExtensions {

// The member as a bool, a number, a string or a Json. Throws JsonError when it is absent, or something else.
template <class T>
T RequiredValue(const Json& jsonToken, std::string_view key) {
    if (!jsonToken.Has(key)) throw JsonError("Missing key " + std::string(key) + " in token " + jsonToken.Dump());
    const Json member = jsonToken[key];
    if constexpr (std::is_same_v<T, bool>) {
        return member.Bool();
    } else if constexpr (std::is_same_v<T, int>) {
        return member.Int();
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return member.Int64();
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(member.Double());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return member.String();
    } else {
        return member;
    }
}

}  // namespace JsonTokenExtensions
