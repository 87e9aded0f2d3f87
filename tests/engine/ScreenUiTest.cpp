/*
 * Lays out widgets on a canvas, touches them with simulated fingers and reads back drawn pixels.
 * The fixture supplies the canvas, its root node and a shared click count, and helpers put a
 * picture on each widget. Layout and touches are checked in screen pixels, with y growing upwards,
 * while widget sizes are given in canvas units.
 */
#include "engine/app/Screen.h"
#include "engine/immediate/Immediate.h"
#include "engine/immediate/ImmediateLayer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selection.h"
#include "support/TouchTest.h"

namespace {

const Color kRed{1, 0, 0};

class ScreenUi : public TouchTest {
protected:
    template <class T>
    static T& AddWidget(Node& parent, Vec2 position = {}, Vec2 size = {100, 40}) {
        Node& node = Ui::AddBox(parent, "widget", position, size).GetNode();
        node.Add<Ui::Picture>();
        return node.Add<T>();
    }
    Ui::Button& AddCounter(Node& parent) {
        auto& button = AddWidget<Ui::Button>(parent);
        button.clicked.Add([this] { ++clicks; });
        return button;
    }

    Ui::Canvas& canvas = AddCanvas();
    Node& root = canvas.GetNode();
    int clicks = 0;
};

TEST_F(ScreenUi, BoxesFollowTheirAnchorsOnAScaledCanvas) {
    // The canvas is scaled by 2, the smaller of 200/100 and 400/100, which makes it 100 by 200
    // units.
    Screen::SetResolution({200, 400});
    canvas.referenceSize = {100, 100};
    Ui::Box& panel = Ui::AddFill(root, "panel", {10, 20});
    const Ui::Box& corner = Ui::AddBox(panel.GetNode(), "corner", {-5, -5}, {10, 10}, {1, 1});
    // Insets of 10 and 20 units leave 80 by 160 units, which is 160 by 320 pixels starting at (20,
    // 40).
    EXPECT_EQ(panel.OnScreen(), (Rect{20, 40, 160, 320}));
    // The anchor is the panel's top right corner at (180, 360). Five units back put the centre at
    // (170, 350), and the box is 20 pixels wide.
    EXPECT_EQ(corner.OnScreen(), (Rect{160, 340, 20, 20}));
}

TEST_F(ScreenUi, GroupsFadeAndClipsCutWhatIsDrawn) {
    Ui::Box& window = Ui::AddBox(root, "window", {}, {40, 40});
    window.clips = true;
    window.GetNode().Add<Ui::Group>().Animate("alpha", 0.5f);
    // The red box reaches from the window's centre to 100 right of it, while the window ends at
    // 20. So 10 to the right is red at half strength, 10 to the left is not covered, and 30 to the
    // right is clipped.
    Ui::AddBox(window.GetNode(), "red", {50, 0}, {100, 100}).GetNode().Add<Ui::Picture>().color = kRed;
    Step();
    EXPECT_NEAR(PixelAt(CenterOf(window) + Vec2(10, 0)).r, 128, 2);
    EXPECT_EQ(PixelAt(CenterOf(window) - Vec2(10, 0)).r, 0);
    EXPECT_EQ(PixelAt(CenterOf(window) + Vec2(30, 0)).r, 0);
}

TEST_F(ScreenUi, AButtonClicksOnlyWhenLiftedOnAndIsSelectedUntilHidden) {
    Ui::Button& button = AddCounter(root);
    // The finger goes down on the button but is lifted elsewhere, so this is no click.
    Drag(CenterOf(button), {1, 1});
    Lift();
    EXPECT_EQ(clicks, 0);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Ui::Selected(), &button.GetNode());
    Tap({1, 1});
    EXPECT_EQ(Ui::Selected(), nullptr);
    Press(CenterOf(button));
    // Hiding the canvas between press and lift must drop both the pending click and the selection.
    canvas.SetEnabled(false);
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Ui::Selected(), nullptr);
}

TEST_F(ScreenUi, CoversAndCapturedInputKeepFingersOff) {
    Ui::Button& button = AddCounter(root);
    // Added later, the cover lies over the button, and it stops fingers although nothing on it can
    // be clicked.
    auto& cover = AddWidget<Ui::Group>(root);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0);
    cover.blocksPointer = false;
    // Captured input is withheld from a canvas unless that canvas asks for raw input, as it does
    // further down.
    Input::SetCaptured(true);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0);
    canvas.readsRawInput = true;
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenUi, TogglesSlidersAndDropdownsTakeTheirValuesFromFingers) {
    auto& toggle = AddWidget<Ui::Toggle>(root, {0, -60});
    Tap(CenterOf(toggle));
    EXPECT_TRUE(toggle.IsOn());

    auto& slider = AddWidget<Ui::Slider>(root);
    slider.max = 8.0f;
    Drag(CenterOf(slider), CenterOf(slider) + Vec2(25, 90));
    Lift();
    // The finger ends 25 to the right of the middle of a slider 100 wide, which is three quarters
    // of 8. Its 90 upwards take it off the slider without ending the drag.
    EXPECT_NEAR(slider.Value(), 6.0f, 1e-3f);

    auto& dropdown = AddWidget<Ui::Dropdown>(root, {0, 60});
    dropdown.options = {"a", "b"};
    // Builds one row of the open list; the rows are named after their options, so "list/b" is the
    // second, with value 1.
    dropdown.item = {"row", [](Node& node) -> Ui::Button& {
                         node.Add<Ui::Box>().SetHeight(30);
                         node.Add<Ui::Picture>();
                         return node.Add<Ui::Button>();
                     }};
    Tap(CenterOf(dropdown));
    Tap(Ui::Box::Of(root.Require("list/b")).OnScreen().Center());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_NEAR(slider.Value(), 6.0f, 1e-3f) << "the list lay over the slider";
}

TEST_F(ScreenUi, AGridWrapsAndAScrollViewTakesDragsFromItsButtonsAndSpringsBack) {
    auto& view = Ui::AddBox(root, "view", {}, {100, 100}).GetNode().Add<Ui::ScrollView>();
    Ui::Box& content = view.AddContent();
    auto& grid = content.GetNode().Add<Ui::Grid>();
    grid.cellSize = {50, 40};
    grid.fitContent = true;
    for (int i = 0; i < 7; ++i) {
        AddCounter(content.GetNode());
    }
    Step();
    // A width of 100 holds two cells of 50, so seven buttons need four rows of 40.
    EXPECT_EQ(content.Size(), Vec2(100, 160));

    Drag(CenterOf(view), CenterOf(view) + Vec2(0, 200));
    // Content of 160 in a view of 100 can scroll by 60. A finger that pulls further takes it past
    // that end, and after the lift it settles back at 60.
    EXPECT_GT(content.Position().y, 70.0f);
    Lift();
    Play(2.0f);
    EXPECT_NEAR(content.Position().y, 60.0f, 0.05f);
    // The drag began over a button, but the view took the finger over, so the lift did not click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScreenUi, ImmediateLayersDrawByDepthTakeTapsAndSurviveAThrow) {
    Ui::AddFill(root, "canvas").GetNode().Add<Ui::Picture>();
    const Vec2 screen = Screen::Size();
    root.Add<ImmediateLayer>([&] {
        // Immediate drawing counts y from the top, so this strip is found at the upper end when
        // pixels are read.
        Immediate::Fill({0, 0, screen.x, 20}, kRed);
        Immediate::BeginArea({0, 50, screen.x, 100}, 20);
        clicks += Immediate::Button("press", 100);
        Immediate::BeginRow();
        // Leaves the area and the row open on purpose; later runs and the other layer must still
        // draw in the right place.
        throw std::runtime_error("left open");
    });
    // The greater depth puts this full blue layer behind the first one, where it covers the canvas
    // but not the red strip.
    root.Add<ImmediateLayer>([&] { Immediate::Fill({0, 0, screen.x, screen.y}, {0, 0, 1}); }, 1);
    Step(2);
    // This is 70 below the top, inside the area that starts at 50.
    Tap({50, screen.y - 70});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PixelAt({5, screen.y - 5}), Color32(kRed));
    EXPECT_EQ(PixelAt({5, 5}), Color32(0, 0, 255));
    EXPECT_EQ(log.Count("left open"), 4);
}

}  // namespace
