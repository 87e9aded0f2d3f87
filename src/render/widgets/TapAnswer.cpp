#include "render/widgets/TapAnswer.h"

#include "core/Layers.h"
#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kTouchRayLength = 100.0f;
// What takes a finger before a prop behind it: icons and tools, worn things, the magnifier, the character, and the
// scenery that hides the prop.
constexpr LayerMask kInFront = LayerBit(Layers::ToolIcon) | LayerBit(Layers::Accessory) | LayerBit(Layers::Magnifier) |
                               LayerBit(Layers::Character) | LayerBit(Layers::Cover);

}  // namespace

void TapAnswer::OnStart() {
    if (SimplyTouch* router = SimplyTouch::Instance())
        router->AddTouchDelegate({this, &TapAnswer::OnTouch}, STTouchPriority::lowestPriority);
}

void TapAnswer::OnDestroy() {
    if (SimplyTouch* router = SimplyTouch::Instance()) router->RemoveTouchDelegate({this, &TapAnswer::OnTouch});
}

void TapAnswer::OnTouch(TouchList& touches) {
    if (!target || !IsLive()) return;
    for (const STTouch* touch : touches) {
        if (touch->State != STTouchState::Press) continue;
        const Ray ray = touch->ToRay();
        const std::optional<RayHit> hit = target->Raycast(ray, kTouchRayLength);
        if (hit && !Collider::RaycastScene(ray, hit->distance, kInFront)) return Answer(*touch);
    }
}

void TapAnswer::Answer(const STTouch& touch) const {
    if (motion) motion->Restart(clip);
    AudioManager::PlayEffect(sound, AudioManager::GetPan(touch.Position.x));
}
