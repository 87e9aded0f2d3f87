/*
 * Declares a keypad component with a portrait and a landscape layout, one of which is in use at a
 * time. The layouts are public fields that must be filled before OnCreate, which already works on
 * them. Keys come in as numbers through OnButtonPressed, and the outcome goes out as state changes
 * to a single listener.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace Vosk::UI {

// The keypad on which a grown-up types a year of birth. A ParentalLockView shows and hides it.
class ParentalLockGUI : public Component {
public:
    // Failure and ShakingFinished are passed through at once, on to Shaking and Showing.
    // LayoutChanged lasts only within FollowScreen.
    enum class State { Hidden, Showing, Cancelled, Failure, Success, Shaking, ShakingFinished, LayoutChanged };
    // Delete follows Cancel as -1 and Zero is 0, so the value of a digit key is the digit itself
    // and EnterDigit takes it unchanged.
    enum class ButtonId { Cancel = -2, Delete, Zero, One, Two, Three, Four, Five, Six, Seven, Eight, Nine };

    class IStateChangeListener {
    public:
        virtual void ParentalLockAfterStateChange(State state) = 0;

    protected:
        // Protected and not virtual, so that nobody can delete a listener through this interface.
        ~IStateChangeListener() = default;
    };

    struct Button {
        Ui::Button* UiButton = nullptr;
    };
    struct Keypad {
        std::vector<Button> UiButtons;
    };
    struct Digits {
        std::vector<Ui::Label*> UiTexts;  // the most significant first
    };
    // A label, with the least and the greatest size that its text may be given.
    struct FittedText {
        Ui::Label* label = nullptr;
        Vec2 sizeLimits;
    };
    // The keypad for one way up of the screen.
    struct Layout {
        Node* root = nullptr;
        Ui::Canvas* UiCanvas = nullptr;
        Node* UiOverlay = nullptr;
        Keypad UiKeypad;
        Node* BackgroundRectTransform = nullptr;  // the panel that shakes
        Button CancelButton;
        FittedText TitleUiText;
        FittedText InstructionsUiText;
        Digits UiDigits;
        FittedText InformationUiText;
    };

    [[nodiscard]] const std::string& TitleText() const { return _titleText; }
    [[nodiscard]] const std::string& InstructionsText() const { return _instructionsText; }
    [[nodiscard]] const std::string& InfoText() const { return _infoText; }
    void SetTitleText(std::string text);
    void SetInstructionsText(std::string text);
    void SetInfoText(std::string text);
    void SetTexts(std::string title, std::string instructions, std::string information, bool languageIsRTL);
    void SetAudio(std::shared_ptr<SoundClip> buttonTap, std::shared_ptr<SoundClip> badInput);

    // Always with empty slots.
    void ShowGUI();
    // Reports Hidden on each call, even if the keypad was hidden already.
    void HideGUI();
    // Takes a ButtonId.
    void OnButtonPressed(int buttonId);

    [[nodiscard]] State CurrentState() const { return _state; }
    // Only after OnCreate, which sets the pointer.
    [[nodiscard]] const Layout& SelectedLayout() const { return *_selectedLayout; }
    // A square screen counts as portrait. The size is the one last taken over in OnCreate or
    // FollowScreen, not the live one.
    [[nodiscard]] bool IsLandscape() const { return _screenSize.y < _screenSize.x; }

    Layout PortraitLayout;
    Layout LandscapeLayout;
    float ShakeDurationSeconds = 0.4f;
    float ButtonEnableTime = 0.3f;  // cancelling is ignored for this long after showing
    // Both limits are included: 18 and 110 pass, 17 and 111 do not.
    int lowestAcceptedAge = 18;
    int highestAcceptedAge = 110;
    // Not owned. ChangeState calls it whenever it is set, so it must stay alive until it is
    // cleared here.
    IStateChangeListener* StateChangeListener = nullptr;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SelectLayout();
    void FollowScreen();
    void SetText(const FittedText& element, const std::string& text) const;
    void ChangeState(State to);
    void ResetDigits();
    void Cancel();
    void DeleteDigit();
    void EnterDigit(int digit);
    [[nodiscard]] bool IsYearAccepted() const;
    void Shake();
    void StepShake();
    void SettlePanel() const;
    void Play(const std::shared_ptr<SoundClip>& clip, float pitch) const;

    std::string _titleText;
    std::string _instructionsText;
    std::string _infoText;
    bool _languageIsRTL = false;
    std::shared_ptr<SoundClip> _buttonTapAudioClip;
    std::shared_ptr<SoundClip> _badInputAudioClip;
    SoundSource* _audioSource = nullptr;
    // Points at one of the two layouts in this same object; null until OnCreate.
    Layout* _selectedLayout = nullptr;
    Vec2 _screenSize;
    // The number of digits entered, and so the index of the slot to fill next.
    size_t _currentDigit = 0;
    State _state = State::Hidden;
    // Has a meaning only in Shaking.
    Vec3 _backgroundPositionBeforeShake;
    float _shakeStartTime = 0.0f;
    float _timeShown = 0.0f;
    // Held from ShowGUI to HideGUI, so also during a shake and while an answered gate is still
    // leaving.
    std::optional<Input::Capture> _capture;
};

}  // namespace Vosk::UI
