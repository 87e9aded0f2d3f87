/*
 * Builds the start screen: the street with its sign, and the menu's buttons and overlays.
 * BuildStreet sorts the drawing's layers, makes the plants sway and the props answer taps, then
 * starts the looping clips and hangs the logo at the drawing's marker. BuildMenuGui fills a
 * MainMenuGUIManager with the overlay, the wipe, the gate for grown-ups and four buttons. Both
 * need the cameras and managers that the menu's root already holds.
 */
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Json.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/start/MainMenuGUIManager.h"
#include "mainmenu/start/MainMenuLogo.h"
#include "render/layout/ViewportAnchor.h"
#include "render/layout/WindowFitter.h"
#include "render/scene/CameraManager.h"
#include "render/transitions/StencilOverlay.h"
#include "salon/set/BackgroundPlants.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/Plants.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/gates/Gates.h"
#include "scenes/mainmenu/MenuParts.h"
#include "scenes/ui/Overlay.h"

namespace {

constexpr Vec3 kLogoHitArea{1.4f, 0.7f, 0.05f};
// The sign has this much room to spare in a window of 9 by 16, and in a taller one the camera steps back.
constexpr float kLogoSlack = 1.18f;
constexpr float kStartButtonScale = 0.72f;
constexpr Vec3 kStartButtonPlace{0.0f, -0.885f, 0.0f};
constexpr float kCornerButtonScale = 0.8f;
constexpr float kCornerInset = 0.125f;

enum class Corner { TopLeft, TopRight };

MainMenuLogo& AddLogo(Node& place) {
    // The animator poses every layer of the sign, so a tap wobbles the node that carries it.
    Node& wobble = place.AddChild("Wobble");
    // Two nodes share the work: the state animator runs on the sign and the tap's clip on its
    // parent, so the wobble adds to whatever pose the layers have.
    Node& sign = AddArt(wobble, "art/menu/logo");
    SortLayers(sign, MenuOrder::Logo);

    auto& logo = sign.Add<MainMenuLogo>();
    logo.tapMotion = &wobble.Add<ClipPlayer>("clips/menu");
    logo.tapSound = SAEffect::Load("audio/book#logoTap");
    logo.animator = &sign.Add<StateAnimator>();
    logo.animator->SetMachine(StateMachine::Load("machines/logo"));
    logo.logCollider = &sign.Add<BoxCollider>(kLogoHitArea);
    logo.buildUpAudioSource = &sign.Add<SoundSource>();
    logo.buildUpAudioSource->clip = SoundClip::Load("music/menu-build-up");
    return logo;
}

UiAnimationCurveButton& AddCornerButton(Node& gui, std::string_view art, Corner corner) {
    UiAnimationCurveButton& button = AddCurveButton(gui, art);
    button.GetNode().SetLocalScale(kCornerButtonScale);

    auto& anchor = button.GetNode().Add<ViewportAnchor3D>();
    // The anchor picks the edge, 0 or 2 across and 2 for the top. x grows towards the left of the
    // screen, so the inset is negative in the left corner, (-0.125, -0.125), and positive in the
    // right one, (0.125, -0.125); both move the button inwards.
    anchor.XAnchor = corner == Corner::TopLeft ? 0 : 2;
    anchor.YAnchor = 2;
    anchor.Anchor = {corner == Corner::TopLeft ? -kCornerInset : kCornerInset, -kCornerInset};
    anchor.useSafeArea = true;
    return button;
}

UiAnimationCurveButton& AddStartButton(Node& gui) {
    UiAnimationCurveButton& button = AddCurveButton(gui, "art/menu/start-button", kStartButtonPlace);
    button.GetNode().SetLocalScale(kStartButtonScale);
    button.GetNode().Add<ClipPlayer>("clips/menu").autoPlay = "Rosette";
    // The rosette's clip runs by itself, while the button's bob takes its phase from the music.
    BobToMusic(button);
    return button;
}

// What the street's own loop sways, and so answers through a carrier of its own.
constexpr PropAnswer kSwaying[] = {
    {"sun", "clips/props#Boing", "audio/book#sunTap"},
    {"birds", "clips/props#Swoop", "audio/book#birdTap"},
    {"cloud-1", "clips/props#Boing", "audio/book#cloudTap"},
    {"cloud-2", "clips/props#Boing", "audio/book#cloudTap"},
    {"cloud-3", "clips/props#Boing", "audio/book#cloudTap"},
    {"cloud-4", "clips/props#Boing", "audio/book#cloudTap"},
    {"cloud-5", "clips/props#Boing", "audio/book#cloudTap"},
    {"customer", "clips/props#Tilt", "audio/book#customerTap"},
    {"awning", "clips/props#Sag", "audio/book#clothTap"},
    {"bunting-left", "clips/props#Sag", "audio/book#flagTap"},
    {"bunting-right", "clips/props#Sag", "audio/book#flagTap"},
};

// The rest stand still until a finger comes.
constexpr PropAnswer kStill[] = {
    {"lantern-left", "clips/props#Wobble", "audio/book#lanternTap"},
    {"lantern-right", "clips/props#Wobble", "audio/book#lanternTap"},
    {"cat", "clips/props#Hop", "audio/book#catTap"},
    {"door", "clips/props#Ajar", "audio/book#doorTap"},
    {"pole", "clips/props#Hop", "audio/book#poleTap"},
    {"cupcakes", "clips/props#Jiggle", "audio/book#cupcakeTap"},
    {"teddy", "clips/props#Hop", "audio/book#toyTap"},
    {"house-clock", "clips/props#Rock", "audio/book#clockTap"},
};

// The cat, the door, the barber's pole, the pots, the trees, the lanterns, what is in the neighbours' windows and all
// that the street's loop sways answer a finger too.
void EnlivenStreet(Node& street) {
    // The flag asks for the extra carrier nodes; the still props below do without.
    AnswerTapsOfAll(street, kSwaying, true);
    AnswerTapsOfAll(street, kStill);
    // Builds the layer names for both sides, such as "leaf-plant-left" with "pot-left", so the
    // drawing has to hold each pair.
    for (const char* side : {"left", "right"}) {
        Node& leaves = street.Require(std::string("leaf-plant-") + side);
        const Node& pot = street.Require(std::string("pot-") + side);
        // The pot is passed along with the leaves, so the two share one answer instead of having
        // one each.
        AnswerTaps(leaves, {"clips/props#Rustle", "audio/book#plantTap", nullptr, {&pot}});
        AnswerTaps(street.Require(std::string("leaf-tree-") + side), {"clips/props#Rustle", "audio/book#plantTap"});
    }
}

}  // namespace

void BuildStreet(MainMenuManager& menu, Node& place) {
    Node& street = AddArt(place, "art/menu/street");
    // Numbers the street's layers before the sign is added. The sign hangs beside the drawing,
    // under `place`, and gets its own numbers from 100 up.
    SortLayers(street, MenuOrder::Street);
    SwayPlants(menu.backgroundManager->backgroundPlants, street);
    EnlivenStreet(street);
    street.Add<ClipPlayer>("clips/menu").autoPlay = "Street";
    // The pole has a player of its own, so its clip runs independently of the street's loop.
    street.Require("pole").Add<ClipPlayer>("clips/menu").autoPlay = "Pole";

    // The marker's position is local to the drawing and is used as it is under `place`, which
    // works because the drawing is added there without an offset.
    Node& sign = place.AddChild("Sign", street.Require("logo-place").LocalPosition());
    menu.logo = &AddLogo(sign);
    // The slack is used up before the sign shrinks: a factor of 0.9 gives 1.06, capped at 1, while
    // 0.8 gives 0.944. Shrinking starts below about 0.85.
    WindowFitter::Keep(sign, [&sign](float factor) { sign.SetLocalScale(std::min(factor * kLogoSlack, 1.0f)); });
}

void BuildMenuGui(MainMenuManager& menu) {
    Camera& camera = *menu.cameraManager->guiCamera;
    // The buttons go beside the camera, under its parent, and not below the camera itself.
    Node& node = *camera.GetNode().Parent();
    auto& gui = node.Add<MainMenuGUIManager>();
    gui.guiCamera = &camera;
    gui.overlay = &AddOverlay(camera);
    // Needs the overlay from the line before.
    gui.stencilOverlay = &AddShapedWipe(*gui.overlay, *menu.cameraManager->mainCamera, camera);
    // Looked up only when it is called, because this runs before the polaroids and the book are
    // built. The menu is captured by reference and must outlive the wipe.
    gui.stencilOverlay->selectedPolaroid = [&menu] { return menu.characterSelectGui->selectedPolaroid(); };
    gui.parentalLock = &AddKeypadGate(Node::Create("Gate"));
    gui.forGrownupsURL = Json::Load("menus/main#forGrownupsURL").String();

    gui.startButton = &AddStartButton(node);
    gui.forGrownupsButton = &AddCornerButton(node, "art/menu/grown-ups-button", Corner::TopLeft);
    gui.settingButtons = &AddCornerButton(node, "art/menu/settings-button", Corner::TopRight);
    // Takes the same corner as the button for grown-ups, at the same inset, so only one of the two
    // should be showing at a time.
    gui.backButton = &AddCornerButton(node, "art/ui/back-button", Corner::TopLeft);
    gui.backButton->pressSound = SAEffect::Load("audio/ui#buttonBack");
    // The list copies the pointers, so all four buttons have to be made before it.
    gui.buttons = {gui.startButton, gui.backButton, gui.forGrownupsButton, gui.settingButtons};
    menu.guiManager = &gui;
}
