/*
 * Moves a content box inside a clipped view, with stretch past the ends and coasting after
 * release. One finger holds the content at a time: OnDrag places it, while OnLateFrame just
 * measures its speed. Once let go, OnLateFrame moves it with that speed. Both go through
 * MoveContent, which keeps a locked axis still.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/ui/Graphic.h"

namespace Ui {
namespace {

constexpr float kStretchGive = 0.55f;
constexpr float kVelocityFollowRate = 20.0f;
constexpr float kRestSpeed = 1.0f;
constexpr float kRestDistance = 0.01f;

// The further it is pulled the less it gives, and it never leaves the view.
Vec2 Stretched(Vec2 pull, Vec2 view) {
    // In a view of 100, a pull of 100 shows as 55 / 1.55, about 35.
    return pull * kStretchGive / (glm::abs(pull) * kStretchGive / glm::max(view, 1.0f) + 1.0f);
}

}  // namespace

Box& ScrollView::AddContent() {
    Box::Of(GetNode()).clips = true;
    // Lets fingers drag by the gaps between the content's own graphics too.
    GetNode().GetOrAdd<Graphic>();
    content = &AddBox(GetNode(), "content", {}, {}, kTopLeft);
    content->pivot = kTopLeft;
    if (!horizontal) content->anchorMax.x = 1.0f;
    if (!vertical) content->anchorMin.y = 0.0f;
    return *content;
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Vec2 hidden = glm::max(content->Size() - ViewSize(), 0.0f);
    // Content of 500 in a view of 200 can move up from 0 to 300. Content smaller than the view has
    // nothing hidden and stays at 0.
    return {Clamp(position.x, -hidden.x, 0.0f), Clamp(position.y, 0.0f, hidden.y)};
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (_finger) return;
    _finger = pointer.id;
    _lastPosition = content->Position();
    // Keeps the offset from finger to content, so the content doesn't jump to the finger.
    _grip = _lastPosition - Box::Of(GetNode()).FromScreen(pointer.position);
    velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (_finger != pointer.id) return;
    const Vec2 wanted = Box::Of(GetNode()).FromScreen(pointer.position) + _grip;
    const Vec2 allowed = Clamped(wanted);
    MoveContent(allowed + Stretched(wanted - allowed, ViewSize()));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (_finger == pointer.id) _finger.reset();
}

void ScrollView::OnLateFrame() {
    const float deltaTime = Time::UnscaledDelta();
    Vec2 position = content->Position();
    if (_finger) {
        const Vec2 moved = position - std::exchange(_lastPosition, position);
        // Follows the measured speed gradually, so one uneven last frame doesn't decide the fling.
        velocity = Lerp(velocity, moved / deltaTime, deltaTime * kVelocityFollowRate);
        return;
    }
    const Vec2 allowed = Clamped(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity[axis];
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0.0f;
        } else if (std::abs(position[axis] - allowed[axis]) > kRestDistance) {
            // Starts from the current speed, so a fling runs on past the end before it turns back.
            position[axis] = SmoothDamp(position[axis], allowed[axis], speed, elasticity, deltaTime);
        } else {
            // `deceleration` is the share of speed left after a second, so the slowdown doesn't
            // depend on the frame rate.
            speed = std::abs(speed) < kRestSpeed ? 0.0f : speed * std::pow(deceleration, deltaTime);
            position[axis] = allowed[axis] + speed * deltaTime;
        }
    }
    MoveContent(position);
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = content->Position();
    content->SetPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

// The caller keeps `glideVelocity` from one call to the next, as the smoothing carries its speed
// there.
void ScrollView::GlideContent(Vec2 target, Vec2& glideVelocity) {
    const Vec2 from = content->Position();
    MoveContent({SmoothDamp(from.x, target.x, glideVelocity.x, elasticity, Time::Delta()),
                 SmoothDamp(from.y, target.y, glideVelocity.y, elasticity, Time::Delta())});
}

}  // namespace Ui
