/*
 * Moves a strand's control points step by step and runs the spring that trails behind them.
 * UpdateHair does one thing per call, growing, bouncing or sinking, as the counters growFrame,
 * _bounceFrame and goDownFramesLeft decide, and then calls UpdatePositions. Sinking uses what a
 * tool left behind: deltaP on the points, and deltaLocalTouch and touchDownFrames on the strand.
 * The spring keeps its state in springHairPoint and leaves p alone, so InitSpringPhysicsHair has
 * to place it on the points before its updates mean anything.
 */
#include "character/Character.h"
#include "core/game/Game.h"
#include "hair/CharacterHairs.h"
#include "hair/strand/Hair.h"
#include "hair/types/HairType.h"

namespace {

constexpr float kSegmentShare = 0.25f;     // of the length: the longest that a segment may be
constexpr float kAfroSegmentShare = 0.2f;  // and the shortest, towards the tip of an afro strand
constexpr float kStretchRate = 10.0f;
constexpr float kGrowthPerFrame = 0.005f;
constexpr int kBounceFrames = 10;
constexpr float kBounceStretch = 1.03f;
constexpr float kAfroGravity = 0.012f;
constexpr float kAfroShrink = 0.05f;
constexpr float kStraightGravity = 0.04f;
constexpr float kStraightShrink = 0.01f;
constexpr float kLongestSpringStep = 0.03f;
constexpr float kSmoothLengthRate = 16.0f;

}  // namespace

// Works from the root outwards, so each segment is measured from a point that is already
// corrected. With length 1 and multiplier 1, a segment of 0.5 is scaled by 0.25 / 0.5 and ends at
// 0.25.
void Hair::LimitLength(float lengthMultiplier) {
    const float longest = length * lengthMultiplier * kSegmentShare;
    const float shortestAfro = length * lengthMultiplier * kAfroSegmentShare;
    for (size_t i = 0; i + 1 < hairpoints.size(); ++i) {
        const Vec2 from = hairpoints[i].p;
        Vec2& to = hairpoints[i + 1].p;
        const float distance = Distance(from, to);
        // Coincident points give no direction to stretch along, and the afro branch would divide
        // by zero.
        if (distance == 0.0f) continue;

        if (distance > longest) {
            to = from + (to - from) * (longest / distance);
        } else if (_hairType == HairTypeEnum::Afro && i > 1 && distance < shortestAfro) {
            // Short afro strands may stay compact. With _maxLength 1 and length 0.3, puffiness is
            // 0.5, so a segment of 0.03 whose minimum is 0.06 is scaled by 1.5 to 0.045.
            const float puffiness = InverseLerp(0.2f * _maxLength, 0.4f * _maxLength, length);
            to = from + (to - from) * Lerp(1.0f, shortestAfro / distance, puffiness);
        }
    }
}

void Hair::EnsureMinimumLength() {
    const float wanted = length * kSegmentShare;
    for (size_t i = 0; i + 1 < hairpoints.size(); ++i) {
        const Vec2 segment = hairpoints[i + 1].p - hairpoints[i].p;
        const float distance = Length(segment);
        if (distance == 0.0f || distance >= wanted) continue;
        // Adds a part of what is missing, so growth looks smooth. At a deltaTime of 0.02 that is a
        // fifth: a segment of 0.2 that should be 0.25 gains 0.01.
        hairpoints[i + 1].p += segment * (wanted / distance - 1.0f) * Game::deltaTime * kStretchRate;
    }
}

void Hair::UpdateHair() {
    // The order is a priority: a bounce waits while the strand grows, and sinking waits for both.
    // Their counters stand still meanwhile.
    if (growFrame > 0) {
        --growFrame;
        length += kGrowthPerFrame;
        EnsureMinimumLength();
    } else if (_bounceFrame > 0) {
        BounceTip();
    } else if (goDownFramesLeft > 0) {
        // Counted down first, so that FallOff reaches the end of its curve on the last frame. Of
        // 10 frames the first evaluates at 0.1 and the last at 1.
        --goDownFramesLeft;
        GoDownUpdate();
        LimitLength(1.0f);
    } else {
        return;
    }
    UpdatePositions();
}

void Hair::BounceHair() {
    // A bounce under way is not restarted, so repeated calls cannot keep stretching the tip.
    if (_bounceFrame <= 0) _bounceFrame = kBounceFrames;
    UpdateHair();
}

void Hair::BounceTip() {
    const Vec2 from = hairpoints[hairpoints.size() - 2].p;
    Vec2& tip = hairpoints.back().p;
    // Five stretches by 1.03 are followed by five divisions by it, so the last segment ends at its
    // old length if nothing else moves it. Needs at least two points.
    tip = from + (tip - from) * (_bounceFrame > kBounceFrames / 2 ? kBounceStretch : 1.0f / kBounceStretch);
    --_bounceFrame;
}

void Hair::GoDownUpdate() {
    if (_hairType == HairTypeEnum::Afro) {
        GoDownAfro();
    } else {
        GoDownStraight();
    }
    // The last frame still uses the touch's motion. After that it must not feed a later sinking.
    if (goDownFramesLeft == 0) deltaLocalTouch = {};
}

Vec2 Hair::LocalDown() const {
    return trans.InverseTransformDirection(-kUp);
}

float Hair::FallOff() const {
    // Zero stops a straight strand from moving, while an afro one keeps its gravity, which is not
    // scaled by this.
    if (!_hairTypeData || _goDownTotalFrames <= 0) return 0.0f;
    return _hairTypeData->hairFallOffCurve.Evaluate(1.0f - float(goDownFramesLeft) / float(_goDownTotalFrames));
}

void Hair::GoDownAfro() {
    const float shrink = kAfroShrink * _randGoDown * FallOff();
    // Gravity fades in with length: with _maxLength 1, a strand of 0.15 gets half of it.
    const Vec2 gravity = LocalDown() * kAfroGravity * InverseLerp(0.1f * _maxLength, 0.2f * _maxLength, length);
    for (size_t i = 1; i < hairpoints.size(); ++i) {
        hairpoints[i].p += (hairpoints[i - 1].p - hairpoints[i].p) * shrink;
        if (i > 2) hairpoints[i].p += gravity;
    }
}

void Hair::GoDownStraight() {
    // A flick drops the strand by its speed, a short touch by how long it was.
    const float flick = std::min(LengthSquared(deltaLocalTouch) / Game::deltaTime / 10.0f, 1.0f);
    const float held = float(touchDownFrames) / 10.0f;
    // A touch of 4 frames with almost no flick weighs 0.4. From 10 frames on, the flick alone
    // decides, however small it is.
    const float weight = held < 1.0f && flick < 0.1f ? held : flick;

    const float fallOff = FallOff();
    Vec2 gravity = LocalDown() * kStraightGravity * Lerp(0.0f, 0.9f, weight);
    float impulseShare = 1.0f;
    for (size_t i = 1; i < hairpoints.size(); ++i) {
        HairPoint& point = hairpoints[i];
        const Vec2 segment = point.p - hairpoints[i - 1].p;
        const Vec2 along = Normalized(segment);
        const Vec2 across{-along.y, along.x};
        // The axes match those of Strand::DragPoint. Bending sideways works both ways, but an
        // impulse towards the root is dropped, so it cannot push the strand into itself.
        const Vec2 impulse = across * point.deltaP.x + along * std::max(0.0f, point.deltaP.y) * fallOff;
        point.p += (gravity - segment * kStraightShrink + impulse * impulseShare * 0.8f) * fallOff;

        // Gravity weakens by a quarter from point to point, while the impulse fades both along the
        // strand and, through deltaP, from frame to frame.
        gravity *= 0.75f;
        point.deltaP *= 0.8f;
        impulseShare -= 0.2f;
    }
}

// Starts the springs at rest on their points, so the first update does not pull them in from
// elsewhere. The root has no spring, and the strand needs at least that one point.
void Hair::InitSpringPhysicsHair() {
    for (HairPoint& point : std::span(hairpoints).subspan(1)) {
        point.springHairPoint.position = point.p;
    }
}

void Hair::SpringPhysicsHairUpdate(float deltaTime, float springSpeed, float springDamper,
                                   float springEffectMultiplier) {
    const Vec2 head = Inverse(trans.rotation) * Vec3(character->characterHairs->GetHeadVelocityClamped(), 0.0f);
    // A long frame would make the spring overshoot, so it is cut to a short step.
    const float step = std::min(deltaTime, kLongestSpringStep);
    _smoothLength = Lerp(_smoothLength, length, step * kSmoothLengthRate);

    for (size_t i = 1; i < hairpoints.size(); ++i) {
        const Vec2 target = hairpoints[i].p;
        auto& [position, velocity, displacement] = hairpoints[i].springHairPoint;
        // Damping and the head's pull both grow towards the tip. For point 4 of 5 this is 0.8,
        // which gives 1.6 times the damping and 0.64 of _smoothLength as the head's share.
        const float along = float(i) / float(hairPointsCount);
        velocity -= velocity * springDamper * (along * 2.0f) * step;
        // The velocity is updated before the position that uses it, which keeps the spring
        // steadier.
        velocity += (target - position) * springSpeed * _springHairRandomMultiplier * step;
        position += head * (_smoothLength * (along * 4.0f) * 0.2f) + velocity * step;
        displacement = (target - position) * springEffectMultiplier;
    }
}
