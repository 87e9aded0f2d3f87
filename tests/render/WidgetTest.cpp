/*
 * Drives the layout helpers, buttons, scroll views, labels and developer panels with simulated
 * fingers and frames, and compares positions, scales, pixels and text with numbers worked out from
 * the sizes set up. Widgets are added to a canvas or an immediate layer, and a frame usually runs
 * before a test relies on their layout. The scroll tests nest a sideways row in an upright list,
 * where the direction of a drag decides which of the two gets the finger.
 */
#include "ToolkitTest.h"
#include "engine/app/Screen.h"
#include "engine/immediate/Immediate.h"
#include "engine/immediate/ImmediateLayer.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "render/developer/MessageDisplayer.h"
#include "render/developer/Parameter.h"
#include "render/layout/AspectManager.h"
#include "render/layout/AspectRatioFitting.h"
#include "render/widgets/AnimatedCanvasButton.h"
#include "render/widgets/Catchers.h"
#include "render/widgets/FancyLabel.h"
#include "render/widgets/LocalizeUIText.h"
#include "render/widgets/NestedScrollRect.h"
#include "render/widgets/TouchScrollRect.h"

namespace {

using Widgets = ToolkitTest;

// A row of pages side by side, each of this size, that comes to rest on one of them.
SnapToChildScrollRect& AddPagedRow(Node& node, int pages, Vec2 pageSize) {
    auto& row = node.Add<SnapToChildScrollRect>();
    row.horizontal = true;
    row.vertical = false;
    Node& content = row.AddContent().GetNode();
    // The stack sets the pages side by side and fits the content to them, so ten pages of 60 make
    // it 600 wide. Callers let a frame run before they rely on the pages' places.
    content.Add<Ui::Stack>(Ui::Stack::Axis::Horizontal).fitContent = true;
    for (int i = 0; i < pages; ++i) {
        Ui::AddBox(content, "page", {}, pageSize);
    }
    return row;
}

// A manager takes the way up of its scene when it starts.
TEST_F(Widgets, TheAspectRangeRunsFromTabletToLongPhoneEitherWayUp) {
    AspectManager* manager = nullptr;
    // Lying, the range runs from 4:3, or 1.333, to 2.1. A screen of 320 by 180 is 1.778, and 0.444
    // / 0.767 gives 0.58. The 2.4 of 240 by 100 lies beyond the end and stays at 1.
    for (const auto& [size, range] : {std::pair(Int2(400, 300), 0.0f),
                                      {{320, 180}, 0.58f},
                                      {{240, 100}, 1.0f},
                                      {{300, 400}, 0.0f},
                                      {{100, 210}, 1.0f}}) {
        Screen::SetResolution(size);
        Build([&, portrait = size.x < size.y] {
            manager = &scene.AddChild("aspect").Add<AspectManager>();
            // The flag is set inside Build, before the frame that starts the manager. Each size
            // gets a new manager, since one that has started keeps its way up.
            manager->portraint = portrait;
        });
        Step();
        EXPECT_NEAR(manager->GetAspectRangeValue(), range, 0.005f) << size.x;
    }
    manager->portraint = false;
    Screen::SetResolution({100, 175});
    // Changing the flag above has no effect on a started manager, which still measures upright.
    // 100 / 175 is 0.571, and on the way from 0.75 (3:4) to 0.476 (100:210) that is 0.179 / 0.274
    // = 0.652.
    EXPECT_NEAR(manager->GetAspectRangeValue(), 0.652f, 0.005f);
}

TEST_F(Widgets, AFitterKeepsItsProportionsInsideAnotherBox) {
    Ui::Box& frame = Ui::AddBox(AddCanvas().GetNode(), "frame", {}, {100, 100});
    // The odd place and the empty size must both be replaced by the fitter.
    Ui::Box& box = Ui::AddBox(frame.GetNode(), "fitted", {7, 7}, {});
    auto& fitter = box.GetNode().Add<RectTransformAspectRatioFitter>();
    fitter.fitIn = &frame;
    fitter.aspectRatio = {2, 1};
    using enum AspectRatioUtils::ScaleOn;
    // At 2:1, a width of 100 gives a height of 50. Fitting by height takes 100 for the height and
    // lets the width of 200 stick out of the frame, still centred on it.
    for (const auto& [mode, size] : {std::pair(bestFitWidth, Vec2(100, 50)), {height, {200, 100}}}) {
        fitter.scaleOn = mode;
        Step();
        EXPECT_EQ(box.Size(), size);
        EXPECT_EQ(CenterOf(box), CenterOf(frame));
    }
}

TEST_F(Widgets, AButtonSwellsWhileHeldOrForced) {
    Node& node = Ui::AddBox(AddCanvas().GetNode(), "button", {}, {50, 50}).GetNode();
    node.Add<NonDrawingGraphic>();
    auto& motion = node.Add<AnimatedCanvasButton>();
    motion.button = &node.Add<ExposedSelectionStateButton>();
    // In 0.2 s to 1.2 times its size, and back in 0.1 s, along straight curves.
    Press(CenterOf(motion));
    // Half of the 0.2 s gives half of the growth, 1.1. On the way back the same scale comes after
    // 0.05 s, half of 0.1 s.
    Play(0.1f);
    EXPECT_NEAR(node.LocalScale().x, 1.1f, 1e-4f);
    Play(0.15f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.2f);
    Lift();
    Play(0.05f);
    EXPECT_NEAR(node.LocalScale().x, 1.1f, 1e-4f);
    Play(0.1f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    // A forced press holds for its 2 s without a finger. At 1.9 s the button is still at full
    // size, and by 2.2 s the 0.1 s of shrinking is over as well.
    motion.Press(2.0f);
    Play(1.9f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.2f);
    Play(0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
}

// Without a mode the button holds the last scale that it gave itself, which starts as the one it was made with.
TEST_F(Widgets, AButtonWithoutAModeHoldsItsLastScale) {
    Node& node = Ui::AddBox(AddCanvas().GetNode(), "button", {}, {50, 50}).GetNode();
    auto& motion = node.Add<AnimatedCanvasButton>();
    motion.SetMode(AnimatedCanvasButton::CanvasButtonMode::None, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    // A press of 0 s does not end by itself here. After 0.3 s, longer than the 0.2 s of growth,
    // the last scale the button gave itself is 1.2.
    motion.Press(0.0f);
    Play(0.3f);
    motion.SetMode(AnimatedCanvasButton::CanvasButtonMode::None, 0.0f);
    // A scale set from outside is overwritten in the next frame, as the button did not give it.
    node.SetLocalScale(Vec3(3.0f));
    Step();
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.2f);
}

TEST_F(Widgets, ARowSnapsToAChildAndHandsUprightDragsToTheListAroundIt) {
    auto& list = Ui::AddBox(AddCanvas().GetNode(), "list", {}, {100, 100}).GetNode().Add<TouchScrollRect>();
    list.AddContent().SetHeight(400);
    auto& row = AddPagedRow(Ui::AddFill(list.content->GetNode(), "row").GetNode(), 30, {100, 100});
    Step();

    // The drag is level, so the row takes it and the list must stay at 0. The row coasts on before
    // it settles, which is why the page is read from the row instead of being fixed in the test.
    Drag(CenterOf(list), CenterOf(list) - Vec2(100, 0));
    Lift();
    Play(3.0f);
    ASSERT_TRUE(row.snapToChild());
    const int page = row.snapToChild()->GetNode().SiblingIndex();
    EXPECT_GT(page, 1) << "a flick coasts";
    EXPECT_NEAR(row.content->Position().x, -100.0f * float(page), 0.1f);
    EXPECT_EQ(list.position().y, 0.0f);

    // Ten across and a hundred up counts as upright, although the finger is on the row: the list
    // moves and the row keeps its page.
    Drag(CenterOf(list), CenterOf(list) + Vec2(10, 100));
    Lift();
    EXPECT_GT(list.position().y, 30.0f);
    list.ScrollVerticalTo(250.0f, true);
    Play(0.6f);
    EXPECT_NEAR(list.position().y, 250.0f, 0.5f);
    EXPECT_NEAR(row.content->Position().x, -100.0f * float(page), 0.1f);

    // Only a view that scrolls upright can be sent up or down.
    list.vertical = false;
    list.horizontal = true;
    // The content is 400 high in a view of 100, so 300 is within reach, and the switched-off
    // direction alone keeps the list at 250.
    list.ScrollVerticalTo(300.0f, false);
    Play(0.2f);
    EXPECT_NEAR(list.position().y, 250.0f, 0.5f);
}

// A row hands an upright finger to the list around it and keeps a second, sideways one. The list must still let go of
// the first when it lifts, or it would take no finger again.
TEST_F(Widgets, AListLetsGoOfAFingerThatARowHandedItWhileAnotherDragsTheRow) {
    auto& list = Ui::AddBox(AddCanvas().GetNode(), "list", {}, {100, 100}).GetNode().Add<TouchScrollRect>();
    list.AddContent().SetHeight(400);
    AddPagedRow(Ui::AddFill(list.content->GetNode(), "row").GetNode(), 30, {100, 100});
    Step();
    const Vec2 centre = CenterOf(list);
    // Moves a finger in five equal steps with a frame after each, and leaves it down so that drags
    // can overlap.
    const auto drag = [&](int finger, Vec2 by) {
        Input::Press(finger, centre);
        Step();
        for (int frame = 1; frame <= 5; ++frame) {
            Input::Move(finger, centre + by * float(frame) / 5.0f);
            Step();
        }
    };
    // The first finger goes upright to the list and the second sideways to the row. Both are down
    // when the first lifts, and the frame between the lifts lets the list see the first one go by
    // itself.
    drag(0, {0, 50});
    drag(1, {-50, 0});
    Input::Lift(0);
    Step();
    Input::Lift(1);
    Play(2.0f);

    // Two seconds have let the coasting die away, so any movement from here on comes from the new
    // finger. The margin of 20 is well under the 50 that it travels.
    const float before = list.position().y;
    drag(2, {0, 50});
    EXPECT_GT(list.position().y, before + 20.0f) << before;
    Input::Lift(2);
    Step();
}

// Pages 60 wide in a view 100 wide.
TEST_F(Widgets, ASnappedChildIsHeldBackOnlyAtTheFarEnd) {
    using enum SnapToChildScrollRect::AlignMode;
    struct Case {
        SnapToChildScrollRect::AlignMode align;
        int pages;
        int page;
        float position;
    };
    // A page at the left stands at -60 times its index, the middle adds 20 and the right adds 40.
    // Ten pages reach -(600 - 100) = -500, so the last page at the left stops there and not at
    // -540, while the middle goes on to 20 - 540 = -520. At the near end nothing is held back,
    // hence the 40 and the 20. A single page is narrower than the view and keeps its plain place.
    for (const auto& [align, pages, page, position] : {Case{Right, 10, 0, 40.0f},
                                                       {Left, 10, 0, 0.0f},
                                                       {Left, 10, 4, -240.0f},
                                                       {Left, 10, 9, -500.0f},
                                                       {Right, 10, 9, -500.0f},
                                                       {Middle, 10, 0, 20.0f},
                                                       {Middle, 10, 9, -520.0f},
                                                       {Left, 1, 0, 0.0f},
                                                       {Right, 1, 0, 40.0f}}) {
        auto& row = AddPagedRow(Ui::AddBox(AddCanvas().GetNode(), "row", {}, {100, 100}).GetNode(), pages, {60, 100});
        row.alignMode = align;
        const Node& content = row.content->GetNode();
        Step();
        row.SnapTo(Ui::Box::Of(*content.Children()[size_t(page)]), false);
        Step();
        EXPECT_NEAR(row.content->Position().x, position, 0.01f) << int(align) << " " << pages << " " << page;
    }
}

// A hidden page keeps the place it had, which the page after it now takes.
TEST_F(Widgets, ARowNeverSnapsToAHiddenPage) {
    auto& row = AddPagedRow(Ui::AddBox(AddCanvas().GetNode(), "row", {}, {100, 100}).GetNode(), 4, {100, 100});
    Node& content = row.content->GetNode();
    Step();
    Node& hidden = *content.Children()[1];
    hidden.SetActive(false);
    Step();
    // This is what makes the test tell: both pages are equally near the resting place, so distance
    // alone could pick the hidden one.
    ASSERT_EQ(Ui::Box::Of(hidden).Position(), Ui::Box::Of(*content.Children()[2]).Position());

    // Slowly, so that it does not coast on.
    Drag(CenterOf(row), CenterOf(row) - Vec2(100, 0), 60);
    Play(0.3f);
    Lift();
    Play(1.0f);
    ASSERT_TRUE(row.snapToChild());
    // The index counts hidden pages too, so 2 names the page that has moved up to where page 1
    // was.
    EXPECT_EQ(row.snapToChild()->GetNode().SiblingIndex(), 2);
    EXPECT_NEAR(row.content->Position().x, -100.0f, 0.1f);
}

// A row let go at the speed of its threshold snaps too: with a threshold of 0, a finger that has come to rest would
// otherwise leave it between two pages for good.
TEST_F(Widgets, ARowLetGoAtItsThresholdSnaps) {
    auto& row = AddPagedRow(Ui::AddBox(AddCanvas().GetNode(), "row", {}, {100, 100}).GetNode(), 4, {100, 100});
    row.velocityThreshold = 0.0f;
    Step();
    Drag(CenterOf(row), CenterOf(row) - Vec2(70, 0), 30);
    // Resting for 0.3 s before the lift brings the speed down to 0, which equals the threshold and
    // is not below it.
    Play(0.3f);
    Lift();
    Play(1.0f);
    ASSERT_TRUE(row.snapToChild());
    // The drag ends 70 along a page of 100. The test accepts whichever page was chosen, as long as
    // the row rests exactly on it.
    EXPECT_NEAR(row.content->Position().x, -100.0f * float(row.snapToChild()->GetNode().SiblingIndex()), 0.1f);
}

TEST_F(Widgets, LabelCodesSetColourAndFontAndABadOneEndsTheText) {
    using FancyLabel::Row;
    // Eight hex digits after # set the colour, #! goes back to the default, ## is a plain #, and
    // #x makes what follows bold. The line break starts a second row.
    const std::vector<Row> expected{{{"a "}, {"red", {1, 0, 0}}, {" #"}}, {{"b", kWhite, Font::Style::Bold}}};
    EXPECT_EQ(FancyLabel::Parse("a #ff0000FFred#! ##\n#xb"), expected);
    EXPECT_EQ(FancyLabel::Parse("ok#12"), std::vector<Row>{Row{{"ok"}}});
    // Here eight characters follow the #, but g is no hex digit. The text before the bad code is
    // kept and the rest is dropped, including the "no" after it.
    EXPECT_EQ(FancyLabel::Parse("ok#1234567gno"), std::vector<Row>{Row{{"ok"}}});
    EXPECT_EQ(log.errors, (std::vector<std::string>{"Invalid # escape sequence", "Invalid color sequence"}));
    // Both cases of letters count, and 1f0 is 256 + 240 = 496. The result -1 marks text that is
    // not hex, and the string "-1" gets it for its sign, not for its value.
    for (const auto& [hex, value] : {std::pair("ff", 255), {"0A", 10}, {"1f0", 496}, {"fg", -1}, {"-1", -1}}) {
        EXPECT_EQ(FancyLabel::HexStringToInt(hex), value) << hex;
    }
}

// Each row of a label stands a line below the last, and is placed across the rectangle by the alignment.
TEST_F(Widgets, ALabelsRowsStandOneUnderAnotherAndAlignAcrossTheRectangle) {
    std::string text;
    TextAlign align = TextAlign::Left;
    // The delegate refers to the local text and alignment, so a change to them shows after the
    // next frame.
    Node::Create("label").Add<ImmediateLayer>(Delegate<>([&] {
        FancyLabel::DrawTextWithSize({0, 0, Screen::Size().x, Screen::Size().y}, text, nullptr, nullptr, nullptr, 40,
                                     align, 0.0f);
    }));
    TextStyle style = Immediate::PlainStyle();
    style.size = 40;
    const int line = int(style.LineHeight());
    // Inked pixels in one row's band, on the left and the right third of the screen.
    const auto ink = [&](int row) {
        const Image shot = app->Screenshot();
        std::array<int, 2> sides{};
        // Row 0 is the band at the greatest y of the image, and later rows lie at smaller y.
        for (int y = shot.height - (row + 1) * line; y < shot.height - row * line; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // The middle third is left out, so comparing with half the width is enough to pick
                // the side: false counts as index 0, true as 1.
                if (shot.At(x, y).r > 128 && (x < shot.width / 3 || x >= 2 * shot.width / 3))
                    ++sides[x >= shot.width / 2];
            }
        }
        return sides;
    };
    text = "WW\nWW";
    Step();
    for (const int row : {0, 1}) {
        EXPECT_GT(ink(row)[0], 20) << row;
        EXPECT_EQ(ink(row)[1], 0) << row;
    }
    // Two rows of text must leave the third band empty, so nothing is drawn twice or spills down.
    EXPECT_EQ(ink(2), (std::array{0, 0}));
    align = TextAlign::Right;
    text = "WW";
    Step();
    EXPECT_EQ(ink(0)[0], 0);
    EXPECT_GT(ink(0)[1], 20);
}

// Each tap on a counter's button counts one up, round to 0 at its limit unless that is 0.
TEST_F(Widgets, ACounterCountsRoundItsLimit) {
    IntParameter counter("count", "Count", 0, 3);
    Node::Create("panel").Add<ImmediateLayer>(Delegate<>([&] {
        Immediate::BeginArea({0, 0, Screen::Size().x, Screen::Size().y}, 30.0f);
        counter.OnGUI(Screen::Size().x);
        Immediate::EndArea();
    }));
    Step();
    const Vec2 button(20.0f, Screen::Size().y - 20.0f);
    std::vector<int> counts;
    // With a limit of 3 the value goes 1, 2 and then 0, so 3 itself is never shown. With 0 there
    // is no limit and it counts on.
    for (const int limit : {3, 3, 3, 0, 0}) {
        counter.max = limit;
        Tap(button);
        counts.push_back(counter.value);
    }
    EXPECT_EQ(counts, (std::vector{1, 2, 0, 1, 2}));
}

TEST_F(Widgets, CaseChangesInAnyScript) {
    // The second and third letters lie outside ASCII and take more than one byte in UTF-8, so
    // changing the text byte by byte would miss them.
    EXPECT_EQ(CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier::ToUpper, "aéж"), "AÉЖ");
}

TEST_F(Widgets, AFullMessageListSparesLastingMessagesAndTheOneRewritten) {
    auto& list = Node::Create("messages").Add<MessageDisplayer>();
    list.maxNumberOfMessages = 3;
    const auto texts = [&] {
        std::string all;
        for (const auto& entry : list.Messages())
            all += entry.message;
        return all;
    };
    list.DisplayMessage("a", kInfinity);
    const int rewritten = list.DisplayMessage("b", 1.0f);
    list.DisplayMessage("c", 1.0f);
    // The list is full with three messages, and even rewriting one makes room first. The lasting
    // "a" and the rewritten "b" are spared, so "c" goes, and the rewritten message keeps its
    // number.
    EXPECT_EQ(list.DisplayMessage("B", 1.0f, rewritten), rewritten);
    EXPECT_EQ(texts(), "aB");
    Play(1.6f);
    EXPECT_EQ(texts(), "a");
    // With lasting messages only, sparing them is no longer possible: "a", "d" and "e" fill the
    // list, and "f" pushes out the oldest.
    for (const char* text : {"d", "e", "f"}) {
        list.DisplayMessage(text, kInfinity);
    }
    EXPECT_EQ(texts(), "def");
    // The caption cuts off after two decimals: 0.129 shows as 0.12, where rounding would give
    // 0.13.
    EXPECT_EQ(FloatParameter("x", 0.129f, 0, 1).Caption(), "x: (0.12) ");
}

}  // namespace
