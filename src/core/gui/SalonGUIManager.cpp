/*
 * Holds back touches until the entry's overlay has lifted and again once the scene is changing; in
 * between, the base class handles them. A press on the back button leads to the main menu.
 */
#include "core/gui/SalonGUIManager.h"

#include "core/game/Game.h"
#include "core/gui/UiAnimationCurveButton.h"
#include "render/layout/ViewportAnchor.h"
#include "render/transitions/OverlayTransition.h"
#include "salon/strip/DotManager.h"

void SalonGUIManager::OnTouch(TouchList& touches) {
    // Once the overlay has lifted this stays false, so a later fade does not block touches here.
    if (_animatingIntroToSalon) _animatingIntroToSalon = overlay->IsFadedIn();
    if (!_animatingIntroToSalon && !Game::Instance()->changingScene()) GUIManager::OnTouch(touches);
}

void SalonGUIManager::ShowGui() {
    backButton->Appear();
}

void SalonGUIManager::ShowMovingDot() {
    dots->MovingDotAppear();
}

void SalonGUIManager::ShowDots() {
    dots->StaticDotsAppear();
}

void SalonGUIManager::SetGUIVisibility(bool visible) {
    if (visible) {
        backButton->Show();
        // Show() does nothing for a button that already shows, so its place is corrected here in
        // either case.
        backButton->GetNode().Get<ViewportAnchor3D>()->CorrectPosition();
    } else {
        backButton->Hide();
    }
    dots->GetNode().SetActive(visible);
}

void SalonGUIManager::OnButtonAction(UiButtonBase* button) {
    if (button == backButton) Game::Instance()->TransitionToMainMenu();
}
