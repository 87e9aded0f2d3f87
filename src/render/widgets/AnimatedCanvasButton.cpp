#include "render/widgets/AnimatedCanvasButton.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"

namespace {

constexpr float kScaleInDuration = 0.2f;
constexpr float kScaleOutDuration = 0.1f;

}  // namespace

auto ExposedSelectionStateButton::exposedCurrentExposedSelectionState() const -> ExposedSelectionState {
    switch (CurrentState()) {
        case State::Selected: return ExposedSelectionState::Highlighted;
        case State::Pressed: return ExposedSelectionState::Pressed;
        case State::Disabled: return ExposedSelectionState::Disabled;
        case State::Normal: break;
    }
    return ExposedSelectionState::Normal;
}

void AnimatedCanvasButton::SetMode(CanvasButtonMode mode, float overrideTime) {
    _mode = mode;
    if (overrideTime <= 0.0f) return;
    _prevMode = mode;
    _modeOverrideTime = overrideTime;
}

std::string AnimatedCanvasButton::GetMappingKey(CanvasButtonMode mode) const {
    if (animatorMappings.empty())
        return mode == CanvasButtonMode::In ? "in" : mode == CanvasButtonMode::Out ? "out" : "";
    const auto mapping = std::ranges::find(animatorMappings, mode, &CanvasAnimatorMapping::mode);
    return mapping == animatorMappings.end() ? "" : mapping->animatorStateKey;
}

void AnimatedCanvasButton::OnFrame() {
    if (_modeOverrideTime >= 0.0f) {
        _modeOverrideTime -= Time::Delta();
        if (_modeOverrideTime < 0.0f) _mode = std::exchange(_prevMode, CanvasButtonMode::None);
    } else if (button) {
        FollowButton();
    }
    if (_mode != CanvasButtonMode::None) _targetScale = _initialScale * ScaleFactor();
    GetNode().SetLocalScale(_targetScale);
}

void AnimatedCanvasButton::FollowButton() {
    using State = ExposedSelectionStateButton::ExposedSelectionState;
    const bool pressed = button->exposedCurrentExposedSelectionState() == State::Pressed;
    const CanvasButtonMode mode = pressed ? CanvasButtonMode::In : CanvasButtonMode::Out;
    if (std::exchange(_mode, mode) == mode) return;
    _scaleTimeStart = Time::Now();
    if (const std::string clip = GetMappingKey(mode); animator && !clip.empty()) animator->Play(clip);
}

float AnimatedCanvasButton::ScaleFactor() const {
    const float elapsed = Time::Now() - _scaleTimeStart;
    if (_mode == CanvasButtonMode::In) {
        return Lerp(1.0f, maxScaleSize, scaleInCurve.Evaluate(std::min(elapsed / kScaleInDuration, 1.0f)));
    }
    return Lerp(maxScaleSize, 1.0f, scaleOutCurve.Evaluate(std::min(elapsed / kScaleOutDuration, 1.0f)));
}
