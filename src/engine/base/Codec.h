#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Encodings of bytes and text. Safe from any thread.
namespace Codec {

// A part of a gzip stream. Bytes that are packed already, such as a PNG file, are stored as they are: packing them
// again would cost as much as packing them did, and gain nothing.
struct GzipPiece {
    std::string_view bytes;
    bool packedAlready = false;
};

std::string Gzip(std::string_view bytes);
// One stream of all the pieces in turn.
std::string Gzip(std::span<const GzipPiece> pieces);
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
