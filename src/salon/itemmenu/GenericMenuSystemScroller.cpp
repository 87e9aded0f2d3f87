/*
 * Turns finger movement into a scroll position. Catch, Drag and Release change _target and the
 * fling, and Step, run once per frame, coasts, springs back or plays the hint. _smoothed trails
 * _target, so jumps in the target show as a glide.
 */
#include "salon/itemmenu/GenericMenuSystemScroller.h"

namespace {

constexpr float kFriction = 4.0f;
constexpr float kSpringBackRate = 16.0f;
constexpr float kSmoothingRate = 16.0f;
constexpr float kFlingFactor = 0.6f;
constexpr Vec2 kDragGain{1.0f, 2.5f};
constexpr float kMaxOverscroll = 0.25f;

}  // namespace

void GenericMenuSystemScroller::JumpTo(Vec2 target) {
    // Setting both leaves no gap to glide across.
    _target = _smoothed = target;
    _releaseVelocity = {};
}

void GenericMenuSystemScroller::Step(ItemSelectionScrollType type, const Curve& hintCurve, float deltaTime) {
    if (type == ItemSelectionScrollType::Vertical) _target.x = 0.0f;
    if (type == ItemSelectionScrollType::Horizontal) _target.y = 0.0f;

    if (_isScrolling) {
        _releaseVelocity = {};
    } else {
        Coast(deltaTime);
        if (_inTutorial) Hint(type, hintCurve, deltaTime);
    }
    // A frame of 0.025 s closes 0.4 of the remaining gap.
    _smoothed = Lerp(_smoothed, _target, deltaTime * kSmoothingRate);
}

Vec2 GenericMenuSystemScroller::InRange() const {
    // y runs downwards from 0, so its bounds are the other way round: with a maximum of (2, -3), a
    // target of (2.5, 1) becomes (2, 0).
    return {Clamp(_target.x, 0.0f, maxScrollLength.x), Clamp(_target.y, maxScrollLength.y, 0.0f)};
}

void GenericMenuSystemScroller::Coast(float deltaTime) {
    _releaseVelocity = Lerp(_releaseVelocity, Vec2(), deltaTime * kFriction);
    // The velocity is a distance per call, like the finger step it comes from.
    _target -= _releaseVelocity;

    const Vec2 limit = InRange();
    for (int axis = 0; axis < 2; ++axis) {
        // Clamp returns a value within range unchanged, so an exact comparison finds the axes that
        // are out.
        if (_target[axis] == limit[axis]) continue;
        _target[axis] = Lerp(_target[axis], limit[axis], deltaTime * kSpringBackRate);
        _releaseVelocity[axis] = Lerp(_releaseVelocity[axis], 0.0f, deltaTime * kSpringBackRate);
    }
}

void GenericMenuSystemScroller::StartHint() {
    _inTutorial = true;
    _tutorialT = 0.0f;
}

void GenericMenuSystemScroller::Hint(ItemSelectionScrollType type, const Curve& hintCurve, float deltaTime) {
    // A curve without length leaves the time at 0.
    if (hintCurve.Duration() > 0.0f) _tutorialT = Repeat(_tutorialT + deltaTime, hintCurve.Duration());
    const Vec2 centre = maxScrollLength * 0.5f;
    const float sway = hintCurve.Evaluate(_tutorialT);
    if (type == ItemSelectionScrollType::Horizontal) _target.x = centre.x + sway;
    // The sign is turned for y: a maximum of -3 and a sway of 0.1 give -1.6.
    if (type == ItemSelectionScrollType::Vertical) _target.y = centre.y - sway;
}

void GenericMenuSystemScroller::Catch() {
    _isScrolling = false;
    _releaseVelocity = {};
    EndHint();
}

void GenericMenuSystemScroller::Drag(ItemSelectionScrollType type, Vec2 delta) {
    const bool free = type == ItemSelectionScrollType::Free;
    if (!free && type != ItemSelectionScrollType::Horizontal) delta.x = 0.0f;
    if (!free && type != ItemSelectionScrollType::Vertical) delta.y = 0.0f;
    _isScrolling = true;
    _lastDelta = delta;

    const Vec2 overscroll = glm::abs(_target - InRange());
    for (int axis = 0; axis < 2; ++axis) {
        // The gain falls with overscroll: at 0.125 past the end, x has a gain of 0.5, so a step of
        // 0.1 moves the target by 0.05.
        _target[axis] -= delta[axis] * Lerp(kDragGain[axis], 0.0f, overscroll[axis] / kMaxOverscroll);
    }
}

void GenericMenuSystemScroller::Release(Vec2 lastDelta) {
    // A finger often rests for the frame in which it lifts, so the faster of its last two steps counts.
    for (int axis = 0; _isScrolling && axis < 2; ++axis) {
        const bool faster = std::abs(lastDelta[axis]) > std::abs(_lastDelta[axis]);
        // Steps of 0.05 and then 0 still fling at 0.03. Without a drag, the velocity stays as
        // Catch left it.
        _releaseVelocity[axis] = (faster ? lastDelta : _lastDelta)[axis] * kFlingFactor;
    }
    _isScrolling = false;
    _lastDelta = {};
}
