/*
 * Sweeps the hour hand evenly and moves the other two from mark to mark along a curve.
 */
#include "salon/set/Clock.h"

#include "engine/base/Time.h"

namespace {

constexpr float kDegreesPerHour = 30.0f;
constexpr float kDegreesPerMark = 6.0f;

}  // namespace

void Clock::OnFrame() {
    const Time::LocalDate now = Time::Local();
    _seconds.Show(*secondsTrans, now.second, secondsCurve);
    _minutes.Show(*minutesTrans, now.minute, minutesCurve);
    // At 15:30:00 this gives 15.5, so 465 degrees, which looks the same as 105.
    const float hours = float(now.hour) + (float(now.minute) + float(now.second) / 60.0f) / 60.0f;
    hoursTrans->SetLocalRotation(AngleAxis(hours * kDegreesPerHour, kForward));
}

void Clock::Step::Show(Node& hand, int mark, const Curve& curve) {
    // A step begins only when the mark changes. The initial -1 matches no mark, so the first frame
    // begins one too.
    if (std::exchange(amount, mark) != mark) {
        animationTime = Time::Now();
        startRotation = hand.LocalRotation();
        endRotation = AngleAxis(float(mark) * kDegreesPerMark, kForward);
    }
    hand.SetLocalRotation(SlerpUnclamped(startRotation, endRotation, curve.Evaluate(Time::Now() - animationTime)));
}
