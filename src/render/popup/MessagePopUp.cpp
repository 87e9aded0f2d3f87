/*
 * Shows one message at a time and hands out tasks that end with it. DisplayMessage fills the box,
 * starts the fade and keeps the task's source in _awaiter, which a click or the end of a fade
 * completes. CloseMessage does the like with _closing. Sources are moved out of these members
 * before they complete, as a resumed waiter may call straight back into the box.
 */
#include "render/popup/MessagePopUp.h"

#include "core/sound/SimplyAudio.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Selection.h"
#include "render/transitions/SimpleFader.h"

namespace {

constexpr float kTintSmoothTime = 0.1f;
// SetIcon indexes this by the enum's value, so the order must match. None hides the icon and
// starts no clip.
constexpr std::array kIconClips{"", "loading", "error", "fail", "success", "waiting"};  // by MessageType

Vec2 SizeOf(const Ui::Picture& picture) {
    return {picture.texture->Width(), picture.texture->Height()};
}

// Waiters resume inside this, and may begin another display: leave it until the state is in order.
void Finish(std::optional<TaskSource<>> wait) {
    if (wait) wait->Complete();
}

}  // namespace

void MessagePopUp::Init() {
    _origBackgroundColor = _targetColor = background->color;
    group->blocksPointer = fader->show;
    _origMessageIconScale = messageIconImage->GetNode().LocalScale();
    // LateTick measures later pictures against this, so the icon needs its first texture by now.
    _origMessageIconSize = SizeOf(*messageIconImage);
}

void MessagePopUp::Tick() {
    group->blocksPointer = fader->show;
    const Vec3 tint = SmoothDamp(Vec3(background->color.ToVec4()), Vec3(_targetColor.ToVec4()), _colorVelocity,
                                 kTintSmoothTime, Time::Delta());
    background->color = messageText->color = {tint.x, tint.y, tint.z};
}

// Pictures of other sizes keep the first one's density.
void MessagePopUp::LateTick() {
    // After a first picture of 64 x 64, one of 128 x 64 gives (2, 1) and is drawn twice as wide.
    const Vec2 growth = SizeOf(*messageIconImage) / _origMessageIconSize;
    messageIconImage->GetNode().SetLocalScale(_origMessageIconScale * Vec3(growth, 1.0f));
}

Task<> MessagePopUp::DisplayMessage(std::string message, CompleteType completeType, MessageType messageType,
                                    bool playSound, float leastAmountOfDisplayTime) {
    canvas->SetEnabled(true);
    _completeType = completeType;
    messageText->text = std::move(message);
    _leastAmountOfDisplayTime = leastAmountOfDisplayTime;
    _displayTimeStamp = Time::Now();
    SetIcon(messageType);
    if (playSound) PlaySound(messageType);
    // Read before Show(true), fader->show still tells whether the box was up: if so the colour
    // glides, otherwise it jumps.
    SetTargetColor(messageType, fader->show);
    const bool awaitsClick = completeType == CompleteType::OnClick || completeType == CompleteType::OnClickAndFadeOut;
    closeButtonFader->Show(awaitsClick, fader->show);

    // A display that was waiting ends here, and no new one takes its place.
    if (completeType == CompleteType::None) {
        Finish(std::exchange(_awaiter, {}));
        return {};
    }
    const TaskSource<> display;
    const auto earlierDisplay = std::exchange(_awaiter, display);
    const auto earlierClosing = std::exchange(_closing, {});
    // Both flags are reset before the fade starts, so that OnFadedIn sees no click left from an
    // earlier display.
    _fadingIn = true;
    _clicked = false;
    fader->Show(true, {this, &MessagePopUp::OnFadedIn});
    Finish(earlierDisplay);
    Finish(earlierClosing);
    // Taken from the local source, as a resumed waiter may have put another into _awaiter.
    return display.GetTask();
}

Task<> MessagePopUp::CloseMessage() {
    // A second call during the fade shares the first one's source.
    if (!_closing) _closing.emplace();
    fader->Show(false, {this, &MessagePopUp::OnClosed});
    return _closing->GetTask();
}

void MessagePopUp::OnClick(bool overrideWaiting) {
    const bool tooEarly = Time::Now() - _displayTimeStamp < _leastAmountOfDisplayTime && !overrideWaiting;
    if (tooEarly || !_awaiter || _closing) return;
    if (_completeType == CompleteType::OnClickAndFadeOut) {
        fader->Show(false, {this, &MessagePopUp::OnDismissed});
    } else if (_completeType == CompleteType::OnClick) {
        // Remembered, so that a click during the fade-in ends the display in OnFadedIn.
        _clicked = true;
        if (!_fadingIn) Finish(std::exchange(_awaiter, {}));
    }
}

void MessagePopUp::OnFadedIn() {
    _fadingIn = false;
    if (_completeType == CompleteType::FadeIn || _clicked) Finish(std::exchange(_awaiter, {}));
}

// The touch router is mute for as long as the close button is selected.
void MessagePopUp::OnDismissed() {
    _completeType = CompleteType::None;
    Ui::Select(nullptr);
    Finish(std::exchange(_awaiter, {}));
}

void MessagePopUp::OnClosed() {
    // Off before waiters resume, or a display begun by one of them would be switched off again.
    canvas->SetEnabled(false);
    // Emptied first, since OnClick ignores clicks while it is set.
    const auto closing = std::exchange(_closing, {});
    OnDismissed();
    Finish(closing);
}

void MessagePopUp::SetIcon(MessageType type) {
    messageIconImage->GetNode().SetActive(type != MessageType::None);
    if (type != MessageType::None) messageIconAnimator->Restart(kIconClips.at(size_t(type)));
}

void MessagePopUp::PlaySound(MessageType type) {
    SimplyAudio* audio = SimplyAudio::Instance();
    if (!audio) return;
    if (type == MessageType::Success) audio->PlayEffect(successSound);
    if (type == MessageType::Error || type == MessageType::Fail) audio->PlayEffect(errorSound);
}

void MessagePopUp::SetTargetColor(MessageType type, bool animate) {
    _targetColor = _origBackgroundColor;
    for (const MessageBackgroundColor& entry : messageBackgroundColors) {
        if (entry.messageType == type) _targetColor = entry.backgroundColor;
    }
    if (!animate) background->color = _targetColor;
}
