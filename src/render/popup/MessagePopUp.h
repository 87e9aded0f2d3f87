#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/update/MasterBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Forward.h"

class SAEffect;
class SimpleFader;

// The modal message box. A display that is still waiting ends when the next one begins, or when the box has closed.
class MessagePopUp : public MasterBehaviour {
public:
    enum class MessageType { None, Loading, Error, Fail, Success, Waiting };
    // When a display ends. None only changes the content, and OnClick leaves the pop-up showing.
    enum class CompleteType { None, FadeIn, OnClick, OnClickAndFadeOut };
    struct MessageBackgroundColor {
        MessageType messageType;
        Color backgroundColor;
    };

    void Init() override;
    void Tick() override;
    void LateTick() override;

    Task<> DisplayMessage(std::string message, CompleteType completeType, MessageType messageType,
                          bool playSound = false, float leastAmountOfDisplayTime = 0.0f);
    Task<> CloseMessage();
    // `overrideWaiting` lets it through before the least display time.
    void OnClick(bool overrideWaiting);

    void SetIcon(MessageType type);
    void PlaySound(MessageType type);
    void SetTargetColor(MessageType type, bool animate);

    Ui::Canvas* canvas = nullptr;
    Ui::Box* root = nullptr;
    Ui::Group* group = nullptr;
    SimpleFader* fader = nullptr;
    Ui::Label* messageText = nullptr;  // it takes the background's colour
    Ui::Picture* messageIconImage = nullptr;
    ClipPlayer* messageIconAnimator = nullptr;
    Ui::Picture* background = nullptr;
    SimpleFader* closeButtonFader = nullptr;
    Ui::Picture* closeButtonBackground = nullptr;
    std::vector<MessageBackgroundColor> messageBackgroundColors;  // the last match counts
    std::shared_ptr<SAEffect> successSound;
    std::shared_ptr<SAEffect> errorSound;

private:
    void OnFadedIn();
    void OnDismissed();
    void OnClosed();

    std::optional<TaskSource<>> _awaiter;  // of the display
    std::optional<TaskSource<>> _closing;
    CompleteType _completeType = CompleteType::None;
    bool _fadingIn = false;
    bool _clicked = false;
    float _leastAmountOfDisplayTime = 0.0f;
    float _displayTimeStamp = 0.0f;
    Color _origBackgroundColor;
    Color _targetColor;
    Vec3 _colorVelocity;
    Vec3 _origMessageIconScale;
    Vec2 _origMessageIconSize;
};
