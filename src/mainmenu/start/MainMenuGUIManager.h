#pragma once

#include <optional>
#include <string>

#include "core/gui/GUIManager.h"
#include "services/gates/ParentalLockWrappers.h"

class StencilOverlay;

// The start screen's buttons, the platform's tiles beside them, and the book's back button.
class MainMenuGUIManager : public GUIManager {
public:
    void Setup() override;
    void Tick() override;
    void OnTouch(TouchList& touches) override;

    void AppearStartScreenGUI(float crossPromoAppearDelay);
    void RemoveStartScreenGUI();
    void AppearCharacterSelectGUI() const;
    void RemoveCharacterSelectGUI() const;
    // A grown-up may have changed the switches while the game was paused. The settings button is taken away, and
    // comes back when the start screen next appears.
    void UpdateButtonsDueToSettings() const;

    Vosk::UI::ParentalLockCallbackWrapper& parentalLockCallbackWrapper() { return *_parentalLockCallbackWrapper; }

    UiAnimationCurveButton* startButton = nullptr;
    UiAnimationCurveButton* backButton = nullptr;
    UiAnimationCurveButton* forGrownupsButton = nullptr;
    UiAnimationCurveButton* settingButtons = nullptr;
    StencilOverlay* stencilOverlay = nullptr;
    Vosk::UI::ParentalLockView* parentalLock = nullptr;
    std::string forGrownupsURL;

protected:
    void OnButtonAction(UiButtonBase* activeButton) override;
    void OnPause(bool paused) override;

private:
    void AppearCrossPromo();

    bool _isStartScreenGUIVisible = false;
    std::optional<float> _crossPromoAppearTime;
    std::optional<Vosk::UI::ParentalLockCallbackWrapper> _parentalLockCallbackWrapper;
};
