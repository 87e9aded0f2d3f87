/*
 * Builds the main menu: cameras and services first, then a street drawing standing above a table
 * drawing, the camera's path between them, and what fills both. AddRoot makes the MainMenuManager
 * and stores the cameras, services and the set's root node on it. The builders after it take that
 * manager and read those fields, so AddRoot has to run first. SortLayers and BobToMusic have
 * external linkage because builders in the other menu sources call them too.
 */
#include "scenes/mainmenu/MainMenuScene.h"

#include "core/Layers.h"
#include "core/gui/UiAnimationCurveButton.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/sound/SoundClip.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/loader/MainMenuCharacterLoader.h"
#include "mainmenu/start/CameraMainMenuMovement.h"
#include "mainmenu/start/MainMenuAudioManager.h"
#include "render/layout/AspectManager.h"
#include "render/scene/CameraManager.h"
#include "scenes/character/CharacterModels.h"
#include "scenes/character/PreMadeCharacters.h"
#include "scenes/character/VoicePacks.h"
#include "scenes/common/Stage.h"
#include "scenes/hair/HairServices.h"
#include "scenes/mainmenu/MenuParts.h"
#include "scenes/studio/Backdrops.h"
#include "scenes/ui/PopUp.h"
#include "scenes/wardrobe/Wardrobe.h"

namespace {

// The street's drawing stands on top of the table's, and the camera slides down from one to the other.
constexpr float kDrawingHeight = 3.4f;
// From here it sees 2.95 m of height, and on an extra-tall screen still no more than a drawing.
constexpr float kCameraDistance = 5.3f;
constexpr float kFieldOfView = 31.1f;
constexpr float kBeatsPerBob = 2.0f;

MainMenuManager& AddRoot() {
    Node& pivot = Node::Create("Camera Pivot");
    pivot.SetLocalEuler({0.0f, 180.0f, 0.0f});
    Camera& mainCamera = AddMainCamera(pivot, {});
    // Only the pivot's half turn should aim the camera, down -z at the drawings, so any rotation
    // of its own is cleared.
    mainCamera.GetNode().SetLocalRotation({});
    mainCamera.fieldOfView = kFieldOfView;
    mainCamera.layers = LayerBit(Layers::Default);
    Node& gui = Node::Create("GUI");
    gui.layer = Layers::Gui;
    Camera& guiCamera = AddGuiCamera(gui);
    AddTouchAndSound(mainCamera);

    // What the root's characters look up as they are made has to be there first.
    Node& services = Node::Create("Services");
    AnimationCurveManager& curves = AddTuningCurves(services);
    HairTypeManager& hairTypes = BuildHairTypeManager(services);

    auto& menu = Node::Create("MainMenuManager").Add<MainMenuManager>();
    // cameraManager is used straight after Add, so it has to exist once the component is made;
    // aspectManager, by contrast, is made and assigned here.
    menu.cameraManager->mainCamera = &mainCamera;
    menu.cameraManager->guiCamera = &guiCamera;
    menu.curveManager = &curves;
    menu.hairTypeManager = &hairTypes;
    menu.aspectManager = &services.Add<AspectManager>();
    menu.aspectManager->mainCamera = &mainCamera;
    menu.aspectManager->portraint = true;
    menu.messagePopUp = &AddMessagePopUp(services);
    menu.rotationGroup = &Node::Create("Set");
    return menu;
}

void AddCameraMove(MainMenuManager& menu, Node& street, Node& table) {
    // The movement works on the camera's parent, which leaves the camera's own local pose alone.
    Node& pivot = *menu.cameraManager->mainCamera->GetNode().Parent();
    const Curve glide = Curve::Load("curves/menu#cameraMove");
    const Vec3 standpoint = kForward * kCameraDistance;

    auto& movement = pivot.Add<CameraMainMenuMovement>();
    movement.mainCameraPivot = &pivot;
    // Each standpoint is a child of its drawing, 5.3 in front of it, so a drawing that is moved
    // takes its standpoint along. The same curve serves position and target, which keeps the two
    // in step.
    movement.cameraFromTo = {&street.AddChild("Standpoint", standpoint), &table.AddChild("Standpoint", standpoint),
                             glide};
    movement.lookAtFromTo = {&street, &table, glide};
    movement.xBobMoveCurve = Curve::Load("curves/menu#bobX");
    movement.yBobMoveCurve = Curve::Load("curves/menu#bobY");
    menu.cameraMovement = &movement;
}

void AddMusic(MainMenuAudioManager& audio) {
    audio.startScreenSong = SoundClip::Load("music/menu-song");
    audio.titleToCSTransitionSound = SAEffect::Load("audio/book#enter");
    audio.CSToTitleTransitionSound = SAEffect::Load("audio/book#leave");
}

void AddCharacters(MainMenuManager& menu) {
    MainMenuCharacterLoader& loader = *menu.characterLoader;
    loader.photoBackgroundsManager = &AddPhotoBackgroundsManager(menu.GetNode().AddChild("Backdrops"));
    loader.characterAudioPackManager = &BuildVoicePacks(menu.GetNode());
    for (const std::shared_ptr<CharacterVariationObject>& model : CharacterVariationObjects()) {
        loader.mainMenuCharacterLoaderPool.characterTemplates.push_back(*model);
    }
    // One pack holds all the ready-made characters, in the order of PreMadeCharacters(). The
    // reference into characterPacks is good only until another pack is added, so fill this one
    // first.
    CharacterPack& pack = loader.preMadeCharacterLoader.characterPacks.emplace_back();
    std::ranges::transform(PreMadeCharacters(), std::back_inserter(pack.characterDataVariation),
                           &PreMadeCharacter::variation);
    AddWardrobe(menu);
}

}  // namespace

// A smaller z is farther from the camera and gets a lower number; layers at equal depth keep their
// order in the tree. With first = 100, depths 0.1, 0 and 0 become 102, 100 and 101. Depth is read
// once, so later moves don't change the order. Each layer uses up a number, so a drawing sorted
// from Street (0) may have 100 layers before it runs into Logo (100).
void SortLayers(const Node& drawing, int first) {
    std::vector<Renderer*> layers = drawing.AllInChildren<Renderer>(true);
    std::ranges::stable_sort(layers, {}, [](const Renderer* layer) { return layer->GetNode().Position().z; });
    for (Renderer* layer : layers) {
        layer->sortOrder = first++;
    }
}

void BobToMusic(UiAnimationCurveButton& button) {
    // The manager is looked up on each call and nothing is captured, so a button can be set up
    // before the music plays.
    button.beatPhase = [] { return MainMenuManager::Instance()->audioManager->GetBeat(kBeatsPerBob); };
}

void BuildMainMenuScene() {
    MainMenuManager& menu = AddRoot();
    // With 2.95 in view, the camera at the street sees heights 1.925 to 4.875 and at the table
    // -1.475 to 1.475, so neither view reaches into the other.
    Node& street = menu.rotationGroup->AddChild("Street", kUp * kDrawingHeight);
    Node& table = menu.rotationGroup->AddChild("Table");
    AddCameraMove(menu, street, table);
    AddMusic(*menu.audioManager);
    AddCharacters(menu);
    BuildStreet(menu, street);
    BuildMenuGui(menu);
    BuildPolaroids(menu, table);
    BuildBook(menu, table);
}
