#include "render/widgets/TapAnswer.h"

#include "core/sound/AudioManager.h"
#include "core/touch/SimplyTouch.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float kTouchRayLength = 100.0f;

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
        if (target->Raycast(touch->ToRay(), kTouchRayLength)) return Answer(*touch);
    }
}

void TapAnswer::Answer(const STTouch& touch) const {
    if (motion) motion->Restart(clip);
    AudioManager::PlayEffect(sound, AudioManager::GetPan(touch.Position.x));
}
