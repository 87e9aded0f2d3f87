/*
 * Seats the wheels on their pivots and spins them by frame time.
 */
#include "salon/street/AnimatedWheels.h"

#include "engine/base/Time.h"

void AnimatedWheels::SetWheelsToPivots() {
    for (const auto& [pivot, wheel] : wheels) {
        wheel->SetPosition(pivot->Position());
    }
}

void AnimatedWheels::OnFrame() {
    const Quat turn = AngleAxis(speed * Time::Delta(), kUp);
    for (const auto& [pivot, wheel] : wheels) {
        // Multiplying on the right turns about the wheel's own axle; normalizing stops rounding
        // drift.
        wheel->SetLocalRotation(glm::normalize(wheel->LocalRotation() * turn));
    }
}
