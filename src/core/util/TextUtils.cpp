/*
 * Hashes text with MD5 and checks a given hash by computing it afresh.
 */
#include "core/util/TextUtils.h"

#include <cctype>

#include "engine/base/Codec.h"

std::string MD5Utils::GetMd5Hash(std::string_view input) {
    return Codec::Md5Hex(input);
}

bool MD5Utils::VerifyMd5Hash(std::string_view input, std::string_view hash) {
    // A hash of another length compares unequal.
    return std::ranges::equal(GetMd5Hash(input), hash, [](char a, unsigned char b) { return a == std::tolower(b); });
}
