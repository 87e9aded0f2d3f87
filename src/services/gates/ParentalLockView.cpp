/*
 * Plays the clips that bring the keypad in and out, and turns its state changes into events.
 * Cancelling or passing raises its event and starts the hide clip; OnFrame waits for the clip's
 * end and then hides the keypad, which comes back as the Hidden state and raises OnHidden.
 */
#include "services/gates/ParentalLockView.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"

namespace Vosk::UI {

void ParentalLockView::OnStart() {
    ChooseClips();
    ParentalLockGui->StateChangeListener = this;
}

void ParentalLockView::OnFrame() {
    if (_parentalLockState == ParentalLockState::Hide && Time::Now() >= _timeAnimationFinished) HideImmediate();
}

void ParentalLockView::OnFocus(bool focused) {
    // Losing focus skips the hide clip and raises neither OnSuccess nor OnCancel, only OnHidden.
    if (focused || !_hideOnLostApplicationFocus || !IsShowing()) return;
    ParentalLockAnimation->Stop();
    HideImmediate();
}

void ParentalLockView::Show() {
    // A gate on its way out is brought back with empty slots; one that is already shown keeps its
    // digits.
    if (std::exchange(_parentalLockState, ParentalLockState::Show) == ParentalLockState::Show) return;
    ParentalLockGui->ShowGUI();
    PlayFromStart(_showClip);
}

void ParentalLockView::Hide() {
    if (std::exchange(_parentalLockState, ParentalLockState::Hide) == ParentalLockState::Hide) return;
    PlayFromStart(_hideClip);
}

void ParentalLockView::HideImmediate() {
    // Cleared first, because HideGUI raises OnHidden and a handler may call Show, whose state must
    // not be overwritten.
    _parentalLockState = ParentalLockState::None;
    ParentalLockGui->HideGUI();
}

void ParentalLockView::SetTexts(std::string title, std::string instructions, std::string information,
                                bool languageIsRTL) {
    ParentalLockGui->SetTexts(std::move(title), std::move(instructions), std::move(information), languageIsRTL);
}

void ParentalLockView::SetAudio(std::shared_ptr<SoundClip> buttonTap, std::shared_ptr<SoundClip> badInput) {
    ParentalLockGui->SetAudio(std::move(buttonTap), std::move(badInput));
}

void ParentalLockView::ParentalLockAfterStateChange(ParentalLockGUI::State state) {
    using enum ParentalLockGUI::State;
    switch (state) {
        case Hidden: return OnHidden();
        case Cancelled: OnCancel(); return Hide();
        case Success: OnSuccess(); return Hide();
        case LayoutChanged: return ChooseClips();
        default: return;
    }
}

void ParentalLockView::ChooseClips() {
    const bool landscape = ParentalLockGui->IsLandscape();
    const Name shownWith = std::exchange(_showClip, landscape ? ShowClipLandscape : ShowClipPortrait);
    _hideClip = landscape ? HideClipLandscape : HideClipPortrait;
    // The other layout is still where its last hide clip left it.
    if (_parentalLockState == ParentalLockState::Show && shownWith != _showClip) PlayFromStart(_showClip);
}

void ParentalLockView::PlayFromStart(Name clip) {
    const ClipPlayer::Playback* playback = ParentalLockAnimation->Find(clip);
    // Without the clip the finishing time stays as it was, so after Hide the gate goes as soon as
    // that earlier time has passed.
    if (!playback) return;
    _timeAnimationFinished = Time::Now() + playback->Length();
    ParentalLockAnimation->Restart(clip);
    ParentalLockAnimation->Sample();
}

}  // namespace Vosk::UI
