/*
 * Gives a weather's chance on a date: the first modifier that contains the date decides, before
 * the general value.
 */
#include "salon/street/WeatherContent.h"

bool ProbabilityTemporalModifier::ContainsDate(int month, int day) const {
    // `month` counts from 1, the enum from 0.
    const auto named = CustomDate::MonthEnum(month - 1);
    return named >= startDate.month && named <= endDate.month && day >= startDate.day && day <= endDate.day;
}

float WeatherContent::GetProbability(int month, int day) const {
    for (const ProbabilityTemporalModifier& modifier : probabilityModifiers) {
        if (modifier.ContainsDate(month, day)) return modifier.probability;
    }
    return probability;
}
