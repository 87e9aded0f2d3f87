#pragma once

#include <chrono>
#include <cstdint>

// The form in which the caches store a time: 100 ns steps since the year 1, under two bits that tell its kind.
namespace Ticks {

using Instant = std::chrono::system_clock::time_point;
using Span = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline constexpr uint64_t kUtc = 1ull << 62;
inline constexpr uint64_t kLocal = 1ull << 63;

// Since the year 1. Compare times in this form: a stored one may lie outside what the clock can hold.
inline Span Of(Instant instant) {
    constexpr Span kUnixEpoch{621'355'968'000'000'000};
    return std::chrono::floor<Span>(instant.time_since_epoch()) + kUnixEpoch;
}

inline int64_t Pack(Instant instant, uint64_t kind) {
    return int64_t(uint64_t(Of(instant).count()) | kind);
}

inline Span Unpack(int64_t stored) {
    return Span(int64_t(uint64_t(stored) & (kUtc - 1)));
}

}  // namespace Ticks
