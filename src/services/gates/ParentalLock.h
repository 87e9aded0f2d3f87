#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "services/gates/SwipeRecognizer.h"

class Font;

// The gate that asks a grown-up for a two-finger swipe. While it is up it takes every finger and the back key.
class ParentalLock : public Component {
public:
    enum class ParentalLockSize { Small, Medium, Large };
    using ParentalLockDelegate = Delegate<bool>;

    // The Template that Show makes the gate from; see RegisterSwipeGate.
    static constexpr const char* kResourceName = "ParentalLock";

    // `onComplete` hears whether it was passed, once the gate has gone. Does nothing while one is up.
    static void Show(ParentalLockDelegate onComplete);

    [[nodiscard]] SwipeDirection Direction() const { return _direction; }
    // As it is drawn: a right-to-left text in display order.
    [[nodiscard]] const std::string& Message() const { return _message; }

    // In pixels from the top left. It shrinks to fit a small window.
    [[nodiscard]] Rect Card() const;

    static inline bool visible = false;

    SwipeRecognizer* recognizer = nullptr;
    std::shared_ptr<Texture> background;
    Vec2 backgroundSize;  // in pixels, at the small size

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadTexts();
    void OnGUI() const;
    void OnSwipe(SwipeDirection direction) { _result = direction == _direction; }
    void OnFingerDown();
    void OnFingerUp(float secondsHeld);
    void StartClosing();
    Task<> Close();

    ParentalLockDelegate _onComplete;
    SwipeDirection _direction = SwipeDirection::Right;
    std::string _title;
    std::string _message;
    std::shared_ptr<Font> _font;
    int _fontPadding = 0;
    float _startTime = 0.0f;
    int _fingersDown = 0;
    bool _result = false;
    bool _guiActive = true;
    Task<> _closing;
    std::optional<Input::Capture> _capture;
};
