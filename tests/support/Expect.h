/*
 * Compares vectors and colours by distance and reports a failure at the line of the calling test,
 * since the default source location is evaluated at the call.
 */
#pragma once

#include <source_location>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/math/Color.h"

inline void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f,
                       std::source_location where = std::source_location::current()) {
    if (Distance(actual, expected) <= tolerance) return;
    ADD_FAILURE_AT(where.file_name(), int(where.line())) << fmt::format(
        "({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

// Ignores alpha.
inline void ExpectColor(const Color& actual, const Color& expected,
                        std::source_location where = std::source_location::current()) {
    // The distance spans all three channels: two of them off by 0.015 give 0.021 and fail.
    ExpectNear({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, 0.02f, where);
}
