/*
 * Packs and unpacks gzip with zlib, hashes with OpenSSL, makes random identifiers and converts
 * between UTF-8 and code points. Both Gzip functions end in the one for pieces, which sizes its
 * output once and then switches the deflate level from piece to piece. The two UTF-8 directions
 * share one test for a valid code point and one replacement, so bad text is replaced and not
 * reported.
 */
#include "engine/base/Codec.h"

#include <random>

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Codec {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
// The most that ending a block and beginning the next at another level adds.
constexpr size_t kPieceOverhead = 64;
constexpr char32_t kReplacement = 0xfffd;

std::string Hex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

z_stream StreamOver(std::string_view bytes) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    return stream;
}

bool IsScalarValue(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

// The text must not be empty. At least one byte is taken each time, which is what lets DecodeUtf8
// finish. The leading one bits of the first byte give the length of the sequence: 0xe2 is 1110
// 0010, so three bytes.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte that has no lead before it.
    if (length == 1 || length > 4) return kReplacement;

    // For e2 82 ac the lead leaves 2, the next byte makes that 0x82 and the last 0x20ac, the euro
    // sign.
    char32_t code = lead & (0xff >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text, as it may begin the next character:
        // e2 41 gives U+FFFD and then "A".
        if (text.empty() || (uint8_t(text.front()) & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (uint8_t(text.front()) & 0x3f);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses forms longer than the value needs: c0 80 decodes to 0, which is below the 0x80 that
    // two bytes must reach.
    return code >= kSmallest[length] && IsScalarValue(code) ? code : kReplacement;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    const GzipPiece whole{bytes};
    return Gzip(std::span(&whole, 1));
}

std::string Gzip(std::span<const GzipPiece> pieces) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    size_t total = 0;
    for (const GzipPiece& piece : pieces) {
        total += piece.bytes.size();
    }
    // Stored bytes never take more room than this bound allows for, so the output is written in one piece.
    std::string packed(deflateBound(&stream, total) + kPieceOverhead * pieces.size(), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    int status = Z_OK;
    for (const GzipPiece& piece : pieces) {
        // Deflate takes no empty input.
        if (piece.bytes.empty()) continue;
        // A change of level ends the deflate block under way, with what came before packed at the old level.
        status =
            deflateParams(&stream, piece.packedAlready ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION, Z_DEFAULT_STRATEGY);
        // Set only after deflateParams, which may compress pending input at the old level.
        stream.next_in = reinterpret_cast<const Bytef*>(piece.bytes.data());
        stream.avail_in = uInt(piece.bytes.size());
        if (status == Z_OK) status = deflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK) break;
    }
    if (status == Z_OK) status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // Only Z_STREAM_END means that the trailer was written too. The test comes after deflateEnd so
    // that the stream is freed before the throw.
    if (status != Z_STREAM_END) throw std::runtime_error("Could not pack the bytes");
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t limit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return {};
    std::string unpacked;
    int status = Z_OK;
    // The limit is tested after each chunk, so at most one chunk beyond it is unpacked. Input that
    // is cut short ends the loop with Z_BUF_ERROR, because inflate can make no more progress.
    while (status == Z_OK && unpacked.size() <= limit) {
        char chunk[64 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || unpacked.size() > limit) return {};
    return unpacked;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return Hex(digest);
}

std::string NewGuid() {
    std::random_device device;
    const std::array<uint32_t, 4> words{device(), device(), device(), device()};
    auto bytes = std::bit_cast<std::array<uint8_t, 16>>(words);
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    // Sets the top two bits to 10, so the fourth group begins with 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text = Hex(bytes);
    // Each position counts the hyphens already inserted, so the order must ascend: 8, 12 + 1, 16 +
    // 2, 20 + 3.
    for (const size_t at : {8, 13, 18, 23}) {
        text.insert(at, 1, '-');
    }
    return text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        codes.push_back(TakeCodePoint(text));
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t code : text) {
        if (!IsScalarValue(code)) code = kReplacement;
        // The number of bytes after the lead. U+20AC passes the first two tests, so two follow,
        // and the lead is 0xe0 | 0x2 = 0xe2.
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        constexpr uint8_t kLead[] = {0x00, 0xc0, 0xe0, 0xf0};
        bytes.push_back(char(kLead[tail] | code >> (6 * tail)));
        for (int i = tail - 1; i >= 0; --i) {
            bytes.push_back(char(0x80 | (code >> (6 * i) & 0x3f)));
        }
    }
    return bytes;
}

}  // namespace Codec
