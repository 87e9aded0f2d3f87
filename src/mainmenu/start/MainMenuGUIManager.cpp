/*
 * Shows and removes the menu's buttons and passes their presses on to MainMenuManager. The start
 * screen's GUI appears in two steps: its buttons at once, the cross promotion when Tick finds its
 * time has come. Removing that GUI cancels a promotion still waiting. On resuming, the settings
 * are read again, but acted on only while the start screen's GUI is up.
 */
#include "mainmenu/start/MainMenuGUIManager.h"

#include "core/device/VoskSetting.h"
#include "core/gui/UiAnimationCurveButton.h"
#include "engine/base/Time.h"
#include "mainmenu/MainMenuManager.h"
#include "services/analytics/Tracking.h"
#include "services/gates/ParentalLockView.h"
#include "services/locale/Locale.h"
#include "services/sdk/Facade.h"

namespace {

namespace Facade = VoskSprout::Facade;
using Vosk::Settings::VoskSetting;
using Vosk::Settings::VoskSettingExtensions::IsEnabled;

std::string Localized(const std::string& key) {
    return Vosk::Locale::GetLocalizedString(key, "Missing localization");
}

}  // namespace

void MainMenuGUIManager::Setup() {
    GUIManager::Setup();
    parentalLock->SetTexts(Localized("PARENTAL_LOCK_TITLE"), Localized("PARENTAL_LOCK_INSTRUCTIONS_TEXT"),
                           Localized("PARENTAL_LOCK_INFO_TEXT"), Vosk::Locale::IsCurrentLanguageRTL());
    // Built here because it needs parentalLock, which is still null when the object is made. The
    // accessor dereferences it, so Setup must come first.
    _parentalLockCallbackWrapper.emplace(*parentalLock);
}

void MainMenuGUIManager::Tick() {
    Tracking::General::AddTimeInApp(Time::Delta());
    const MainMenuManager& menu = *MainMenuManager::Instance();
    // Shown at time 10 with a delay of 2, the promotion is due from 12. If a transition is running
    // then, the time stays set and the promotion follows once that is over.
    const bool due = _crossPromoAppearTime && Time::Now() >= *_crossPromoAppearTime;
    if (due && !menu.IsInTransition() && menu.IsInStartScreen()) AppearCrossPromo();
}

void MainMenuGUIManager::OnTouch(TouchList& touches) {
    // While the lock is showing, the buttons get no touches, so none of them can answer a tap
    // meant for the lock.
    if (!parentalLock->IsShowing()) GUIManager::OnTouch(touches);
}

void MainMenuGUIManager::OnButtonAction(UiButtonBase* activeButton) {
    MainMenuManager& menu = *MainMenuManager::Instance();
    if (activeButton == startButton) {
        menu.GotoCharacterSelect();
    } else if (activeButton == backButton) {
        menu.GotoStartScreen(false);
    } else if (activeButton == forGrownupsButton) {
        menu.OnForGrownupsButtonClicked();
    } else if (activeButton == settingButtons) {
        menu.OnSettingsButtonClicked();
    }
}

void MainMenuGUIManager::AppearStartScreenGUI(float crossPromoAppearDelay) {
    _isStartScreenGUIVisible = true;
    startButton->Show();
    if (IsEnabled(VoskSetting::ForGrownUps)) forGrownupsButton->Show();
    settingButtons->Show();
    _crossPromoAppearTime = Time::Now() + crossPromoAppearDelay;
}

void MainMenuGUIManager::RemoveStartScreenGUI() {
    _isStartScreenGUIVisible = false;
    _crossPromoAppearTime.reset();
    startButton->Remove();
    forGrownupsButton->Remove();
    settingButtons->Remove();
    Facade::HideGUI(true);
}

void MainMenuGUIManager::AppearCrossPromo() {
    if (IsEnabled(VoskSetting::CrossPromotion)) Facade::ShowGUI(true, false);
    // Cleared even when the setting is off; otherwise Tick would come back here every frame.
    _crossPromoAppearTime.reset();
}

void MainMenuGUIManager::AppearCharacterSelectGUI() const {
    backButton->Appear();
}

void MainMenuGUIManager::RemoveCharacterSelectGUI() const {
    backButton->Remove();
}

void MainMenuGUIManager::OnPause(bool paused) {
    if (!paused) UpdateButtonsDueToSettings();
}

void MainMenuGUIManager::UpdateButtonsDueToSettings() const {
    // Without this, resuming in the book could bring the start screen's button and the promotion
    // up there.
    if (!_isStartScreenGUIVisible) return;
    SetButtonVisibility(forGrownupsButton, IsEnabled(VoskSetting::ForGrownUps));
    settingButtons->Remove();
    if (IsEnabled(VoskSetting::CrossPromotion)) {
        // Follows the setting at once, without waiting for the appear time.
        Facade::ShowGUI(true, false);
    } else {
        Facade::HideGUI(true);
    }
}
