/*
 * Runs a keypad as a state machine in which ChangeState sets the keys on or off, starts the
 * follow-up step and tells the listener. Keys and the back key meet in OnButtonPressed, digits
 * fill the slots, and the last digit decides between Success and Failure. A failure leads through
 * a shake, driven by OnFrame, back to an empty keypad, while success and cancelling leave the
 * panel up until HideGUI is called. The work goes to the layout that _selectedLayout points at, so
 * OnCreate must run before ShowGUI or HideGUI.
 */
#include "services/gates/ParentalLockGUI.h"

#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "services/locale/TextHelpers.h"

namespace Vosk::UI {
namespace {

constexpr const char* kDigitDefaultText = "_";
constexpr float kCancelPitch = 0.5f;
constexpr float kDeletePitch = 0.7f;
// Digit 0 sounds at pitch 1.0 and digit 9 at 1.0 + 0.05 * 9 = 1.45.
constexpr float kPitchPerDigit = 0.05f;
constexpr float kShakeStep = 10.0f;
constexpr float kShakeRate = 50.0f;

}  // namespace

void ParentalLockGUI::OnCreate() {
    // SelectLayout reads the orientation from this size, and HideGUI works on the layout that it
    // picks, so the order matters.
    _screenSize = Screen::Size();
    SelectLayout();
    HideGUI();
    _audioSource = GetNode().Get<SoundSource>();
}

void ParentalLockGUI::OnFrame() {
    if (_screenSize != Screen::Size()) FollowScreen();
    if (_state == State::Shaking) StepShake();
    // On the key's release, as the cancel button acts on a finger's lift.
    if (Input::RawBackReleased()) OnButtonPressed(int(ButtonId::Cancel));
}

// Before OnCreate there is no layout yet; the text is kept and SelectLayout applies it later.
void ParentalLockGUI::SetTitleText(std::string text) {
    _titleText = std::move(text);
    if (_selectedLayout) SetText(_selectedLayout->TitleUiText, _titleText);
}

void ParentalLockGUI::SetInstructionsText(std::string text) {
    _instructionsText = std::move(text);
    if (_selectedLayout) SetText(_selectedLayout->InstructionsUiText, _instructionsText);
}

void ParentalLockGUI::SetInfoText(std::string text) {
    _infoText = std::move(text);
    if (_selectedLayout) SetText(_selectedLayout->InformationUiText, _infoText);
}

void ParentalLockGUI::SetTexts(std::string title, std::string instructions, std::string information,
                               bool languageIsRTL) {
    // Set first, because fitting each of the texts below reads it.
    _languageIsRTL = languageIsRTL;
    SetTitleText(std::move(title));
    SetInstructionsText(std::move(instructions));
    SetInfoText(std::move(information));
}

void ParentalLockGUI::SetAudio(std::shared_ptr<SoundClip> buttonTap, std::shared_ptr<SoundClip> badInput) {
    _buttonTapAudioClip = std::move(buttonTap);
    _badInputAudioClip = std::move(badInput);
}

void ParentalLockGUI::ShowGUI() {
    // Has to come before the state changes, as SettlePanel acts only in Shaking.
    SettlePanel();
    ResetDigits();
    _selectedLayout->root->SetActive(true);
    _selectedLayout->UiCanvas->SetEnabled(true);
    _selectedLayout->UiOverlay->SetActive(true);
    // A return after a wrong year comes through here too, so the wait in Cancel starts again.
    _timeShown = Time::Now();
    _capture.emplace();
    ChangeState(State::Showing);
}

void ParentalLockGUI::HideGUI() {
    SettlePanel();
    ResetDigits();
    _selectedLayout->UiCanvas->SetEnabled(false);
    _selectedLayout->UiOverlay->SetActive(false);
    _capture.reset();
    // Last, because whoever hears of it may show the keypad again.
    ChangeState(State::Hidden);
}

void ParentalLockGUI::OnButtonPressed(int buttonId) {
    // The back key does not go through the buttons' interactable flags, so the state is checked
    // here as well.
    if (_state != State::Showing) return;
    switch (ButtonId(buttonId)) {
        case ButtonId::Cancel: return Cancel();
        case ButtonId::Delete: return DeleteDigit();
        default: return EnterDigit(buttonId);
    }
}

void ParentalLockGUI::SelectLayout() {
    _selectedLayout = IsLandscape() ? &LandscapeLayout : &PortraitLayout;
    (IsLandscape() ? PortraitLayout : LandscapeLayout).root->SetActive(false);
    // Each layout has labels of its own, so the kept texts are fitted anew for the chosen one.
    SetTexts(_titleText, _instructionsText, _infoText, _languageIsRTL);
}

// A keypad that was waiting for a year starts over in the new layout; any other goes on as it was.
void ParentalLockGUI::FollowScreen() {
    const State before = _state;
    // Done while _selectedLayout still points at the panel that the shake has moved.
    SettlePanel();
    _screenSize = Screen::Size();
    SelectLayout();
    ResetDigits();
    ChangeState(State::LayoutChanged);
    if (before == State::Showing || before == State::Shaking) {
        ShowGUI();
    } else {
        // Set directly, since ChangeState would tell the listener of a Success or Cancelled a
        // second time.
        _state = before;
    }
}

void ParentalLockGUI::SetText(const FittedText& element, const std::string& text) const {
    // An empty text leaves the label as it was.
    if (text.empty()) return;
    Ui::Label& label = *element.label;
    TextHelpers::Fitted fitted = TextHelpers::LineBrokenTextConstrainedToAutoresizedRect(
        text, *label.style.font, Ui::Box::Of(label.GetNode()).Size(), element.sizeLimits, _languageIsRTL);
    // The text arrives already broken into lines and with its size chosen, so the label must not
    // wrap it again.
    label.minSize = 0.0f;
    label.style.wrap = false;
    label.style.size = float(fitted.fontSize);
    label.text = std::move(fitted.text);
}

void ParentalLockGUI::ChangeState(State to) {
    _state = to;
    _selectedLayout->CancelButton.UiButton->interactable = to == State::Showing;
    for (const Button& button : _selectedLayout->UiKeypad.UiButtons) {
        button.UiButton->interactable = to == State::Showing;
    }
    // Both calls change the state again before the listener is told. It is therefore given _state
    // and not the argument: a Failure reaches it as Shaking.
    if (to == State::ShakingFinished) ShowGUI();
    if (to == State::Failure) Shake();
    if (StateChangeListener) StateChangeListener->ParentalLockAfterStateChange(_state);
}

void ParentalLockGUI::ResetDigits() {
    _currentDigit = 0;
    for (Ui::Label* slot : _selectedLayout->UiDigits.UiTexts) {
        slot->text = kDigitDefaultText;
    }
}

void ParentalLockGUI::Cancel() {
    if (Time::Now() - _timeShown < ButtonEnableTime) return;
    Play(_buttonTapAudioClip, kCancelPitch);
    ChangeState(State::Cancelled);
}

void ParentalLockGUI::DeleteDigit() {
    // With nothing entered the index stays at 0 and the first slot is merely blanked again.
    if (_currentDigit > 0) --_currentDigit;
    _selectedLayout->UiDigits.UiTexts[_currentDigit]->text = kDigitDefaultText;
    Play(_buttonTapAudioClip, kDeletePitch);
}

void ParentalLockGUI::EnterDigit(int digit) {
    const std::vector<Ui::Label*>& slots = _selectedLayout->UiDigits.UiTexts;
    // Filling the last slot leaves Showing, and keys count only in Showing, so the index is still
    // inside the slots here.
    slots[_currentDigit++]->text = std::to_string(digit);
    // Before the check, so that the tap does not cut off the sound of a wrong year.
    Play(_buttonTapAudioClip, 1.0f + kPitchPerDigit * float(digit));
    if (_currentDigit == slots.size()) ChangeState(IsYearAccepted() ? State::Success : State::Failure);
}

// Needs a digit in each slot, as std::stoi throws on the placeholder. Only years are compared, not
// birthdays: in 2024 the digits 2, 0, 0, 6 build 2006 and an age of 18, which passes by default,
// while 2007 gives 17 and fails.
bool ParentalLockGUI::IsYearAccepted() const {
    int year = 0;
    for (const Ui::Label* slot : _selectedLayout->UiDigits.UiTexts) {
        year = year * 10 + std::stoi(slot->text);
    }
    const int age = Time::Local().year - year;
    return age >= lowestAcceptedAge && age <= highestAcceptedAge;
}

void ParentalLockGUI::Shake() {
    _shakeStartTime = Time::Now();
    // Saved before the state becomes Shaking, because from then on SettlePanel may put it back.
    _backgroundPositionBeforeShake = _selectedLayout->BackgroundRectTransform->LocalPosition();
    Play(_badInputAudioClip, 1.0f);
    ChangeState(State::Shaking);
}

void ParentalLockGUI::StepShake() {
    Node& panel = *_selectedLayout->BackgroundRectTransform;
    // Each frame moves the panel on from where the last one left it, so the offsets add up and
    // only the saved position brings it home.
    panel.SetLocalPosition(panel.LocalPosition() + kRight * (kShakeStep * std::sin(kShakeRate * Time::Now())));
    if (Time::Now() - _shakeStartTime <= ShakeDurationSeconds) return;
    // Once the state has left Shaking this would do nothing and the panel would stay displaced.
    SettlePanel();
    ChangeState(State::ShakingFinished);
}

// However a shake ends, the panel goes back to its place.
void ParentalLockGUI::SettlePanel() const {
    if (_state != State::Shaking) return;
    _selectedLayout->BackgroundRectTransform->SetLocalPosition(_backgroundPositionBeforeShake);
}

void ParentalLockGUI::Play(const std::shared_ptr<SoundClip>& clip, float pitch) const {
    if (!clip || !_audioSource) return;
    _audioSource->clip = clip;
    _audioSource->pitch = pitch;
    _audioSource->Play();
}

}  // namespace Vosk::UI
