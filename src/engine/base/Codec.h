#pragma once

#include <optional>
#include <string>
#include <string_view>

// Encodings of bytes and text. Safe from any thread.
namespace Codec {

std::string Gzip(std::string_view bytes);
// None when the stream is damaged, cut short or unpacks to more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view bytes, size_t limit);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// Lower case with hyphens. It comes from the system's randomness, so that seeded runs never reuse one.
std::string NewGuid();

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Codec
