/*
 * Checks how nodes and boxes are placed, sized, hidden and tracked against the screen, and how its
 * resolution is changed. Most tests set a screen shape, add a component to a scene or canvas, let
 * frames run or call the component directly, and compare the result with the camera or the screen.
 * The screen's size is shared state that the tests change as they go, so a test that needs the
 * starting size reads it first.
 */
#include "ToolkitTest.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "render/layout/AspectRatioFilter.h"
#include "render/layout/AspectRatioFitting.h"
#include "render/layout/RectTransformExtensions.h"
#include "render/layout/SafeArea.h"
#include "render/layout/ScreenResolutionManager.h"
#include "render/layout/ViewportAnchor.h"
#include "scenes/common/Stage.h"

namespace {

using ScreenFit = ToolkitTest;

TEST_F(ScreenFit, AnchorsKeepTheirCornersWhenTheScreenChangesShape) {
    Screen::SetResolution({200, 400});
    Camera& flat = AddFlatCamera(scene, "flat");
    Camera& deep = AddMainCamera(scene, kForward * 3.0f);
    Node &topLeft = scene.AddChild("topLeft"), &bottomRight = scene.AddChild("bottomRight");
    Build([&] {
        auto& anchor = topLeft.Add<ViewportAnchor>();
        anchor.ViewportCamera = &flat;
        anchor.YAnchor = 2;
    });
    auto& anchor = bottomRight.Add<ViewportAnchor3D>();  // it finds the main camera
    anchor.XAnchor = 2;
    anchor.useSafeArea = true;
    // The node starts 0.1 above the bottom right corner, at a depth of 3. The anchor has to keep
    // that offset, so the checks below take the same 0.1 off before they compare with the corner.
    bottomRight.SetPosition(deep.ViewportToWorld({1.0f, 0.0f, 3.0f}) + kUp * 0.1f);
    // Its depth is taken along the view: the cameras look towards -z, so the node's z less the camera's is behind it.
    anchor.UpdateAnchor();

    // The first size is the one already set, so nothing may move; the second goes from a shape of
    // 1:2 to 4:3.
    for (const Int2& size : {Int2(200, 400), Int2(400, 300)}) {
        Screen::SetResolution(size);
        Step();
        EXPECT_CLOSE(Vec2(flat.WorldToViewport(topLeft.Position())), Vec2(0, 1));
        EXPECT_CLOSE(Vec2(deep.WorldToViewport(bottomRight.Position() - kUp * 0.1f)), Vec2(1, 0));
    }
}

TEST_F(ScreenFit, AFilterKeepsItsNodeOnOneShapeOfScreen) {
    using enum AspectRatioFilter::AspectType;
    // With a height of 100 the widths stand for ratios of 1.4 and 1.5. The iPad shape holds at the
    // first and no longer at the second, and None keeps its node on neither shape tried for it.
    for (const auto& [width, aspect, kept] :
         {std::tuple(140, iPad, true), {150, iPad, false}, {150, iPhone, true}, {140, None, false}}) {
        Screen::SetResolution({width, 100});
        Node& node = scene.AddChild("filtered");
        Build([&, shape = aspect] { node.Add<AspectRatioFilter>().aspect = shape; });
        EXPECT_EQ(node.ActiveSelf(), kept) << width;
    }
}

TEST_F(ScreenFit, BoxesTakeTheSafeAreaAProportionOrANormalisedPlace) {
    Node& canvas = AddCanvas().GetNode();
    Ui::Box& safe = Ui::AddBox(canvas, "safe", {}, {});
    Build([&] { canvas.Add<SafeAreaScaler>().safeArea = &safe; });
    EXPECT_EQ(safe.Size(), Screen::SafeArea().Size());

    Ui::Box& box = Ui::AddBox(safe.GetNode(), "box", {}, {90, 10});
    auto& scaler = box.GetNode().Add<RectTransformAspectRatioScaler>();
    scaler.expandBasedOn = RectTransformAspectRatioScaler::ExpandMode::Width;
    scaler.Scale();
    // The width of 90 stays and the height goes from 10 to 160, a shape of 9 to 16.
    EXPECT_EQ(box.Size(), Vec2(90, 160));

    RectTransformExtensions::SetNormalizedWorldPos(box, {0.25f, 0.5f, 0.0f});
    // Both fractions are measured in screen widths, so a y of 0.5 is half the width up, not half
    // the height.
    EXPECT_CLOSE(CenterOf(box), Vec2(0.25f, 0.5f) * Screen::Size().x);
}

TEST_F(ScreenFit, ATrackerTellsOnceOfComingAndOfGoing) {
    struct Listener : Component, IOnRectEnterExitScreen {
        void OnEnter() override { heard += "in "; }
        void OnExit() override { heard += "out "; }
        std::string heard;
    };
    Ui::Box& box = Ui::AddBox(AddCanvas().GetNode(), "box", {5000, 0}, {20, 20});
    const auto& listener = box.GetNode().Add<Listener>();
    box.GetNode().Add<RectTransformIsOnScreenTracker>();
    // The box starts outside, comes in, moves by 5 while inside, and leaves on the other side.
    // Neither the start outside nor the move inside may be told.
    for (const float x : {5000.0f, 0.0f, 5.0f, -5000.0f}) {
        box.SetPosition({x, 0.0f});
        Step(2);
    }
    EXPECT_EQ(listener.heard, "in out ");
}

TEST_F(ScreenFit, ALowerResolutionIsAlwaysReckonedFromTheNativeOne) {
    const Vec2 native = Screen::Size();
    ScreenResolutionManager::SetResolution(0.25f);
    ScreenResolutionManager::SetResolution(0.5f);
    // Half of the native size, not half of the quarter set just before, which would be an eighth.
    EXPECT_EQ(Screen::Size(), native / 2.0f);
    // The part is a divisor: half the resolution reads as 2.
    EXPECT_EQ(ScreenResolutionManager::GetCurrentResolutionPart(), 2.0f);
    // A whole number is taken as a height in pixels, not as a fraction, so the native height
    // brings back the full size.
    ScreenResolutionManager::SetResolution(int(native.y));
    EXPECT_EQ(Screen::Size(), native);
}

// The window is what the screen is: turned on its side, its full resolution turns too.
TEST_F(ScreenFit, TheNativeResolutionIsTheWindowsEvenOnceTurned) {
    const Vec2 native = Screen::Size();
    ScreenResolutionManager::SetResolution(0.5f);
    Screen::SetLandscape(true);
    ScreenResolutionManager::SetResolution(1.0f);
    // A native size remembered from before the turn would come back here with its sides unswapped.
    EXPECT_EQ(Screen::Size(), Vec2(native.y, native.x));
    EXPECT_EQ(ScreenResolutionManager::GetCurrentResolutionPart(), 1.0f);
}

}  // namespace
