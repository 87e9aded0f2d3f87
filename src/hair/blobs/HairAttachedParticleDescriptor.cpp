/*
 * Takes the longer of a curve's x and y as its duration, so that neither is cut short: 0.2 and 0.3
 * give 0.3.
 */
#include "hair/blobs/HairAttachedParticleDescriptor.h"

namespace {

float GetCurveDuration(const Vector3Curve& curve) {
    return std::max(curve.x.Duration(), curve.y.Duration());
}

}  // namespace

void HairAttachedParticleDescriptor::Init() {
    createAnimationDuration = GetCurveDuration(createAnimationCurve);
    bounceAnimationDuration = GetCurveDuration(bounceAnimationCurve);
    destroyAnimationDuration = GetCurveDuration(destroyAnimationCurve);
}
