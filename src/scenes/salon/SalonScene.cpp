/*
 * Builds the salon from nothing: the cameras, light and Game first, then the interface, the
 * effects and the services, and last the strip, the character and the hair. The parts find each
 * other through the managers on Game, so each step may use only what the steps before it have
 * filled in. BuildSalonScene sets that order.
 */
#include "scenes/salon/SalonScene.h"

#include "core/Layers.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "render/layout/AspectManager.h"
#include "render/layout/ViewportAnchor.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/scene/CameraManager.h"
#include "render/scene/LightManager.h"
#include "salon/stations/StationManager.h"
#include "salon/strip/StationDragging.h"
#include "scenes/character/CharacterSpawn.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Stage.h"
#include "scenes/hair/HairServices.h"
#include "scenes/paint/PaintServices.h"
#include "scenes/salon/SalonSound.h"
#include "scenes/salon/StationKit.h"
#include "scenes/salon/Strip.h"
#include "scenes/ui/Overlay.h"
#include "scenes/wardrobe/Wardrobe.h"

namespace {

constexpr Vec3 kCameraPosition{0.0f, 1.582f, 2.7f};
constexpr Vec3 kLightPosition{0.0f, 4.0f, 3.0f};
constexpr Vec2 kBackButtonInset{-0.125f, -0.125f};
constexpr float kBackButtonScale = 0.8f;

// The pivot slides along the strip, and takes the camera, the light and the character with it.
Game& AddGame() {
    Node& pivot = Node::Create("Strip Pivot");
    Camera& mainCamera = AddMainCamera(pivot, kCameraPosition);
    Node& gui = Node::Create("GUI");
    gui.layer = Layers::Gui;
    Camera& guiCamera = AddGuiCamera(gui);
    AddTouchAndSound(mainCamera);

    // Adding Game already provides the camera, light and station managers, whose fields are filled
    // in directly. The curve, aspect, interface and effects managers are made in this file and
    // assigned to it.
    Game& game = Node::Create("Game").Add<Game>();
    game.cameraManager->mainCamera = &mainCamera;
    game.cameraManager->guiCamera = &guiCamera;
    game.lightManager->lightTrans = &pivot.AddChild("Light", kLightPosition);
    game.stationManager->stationDragging->slidingPivotTransform = &pivot;
    // The character's pivot is a child of the sliding one, like the light, so it moves along with
    // the strip and can still be shifted by itself.
    game.stationManager->stationDragging->characterHorizontalPivot = &pivot.AddChild("Character Pivot");

    game.curveManager = &AddTuningCurves(game.GetNode());
    game.aspectManager = &game.GetNode().Add<AspectManager>();
    game.aspectManager->mainCamera = &mainCamera;
    game.aspectManager->portraint = true;
    return game;
}

UiAnimationCurveButton& AddBackButton(Node& gui) {
    UiAnimationCurveButton& button = AddCurveButton(gui, "art/ui/back-button");
    button.GetNode().SetLocalScale(kBackButtonScale);
    button.pressSound = SAEffect::Load("audio/ui#buttonBack");
    // It stays, for leaving may be refused while the stairs' fade runs.
    button.removeByPress = false;

    auto& anchor = button.GetNode().Add<ViewportAnchor3D>();
    anchor.XAnchor = 0;
    anchor.YAnchor = 2;
    anchor.Anchor = kBackButtonInset;
    anchor.useSafeArea = true;
    return button;
}

void AddGui(Game& game) {
    Camera& camera = *game.cameraManager->guiCamera;
    // The interface's root is reached through its camera, which relies on the camera being a
    // direct child of the "GUI" node. The manager and the back button go on that root.
    Node& gui = *camera.GetNode().Parent();
    auto& manager = gui.Add<SalonGUIManager>();
    manager.guiCamera = &camera;
    manager.overlay = &AddOverlay(camera);
    manager.backButton = &AddBackButton(gui);
    manager.buttons = {manager.backButton};
    game.guiManager = &manager;
}

void AddEffects(Game& game) {
    const auto effect = ParticleSystem::TemplateOf;
    auto& effects = game.GetNode().Add<ParticleEffectsManager>();
    // Each row ties an effect type to a template. Some rows add a number, and those without one
    // take the default of the row's type.
    effects.particleFx = {
        {EffectType::HairDripping, effect("particles/effects#hairDripping"), 8},
        {EffectType::ShampooBubble, effect("particles/effects#shampooBubble"), 8},
        {EffectType::AfroHairCut, effect("particles/effects#afroHairCut")},
        {EffectType::StraightHairCut, effect("particles/effects#straightHairCut")},
        {EffectType::CurlHairCut, effect("particles/effects#curlHairCut")},
        {EffectType::WavyHairCut, effect("particles/effects#wavyHairCut")},
        {EffectType::PoofSmoke, effect("particles/effects#poofSmoke"), 3},
        {EffectType::Unlock, effect("particles/effects#unlock"), 5},
    };
    effects.makeupEffectManagerPrefab = MakeupEffectsTemplate();
    game.particleEffectsManager = &effects;
}

}  // namespace

void BuildSalonScene() {
    Game& game = AddGame();
    // The interface has to come before the strip, for BuildShelf and BuildDots write to
    // game.guiManager and read the interface camera.
    AddGui(game);
    AddEffects(game);
    AddWardrobe(game);
    // The music's speaker is the main camera's node, which AddGame has set by now.
    BuildSalonSound(game);
    AddPaintServices(game);
    BuildStrip(game);
    // The chair is built first, as an argument, and hangs on the character's pivot, so it stays
    // with the character while the strip slides.
    BuildCharacterSpawn(game, BuildChair(*game.stationManager->stationDragging->characterHorizontalPivot));
    BuildSalonHair(game);
    AddEmptyTools(game);
}
