#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Name.h"
#include "services/gates/ParentalLockGUI.h"

namespace Vosk::UI {

// Brings the keypad gate in and out, and tells how it went. Made by AddKeypadGate.
class ParentalLockView : public Component, public ParentalLockGUI::IStateChangeListener {
public:
    using OnParentalLockDelegate = Delegate<>;

    void Show();
    void Hide();
    void HideImmediate();
    // Also while it is on its way out.
    [[nodiscard]] bool IsShowing() const { return _parentalLockState != ParentalLockState::None; }

    void SetTexts(std::string title, std::string instructions, std::string information, bool languageIsRTL);
    void SetAudio(std::shared_ptr<SoundClip> buttonTap, std::shared_ptr<SoundClip> badInput);

    [[nodiscard]] bool HideOnLostApplicationFocus() const { return _hideOnLostApplicationFocus; }
    void SetHideOnLostApplicationFocus(bool hide) { _hideOnLostApplicationFocus = hide; }

    void ParentalLockAfterStateChange(ParentalLockGUI::State state) override;

    Event<> OnSuccess;
    Event<> OnCancel;
    Event<> OnHidden;  // twice when a handler of the others calls HideImmediate

    ParentalLockGUI* ParentalLockGui = nullptr;
    ClipPlayer* ParentalLockAnimation = nullptr;
    Name ShowClipPortrait;
    Name HideClipPortrait;
    Name ShowClipLandscape;
    Name HideClipLandscape;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

private:
    enum class ParentalLockState { None, Show, Hide };

    void ChooseClips();
    void PlayFromStart(Name clip);

    bool _hideOnLostApplicationFocus = true;
    ParentalLockState _parentalLockState = ParentalLockState::None;
    Name _showClip;
    Name _hideClip;
    float _timeAnimationFinished = 0.0f;
};

}  // namespace Vosk::UI
