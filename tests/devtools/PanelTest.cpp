/*
 * Checks the debug panel in both its forms: widgets registered once through DebugGUI, which stay
 * and call back, and widgets asked for anew in every frame through ImGUI, which answer with their
 * value. The first kind is tested straight on the tools' scene. For the second, ImmediatePanel
 * switches the HUD flag on, opens the panel and lets a component run the test's requests, while
 * taps come in as real finger input over several frames.
 */
#include "character/CharacterTypes.h"
#include "devtools/ToolsTest.h"
#include "devtools/panel/ImGUI.h"
#include "devtools/qa/TestScenesGUI.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "render/developer/MessageDisplayer.h"

namespace {

using enum CharacterVoiceType;
const std::vector kVoices{VoiceA, VoiceB, VoiceC};

using Panel = ToolsTest;

TEST_F(Panel, WidgetsStartAsRegisteredAndShareANamedPanel) {
    // The start value is minus infinity, which no range holds, and the slider begins in the
    // middle: (2 + 6) / 2 = 4.
    const Ui::Slider& slider = Gui().Slider("Size", 2.0f, 6.0f, {}, -kInfinity, "Extra");
    const Ui::Label& text = Gui().Text("Name", "Ada", "Extra");
    EXPECT_EQ(slider.Value(), 4.0f);
    EXPECT_EQ(text.text, "Ada");
    EXPECT_EQ(Gui().ObjectOf(text).Require("label").Get<Ui::Label>()->text, "Name");
    EXPECT_EQ(Gui().ObjectOf(text).Parent(), Gui().ObjectOf(slider).Parent());
    EXPECT_EQ(Gui().ObjectOf(text).Parent()->name, "Extra");

    CharacterVoiceType chosen = None;
    auto& voices = Gui().Dropdown<CharacterVoiceType>(
        "Voice", kVoices, [&](CharacterVoiceType voice) { chosen = voice; }, None);
    // None is not among the voices offered, so nothing is chosen at first; SetValue(1) then runs
    // the callback with the second voice.
    EXPECT_EQ(voices.Value(), -1);
    EXPECT_EQ(voices.options.at(1), "VoiceB");
    voices.SetValue(1);
    EXPECT_EQ(chosen, VoiceB);
}

// From step 1, each tap takes the next of the four steps; a widget registered afterwards takes the step too.
TEST_F(Panel, ZoomStepsWrapAndReachLaterWidgets) {
    const struct {
        const char* label;
        Vec2 cell;
        float font, width;
    } steps[] = {{"x2", {450, 120}, 40, 310},
                 {"x3", {750, 130}, 45, 400},
                 {"x0", {200, 50}, 18, 150},
                 {"x1", {350, 100}, 35, 200}};
    for (const auto& step : steps) {
        Tap("Zoom");
        const Ui::Label& late = Gui().Text(step.label, "");
        Step();
        EXPECT_EQ(Manager().zoomLevelText->text, step.label);
        EXPECT_EQ(Gui().panelGroup->cellSize, step.cell) << step.label;
        EXPECT_EQ(late.style.size, step.font) << step.label;
        EXPECT_NEAR(Ui::Box::Of(late.GetNode()).Size().x, step.width, 0.01f) << step.label;
    }
}

TEST_F(Panel, TheGestureTakesFiveFingersOrTwoKeysUntilItIsDisabled) {
    for (int finger = 0; finger < 4; ++finger) {
        Input::Press(finger, {100, 600});
    }
    Play(1.0f);
    EXPECT_FALSE(Manager().isPressed());
    // The fifth finger must also stay down for a while: after 4 frames it does not count yet,
    // after 8 it does.
    Input::Press(4, {100, 600});
    Step(4);
    EXPECT_FALSE(Manager().isPressed());
    Step(4);
    EXPECT_TRUE(Manager().isPressed());

    Input::Lift(4);
    Input::SetKey(Key::Q, true);
    Step(2);
    EXPECT_FALSE(Manager().isPressed());
    Input::SetKey(Key::A, true);
    Step();
    EXPECT_TRUE(Manager().isPressed());
    // Raised directly, because four fingers still rest on the screen, among them finger 0, which
    // Tap uses. Keys and fingers stay held, so only the disabling can end the gesture.
    Find("Disable Debug GUI")->Get<Ui::Button>()->clicked();
    Step();
    EXPECT_FALSE(Manager().isPressed());
}

TEST_F(Panel, TheSwitcherListsTheTestScenesInOrderAndFindsThemByBuildIndex) {
    EXPECT_EQ(TestScenesGUI::GetTestSceneNamesAsList(), (std::vector<std::string>{"Start Screen", "Salon"}));
    // The build index is one above the place in the list: 1 is the start screen, 2 the salon, and
    // 3 has no test scene.
    ASSERT_TRUE(TestScenesGUI::GetTestScene(2));
    EXPECT_EQ(TestScenesGUI::GetTestScene(2)->levelName, "Salon01");
    EXPECT_EQ(TestScenesGUI::GetTestScene(1)->name, "Start Screen");
    EXPECT_FALSE(TestScenesGUI::GetTestScene(3));
}

TEST_F(Panel, TheManagerWorksWithoutAPanel) {
    Manager().GetNode().Destroy();
    Step();
    const Template<DebugManager> alone(
        "Manager", [](Node & node) -> auto& { return node.Add<DebugManager>(); });
    DebugManager& manager = alone.Instantiate();
    manager.messageDisplayerPrefab = {"Messages", [](Node & node) -> auto& {return node.Add<MessageDisplayer>();
}
};  // namespace
manager.ToggleZoomLevel();
// The inner call runs first, and its result tells the outer one which message to replace, so only
// the second is left.
manager.DisplayMessage("second", 5.0f, manager.DisplayMessage("first", 5.0f));
Step();
ASSERT_EQ(MessageDisplayer::Instance()->Messages().size(), 1u);
EXPECT_EQ(MessageDisplayer::Instance()->Messages()[0].message, "second");
EXPECT_TRUE(log.errors.empty());
}

TEST_F(Panel, TheImmediateLayerMakesNothingWhileTheHudIsOff) {
    Manager().SetHudActive(true);
    EXPECT_EQ(ImGUI::Slider("Size", 3.0f, 0.0f, 9.0f), 3.0f);
    EXPECT_EQ(ImGUI::Slider("Size", 3.0f, 0.0f, 9.0f, 5.0f, "Extra"), 5.0f);
    EXPECT_FALSE(Find("Size") || Find("Extra"));
}

class ImmediatePanel : public ToolsTest {
protected:
    // Derives from the manager only to reach its static flag. The flag outlives a test, hence the
    // fixture's destructor puts it back.
    struct Hud : DebugManager {
        static void Set(bool active) { _isHudActive = active; }
    };

    ImmediatePanel() {
        Hud::Set(true);
        Tap("Debug");
    }
    ~ImmediatePanel() override { Hud::Set(false); }

    // Initialised after the base has built the scene and before the constructor's body, so Caller
    // is already there, with nothing to do yet, while Debug is tapped.
    EveryFrame& caller = Node::Create("Caller").Add<EveryFrame>();
};

// The panel's frame begins before any component steps: were it counted in the panel's own step, which comes after the
// callers', each widget would bear the frame before and be swept away at the end of every frame.
TEST_F(ImmediatePanel, AFingerIsReportedOnceToBothKindsOfStep) {
    int presses = 0, latePresses = 0;
    bool on = false;
    caller.step = [&] {
        presses += ImGUI::Button("Go");
        on = ImGUI::Toggle("On", on);
    };
    caller.lateStep = [&] { latePresses += ImGUI::Button("Go", "Elsewhere"); };
    Step(2);
    Tap("Go");
    Tap("On");
    Step(3);
    // Both steps ask for a button of the same name, and one tap must count once in each, however
    // many frames the finger is down. The button sits in the panel of the first request.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(latePresses, 1);
    EXPECT_TRUE(on);
    EXPECT_EQ(Find("Go")->Parent(), &Gui().panelGroup->GetNode());
}

TEST_F(ImmediatePanel, TheCallersValueWinsFrameAfterFrameUntilTheUserChangesIt) {
    float size = 1.0f;
    CharacterVoiceType voice = VoiceA;
    caller.step = [&] {
        // Each frame hands back the value given, one above the last: from 1 to 2, 3 and then 4
        // after three steps.
        size = ImGUI::Slider("Size", 1.0f, 0.0f, 9.0f, size + 1.0f);
        voice = ImGUI::Dropdown("Voice", kVoices, voice);
    };
    Step(3);
    EXPECT_EQ(size, 4.0f);
    EXPECT_EQ(Find("Size")->Get<Ui::Slider>()->Value(), 4.0f);

    Tap("Voice");
    Tap("VoiceC");
    Step();
    EXPECT_EQ(voice, VoiceC);
    voice = VoiceB;
    Step();
    EXPECT_EQ(Find("Voice")->Get<Ui::Dropdown>()->Value(), 1);
    // The user picks the same voice as before, and it must still count as a new change over the
    // caller's VoiceB.
    Tap("Voice");
    Tap("VoiceC");
    Step();
    EXPECT_EQ(voice, VoiceC) << "the user's change after the caller's";
}

TEST_F(ImmediatePanel, WhatIsNotAskedForGoesAndComesBackAfresh) {
    float size = 0.0f;
    const auto ask = [&] {
        ImGUI::Panel("Extra");
        // Infinity stands for no value from the caller, so the slider keeps its own: first 3, then
        // the 7 set on it.
        size = ImGUI::Slider("Size", 3.0f, 0.0f, 9.0f, kInfinity, "Extra");
    };
    caller.step = ask;
    Step();
    Find("Extra/Size")->Get<Ui::Slider>()->SetValue(7.0f);
    Step();
    EXPECT_EQ(size, 7.0f);

    caller.step = [] {};
    Step();
    EXPECT_FALSE(Find("Size") || Find("Extra"));
    caller.step = ask;
    Step();
    EXPECT_EQ(size, 3.0f);
}

}  // namespace
