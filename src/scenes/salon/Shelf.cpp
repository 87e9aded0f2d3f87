/*
 * Builds the shelf of station boxes, which has a camera of its own, and the row of dots at the
 * foot of the screen. The shelf stands still in the world; it opens and closes as its camera moves
 * between two heights that AddBoard works out. AddShelfBox makes a box for one station, and
 * BuildShelf and BuildDots hand their parts to the interface manager, which must exist first.
 */
#include "scenes/salon/Shelf.h"

#include "core/Layers.h"
#include "core/game/Game.h"
#include "core/gui/SalonGUIManager.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "render/layout/WindowFitter.h"
#include "render/scene/CameraManager.h"
#include "salon/shelf/MultiStationToolBoxGUI.h"
#include "salon/shelf/StationCategoryPanel.h"
#include "salon/stations/Station.h"
#include "salon/strip/DotManager.h"
#include "scenes/salon/StationKit.h"

namespace {

constexpr Vec3 kShelfPosition{0.0f, -50.0f, 0.0f};  // out of every other camera's way
constexpr float kShelfShare = 0.295f;               // of the screen's height, when open
constexpr float kBoxScale = 1.12f;
constexpr float kShelfWidth = 16.0f;
constexpr float kShelfViewHalfHeight = 4.4f;  // five boxes across a window of 9 by 16

constexpr float kBoxInnerWidth = 0.62f;
constexpr float kToolHeightInBox = 0.72f;
constexpr float kToolSink = 0.2f;
constexpr float kToolFan = 9.0f;
constexpr Vec3 kSparklePosition{-0.3f, 0.33f, 0.03f};  // on the rim, clear of the tools

constexpr float kDotsHeight = 0.054f;  // of the screen
constexpr float kDotsBand = 0.092f;
constexpr float kLongestDotRow = 0.6f;
constexpr float kDotSize = 0.02f;
constexpr float kDotArtSize = 0.048f;

void FillBox(MultiStationToolBoxGUI& box, Node& contents, std::span<const std::string> toolArt) {
    const size_t count = toolArt.size();
    // The count is raised to at least 1, so an empty box does not divide by zero.
    const float slot = kBoxInnerWidth / float(std::max<size_t>(count, 1));
    for (size_t i = 0; i < count; ++i) {
        Node& tool = AddArt(contents, toolArt[i]);
        const Vec3 size = InkBounds(tool, contents).Size();
        // The tool shrinks or grows to the tighter of two limits. With three tools a slot is about
        // 0.207 and a tool may be 0.372 wide, so they overlap; a lone tool is held to the full
        // 0.62. Art 0.5 wide and 1 high gets min(0.72, 0.744), which is 0.72.
        const float scale = std::min(kToolHeightInBox / size.y, std::min(slot * 1.8f, kBoxInnerWidth) / size.x);
        const float fromMiddle = float(i) - float(count - 1) / 2;
        tool.SetLocalScale({scale, scale, 1.0f});
        tool.SetLocalEuler({0.0f, 0.0f, fromMiddle * kToolFan});
        // The first tool stands furthest left, where x is greatest, and each later one is 0.003
        // nearer to the viewer, so overlapping tools do not share a depth. A tool sinks by a
        // quarter of its height, but never by more than kToolSink.
        tool.SetLocalPosition(
            {-fromMiddle * slot * 0.85f, -std::min(kToolSink, size.y * scale * 0.25f), 0.003f * float(i)});
        box.boxContents.push_back(&tool);
    }
}

// A narrow window sees the shelf from further away, so that five boxes still fit. The board grows to keep its share.
void AddBoard(StationCategoryPanel& panel) {
    Node& board = AddArt(panel.GetNode(), "art/salon/shelf", kForward * -0.1f);
    auto& area = panel.GetNode().Add<BoxCollider>(Vec3(kShelfWidth, 0.0f, 0.05f), kForward * -0.1f);
    panel.categoryPanelCollider = &area;

    WindowFitter::Keep(panel.GetNode(), [&panel, &board, &area](float factor) {
        // At factor 1 half the view is 4.4 and half the board 1.298. Open, the camera is at 3.102,
        // and its lower edge meets the board's at -1.298. Closed, it is at about 5.724, and its
        // lower edge at 1.324 just clears the board's top. At factor 0.8 the view grows to 5.5 and
        // the board with it.
        const float halfView = kShelfViewHalfHeight / factor;
        const float halfHeight = halfView * kShelfShare;
        board.SetLocalScale(halfHeight);  // it is drawn two metres high
        area.size.y = 2 * halfHeight;
        panel.categoryPanelCamera->orthographicSize = halfView;
        panel.cameraOpenPosition = halfView - halfHeight;
        panel.cameraClosedPosition = halfView + halfHeight * 1.02f;
    });
}

}  // namespace

MultiStationToolBoxGUI& AddShelfBox(Station& station, const BoxLook& look, std::span<const std::string> toolArt) {
    Node& node = station.GetNode().AddChild("Box");
    node.layer = Layers::Shelf;
    Node& art = AddArt(node, "art/salon/station-box");
    art.SetLocalScale(kBoxScale);
    art.Require("front").Get<Renderer>()->tint = Color::Hex(look.colour);
    AddArt(art.Require("emblem"), look.emblem, kForward * 0.002f).SetLocalScale(1.45f);

    auto& box = node.Add<MultiStationToolBoxGUI>();
    box.stationType = station.type;
    box.collider = &node.Add<BoxCollider>(Vec3(1.0f, 1.4f, 0.1f), kUp * 0.5f);
    box.animation = &node.Add<ClipPlayer>("clips/shelf-box");
    box.selectSound = SAEffect::OfClip("sounds/items/box-open");
    box.deselectSound = SAEffect::OfClip("sounds/items/box-close");
    box.selectAlreadyOpenSound = SAEffect::OfClip("sounds/ui/pop");
    // The look limits how many tools are shown, and a shorter list is used whole.
    FillBox(box, art.Require("contents"), toolArt.first(std::min(toolArt.size(), look.toolsShown)));

    // The first station of a place is out on the table already; the others have to be discovered.
    if (station.GetNode().Parent()->AllInChildren<MultiStationToolBoxGUI>(true).size() > 1) {
        box.tutorialEffect = &art.Require("sparkle");
        box.tutorialEffect->SetLocalPosition(kSparklePosition);
        // The station's type shifts the sparkle in time, so boxes of different types are out of
        // step.
        box.tutorialEffectTimeOffset = float(station.type);
    }
    // This is set by DeliverInParcel, so a station's parcel has to be arranged before its box is
    // made.
    if (station.unboxToolGUIPrefab) {
        box.unboxingRoot = &AddArt(art.Require("contents"), "art/salon/parcel", kUp * -0.08f);
        box.unboxingRoot->SetLocalScale(0.95f);
    }
    return box;
}

void BuildShelf(Game& game) {
    Node& node = Node::Create("Shelf");
    node.layer = Layers::Shelf;
    node.SetPosition(kShelfPosition);

    auto& panel = node.Add<StationCategoryPanel>();
    panel.boxStartPos = &node;
    panel.openingTime = 0.25f;
    panel.closingTime = 0.25f;

    Node& eye = node.AddChild("ShelfCamera", kForward);
    // The eye stands in front of the shelf and is turned to look back at it, so left and right
    // agree with the main camera's view.
    eye.SetLocalEuler({0.0f, 180.0f, 0.0f});
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.layers = LayerBit(Layers::Shelf);
    // One below the interface's camera, so that the interface is drawn over the shelf.
    camera.order = game.cameraManager->guiCamera->order - 1;
    // So close to its near plane, the shelf wins over all that the main camera drew, and no clearing is needed.
    camera.clearMode = Camera::ClearMode::Nothing;

    // The camera must be in place before AddBoard, whose callback sets its size. The callback also
    // has to have run by the next step, which reads cameraClosedPosition to start with the shelf
    // shut.
    panel.categoryPanelCamera = &camera;
    AddBoard(panel);
    eye.SetLocalPosition({0.0f, panel.cameraClosedPosition, 1.0f});
    game.guiManager->stationCategoryPanel = &panel;
}

void BuildDots(Game& game) {
    const Camera& camera = *game.cameraManager->guiCamera;
    const float depth = 2.7f;
    // The height of the view at the dots' depth, in world units. Sizes given as shares of the
    // screen are multiplied by it. It is measured once, here.
    const float screenHeight =
        Distance(camera.ViewportToWorld({0.5f, 0.0f, depth}), camera.ViewportToWorld({0.5f, 1.0f, depth}));

    Node& node = camera.GetNode().AddChild("Dots");
    node.layer = Layers::Gui;
    node.SetPosition(camera.ViewportToWorld({0.5f, kDotsHeight, depth}));
    node.SetRotation({});

    auto& dots = node.Add<DotManager>();
    dots.movingDotColor = Color::Hex(0xf7b538);
    dots.movingDotSize = 1.6f;
    // The band is taller than the dots, to be easier to hit: 0.092 of the screen about a middle at
    // 0.054, so from 0.008 to 0.1.
    dots.touchCollider = &node.Add<BoxCollider>(Vec3(kLongestDotRow, kDotsBand, 0.01f) * screenHeight);
    dots.dotPrefab = Template<Renderer>("Dot", [screenHeight](Node& dot) -> Renderer& {
        dot.layer = Layers::Gui;
        // Dividing by the drawing's own size turns the wanted size into a scale. For a view 2
        // high, a dot is to be 0.04 across, and the scale is about 0.83.
        dot.SetLocalScale(kDotSize * screenHeight / kDotArtSize);
        auto& renderer = dot.Add<SpriteRenderer>(Sprite::Load("art/salon/dot"));
        renderer.tint = Color::Hex(0xfff8ec).WithAlpha(0.55f);
        return renderer;
    });
    game.guiManager->dots = &dots;
}
