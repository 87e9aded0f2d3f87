#pragma once

#include <string>
#include <vector>

// Another weight for the same days of each month in a span of months.
struct ProbabilityTemporalModifier {
    struct CustomDate {
        enum class MonthEnum {
            None = -1,
            January,
            February,
            March,
            April,
            May,
            June,
            July,
            August,
            September,
            October,
            November,
            December
        };

        int day = -1;
        MonthEnum month = MonthEnum::None;
    };

    // January is 1 here, as in the calendar.
    [[nodiscard]] bool ContainsDate(int month, int day) const;

    float probability = 0.0f;
    CustomDate startDate;
    CustomDate endDate;
};

// A weather that may be drawn.
struct WeatherContent {
    [[nodiscard]] float GetProbability(int month, int day) const;

    std::string name;
    float probability = 1.0f;
    std::vector<ProbabilityTemporalModifier> probabilityModifiers;  // the first that holds counts
};
