/*
 * Moves a node between its starting pose and a marker's pose by the aspect manager's range value.
 * Init must run before Setup, which registers the node and uses the manager and pose that Init
 * found.
 */
#include "render/layout/AspectRatioPositioner.h"

#include "core/game/Game.h"
#include "mainmenu/MainMenuManager.h"
#include "render/layout/AspectManager.h"

void AspectRatioPositioner::Init() {
    if (aspectRangeValueLerp.keys.empty()) aspectRangeValueLerp = Curve::Linear(0, 0, 1, 1);
    // The menu's manager is used only when there is no Game; Setup needs one of the two.
    if (const Game* game = Game::Instance()) {
        _aspectManager = game->aspectManager;
    } else if (const MainMenuManager* menu = MainMenuManager::Instance()) {
        _aspectManager = menu->aspectManager;
    }
    // Kept because each adjustment blends from this fixed start. Blending from the current pose
    // would creep towards the marker tick by tick.
    _minPosition = trans->Position();
    _minScale = trans->LocalScale();
    _minRotation = trans->Rotation();
}

void AspectRatioPositioner::Setup() {
    _aspectManager->AssignAspectPositioner(this);
    DoTransformAdjustment();
}

void AspectRatioPositioner::DoTransformAdjustment() {
    const float blend = aspectRangeValueLerp.Evaluate(_aspectManager->GetAspectRangeValue());
    // The marker must be set even when all three switches are off.
    const Node& marker = *aspectTransform.maxTransform;
    if (aspectTransform.useAspectPosition) trans->SetPosition(Lerp(_minPosition, marker.Position(), blend));
    if (aspectTransform.useAspectScale) trans->SetLocalScale(Lerp(_minScale, marker.LocalScale(), blend));
    if (aspectTransform.useAspectRotation) trans->SetRotation(Lerp(_minRotation, marker.Rotation(), blend));
}
