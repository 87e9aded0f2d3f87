/*
 * Follows raw fingers from frame to frame and reports a swipe when exactly two have each gone a
 * whole stretch in the same direction.
 */
#include "services/gates/SwipeRecognizer.h"

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace {

constexpr float kStretchInches = 0.4f;

// None until the finger has gone a whole stretch.
std::optional<SwipeDirection> DirectionOf(Vec2 travel) {
    // At 320 dpi a stretch is 0.4 * 320 = 128 pixels.
    if (Length(travel) < kStretchInches * Screen::Dpi()) return std::nullopt;
    // An exact diagonal counts as vertical: (100, 100) is Up.
    if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    return travel.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

}  // namespace

const char* ToString(SwipeDirection direction) {
    // Indexed by the enumerator, so the order must match SwipeDirection.
    constexpr const char* kNames[] = {"right", "left", "up", "down"};
    return kNames[int(direction)];
}

void SwipeRecognizer::OnFrame() {
    for (const Finger& finger : Input::RawFingers()) {
        Follow(finger);
    }
    if (TouchCount() == 2) {
        DetectSwipe();
    } else {
        BeginStretch();
    }
    // Lifted fingers go last, so their final movement still counts towards a swipe. A handler of
    // fingerUp sees TouchCount without the finger.
    for (const Finger& finger : Input::RawFingers()) {
        if (finger.Lifted()) fingerUp(Time::Now() - _touches.extract(finger.id).mapped().downTime);
    }
}

void SwipeRecognizer::Follow(const Finger& finger) {
    const bool began = finger.phase == FingerPhase::Began;
    const Touch fresh{finger.position, finger.position, began ? Time::Now() : -kInfinity};
    // Only a new id takes the fresh values; a known finger keeps its start and down time.
    _touches.try_emplace(finger.id, fresh).first->second.position = finger.position;
    if (!began) return;
    // What one finger travelled alone is no part of a swipe with two.
    BeginStretch();
    fingerDown();
}

void SwipeRecognizer::BeginStretch() {
    for (auto& [id, touch] : _touches) {
        touch.from = touch.position;
    }
}

void SwipeRecognizer::DetectSwipe() {
    const Touch& first = _touches.begin()->second;
    const Touch& second = _touches.rbegin()->second;
    const std::optional<SwipeDirection> direction = DirectionOf(first.position - first.from);
    if (!direction || direction != DirectionOf(second.position - second.from)) return;
    // The next swipe needs another whole stretch from here.
    BeginStretch();
    twoFingerSwipe(*direction);
}
