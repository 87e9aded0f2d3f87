/*
 * Runs a panel from fade-in to the destruction of its node; holding _capture is what counts as
 * open.
 */
#include "desktop/panels/Panel.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"

namespace {

constexpr float kSmallestScale = 0.85f;
constexpr float kOvershoot = 0.07f;

}  // namespace

void Panel::Close() {
    if (!IsOpen()) return;
    // Reset before closed is raised, so a handler that calls Close again returns at once.
    _capture.reset();
    group->blocksPointer = false;
    closed();
}

void Panel::OnCreate() {
    GetNode().KeepAcrossScenes();
    _capture.emplace();
    Show(0.0f);
}

void Panel::OnFrame() {
    if (Input::RawBackPressed()) Close();
    Show(Clamp01(_shown + Time::UnscaledDelta() / (IsOpen() ? fadeInSeconds : -fadeOutSeconds)));
    if (!IsOpen() && _shown == 0.0f) GetNode().Destroy();
}

void Panel::Show(float amount) {
    group->alpha = _shown = amount;
    // Halfway the scale is 0.925 + 0.07 = 0.995; at 1 the sine has died away and the card rests at
    // full size.
    if (card) card->SetLocalScale(Lerp(kSmallestScale, 1.0f, amount) + kOvershoot * std::sin(amount * kPi));
}
