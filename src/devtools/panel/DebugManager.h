#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Forward.h"

class DebugGUI;
class FPSCounter;
class MessageDisplayer;

// A developer's plug-in, which the debug manager steps.
class DebugSubcomponent {
public:
    virtual ~DebugSubcomponent() = default;
    virtual void Start() {}
    virtual void Update() {}
};

// Stands beside the debug panel and gives it its standard controls. Without a panel it does the rest of its work.
class DebugManager : public Component {
public:
    static constexpr int FINGER_COUNT = 5;
    static constexpr float FINGERS_TOUCHING_TIME = 0.1f;

    // Null in normal play.
    static DebugManager* Instance() { return _instance; }

    // Whether ImGUI makes widgets. Nothing switches it on in play, not even SetHudActive.
    static bool isHudActive() { return _isHudActive; }
    void SetHudActive(bool /*active*/) {}
    static bool isHudDisabledWithinSafeFrames();

    // Five fingers, or the keys Q and A, are being held.
    [[nodiscard]] bool isPressed() const { return _isPressed; }
    // For the rest of the run.
    void DisableToolActivationCommand();

    void ToggleFPSCounter();
    void ToggleLogger();
    void ToggleZoomLevel();
    void SetZoomLevelForUiElements();
    void LoadLevel(int buildIndex);
    // Returns the message's id, by which a later call can rewrite it.
    int DisplayMessage(std::string message, float time, int id = -1);

    template <class T>
    static void AddDebugSubcomponent() {
        if (_instance) _instance->_subcomponents.emplace_back(std::make_unique<T>())->Start();
    }

    Node* HUD = nullptr;
    Template<FPSCounter> FPSCounterPrefab;  // built switched off
    Template<MessageDisplayer> messageDisplayerPrefab;
    Node* Logger = nullptr;
    Ui::Label* zoomLevelText = nullptr;

protected:
    void OnCreate() override;
    void OnFrame() override;

    static inline bool _isHudActive = false;

private:
    void AddControls(DebugGUI& panel);
    void LoadTestScene(int row);
    void ReadGesture();
    // What lasts across scenes lasts only for the program's run.
    static void ForgetRun();

    static inline Ref<DebugManager> _instance;
    static inline int _hudActiveDeactiveFrame = 0;
    static inline bool _isDisabled = false;
    static inline size_t _currentZoomLevel = 1;

    bool _isPressed = false;
    float _fingersTouchingCurrentTime = 0.0f;
    std::vector<std::unique_ptr<DebugSubcomponent>> _subcomponents;
    int _debugLoadScene = 0;
    size_t _zoomedWidgets = 0;
};
