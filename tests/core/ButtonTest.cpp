/*
 * Plays fingers against on-screen buttons and checks what they report and how they look. The first
 * fixture hands a curve button and a spinning button to a GUI manager that merely notes its calls,
 * then waits until both have appeared, so the tests start from buttons at rest. The second fixture
 * works with STColliderButton, which reports through its own listeners; these write into a journal
 * that is compared as text. In both, a test presses, moves and lifts numbered fingers at fixed
 * points on the stage.
 */
#include "StageTest.h"
#include "core/gui/GUIManager.h"
#include "core/gui/STColliderButton.h"
#include "engine/physics/Collider.h"
#include "scenes/common/Buttons.h"

namespace {

// The two buttons stand one unit apart, and the point midway between them touches neither.
constexpr Vec2 kHere{0.0f, 0.5f};
constexpr Vec2 kThere{0.0f, -0.5f};
constexpr Vec2 kNowhere{0.0f, 0.0f};

// Stands in for the real manager and notes calls without acting on them. The noted pointers are
// not owned and serve for comparison, so they may outlive their buttons.
struct NotingGui : GUIManager {
    void OnButtonAction(UiButtonBase* button) override { actions.push_back(button); }
    void OnButtonReleaseOutside(UiButtonBase*) override { ++releasesOutside; }

    std::vector<UiButtonBase*> actions;
    int releasesOutside = 0;
};

struct ButtonTest : StageTest {
    ButtonTest() {
        Build([this] {
            button = &AddCurveButton(*stage, "art/ui/back-button", {kHere, 0.0f});
            spinner = &AddSpinningButton(*stage, "art/ui/tick-button", {kThere, 0.0f});
            gui = &stage->Add<NotingGui>();
            gui->guiCamera = camera;
            gui->buttons = {button, spinner};
        });
        Step();
        button->Show();
        spinner->Appear();
        // Half a second lets both buttons finish appearing; the tests count on a resting size of
        // 1.
        Play(0.5f);
    }
    float Scale() const { return button->buttonTransform->LocalScale().x; }

    UiAnimationCurveButton* button = nullptr;
    UiAnimationCurveRotationButton* spinner = nullptr;
    NotingGui* gui = nullptr;
};

TEST_F(ButtonTest, APressSwellsSoundsActsAndRemoves) {
    Down(0, kHere);
    Play(0.3f);
    EXPECT_FLOAT_EQ(Scale(), 1.2f);
    Up(0);
    // The action arrives with the lift itself, before the button has gone.
    EXPECT_EQ(gui->actions, std::vector<UiButtonBase*>{button});
    EXPECT_EQ(CountPlaying(button->pressSound->Clips.front()), 1);

    Down(0, kHere);
    Up(0);
    EXPECT_EQ(gui->actions.size(), 1u) << "it takes no finger while it leaves";
    Play(0.5f);
    EXPECT_FALSE(button->GetNode().ActiveSelf());

    // The argument is a delay. At 0.45 s the button still has size 0, and at 0.85 s it has grown
    // to full size.
    button->Appear(0.5f);
    Play(0.45f);
    EXPECT_EQ(Scale(), 0.0f);
    Play(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonTest, EveryPhaseKeepsBetweenItsTwoSizesHoweverFarItsCurveSwings) {
    // The curve dips to -0.4 and rises to 1.5. Followed without limits, a swell from 1.0 to 1.2
    // would reach 1.0 + 0.2 * 1.5 = 1.3, so the sizes have to be clamped.
    const Curve swinging{{0.0f, 0.0f}, {0.3f, -0.4f}, {0.6f, 1.5f}, {1.0f, 1.0f}};
    button->scaleInCurve = button->scaleOutCurve = button->appearCurve = button->removeCurve =
        button->removeByPressCurve = swinging;
    // Returns the smallest and largest size over the given frames, counting the size at the start.
    // Both ends are compared exactly, so a phase must reach its limits as well as keep within
    // them.
    const auto sizesOver = [&](int frames) {
        std::pair sizes(Scale(), Scale());
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            sizes = {std::min(sizes.first, Scale()), std::max(sizes.second, Scale())};
        }
        return sizes;
    };
    // The phases run in this order on one button, each starting where the last one ended: the
    // finger goes down, slides off, comes back and lifts, and the button that this removed can
    // then appear again.
    const struct {
        const char* phase;
        std::function<void()> begin;
        std::pair<float, float> sizes;
    } phases[] = {{"in", [&] { Down(0, kHere); }, {1.0f, 1.2f}},
                  {"out", [&] { Move(0, kNowhere); }, {1.0f, 1.2f}},
                  {"removal by a press", [&] { Move(0, kHere), Up(0); }, {0.0f, 1.2f}},
                  {"appearing", [&] { button->Appear(); }, {0.0f, 1.0f}},
                  {"removal", [&] { button->Remove(); }, {0.0f, 1.0f}}};
    for (const auto& [phase, begin, sizes] : phases) {
        begin();
        const auto [smallest, largest] = sizesOver(30);
        EXPECT_FLOAT_EQ(smallest, sizes.first) << phase;
        EXPECT_FLOAT_EQ(largest, sizes.second) << phase;
    }
}

// The second finger's press and lift on the spinner count for nothing, not even as a release
// outside. The first finger acts if it is on its button when it lifts, even after sliding off and
// back.
TEST_F(ButtonTest, OnlyLiftingTheFirstFingerOnItsButtonActs) {
    Down(0, kHere);
    Down(1, kThere);
    Up(1);
    Move(0, kNowhere);
    Up(0);
    EXPECT_TRUE(gui->actions.empty());
    EXPECT_EQ(gui->releasesOutside, 1);

    Down(0, kHere);
    Move(0, kNowhere);
    Move(0, kHere);
    Up(0);
    EXPECT_EQ(gui->actions.size(), 1u);
}

// A button can vanish in two ways under a finger, removed or destroyed. In both cases the later
// lift must find nothing to act on.
TEST_F(ButtonTest, AButtonThatGoesUnderTheFingerDoesNotAct) {
    Down(0, kHere);
    button->Remove();
    Step();
    EXPECT_EQ(CountPlaying(button->outSound->Clips.front()), 1) << "the finger is off it now";
    Play(0.5f);
    Up(0);
    EXPECT_FALSE(button->GetNode().ActiveSelf());

    Down(0, kThere);
    spinner->GetNode().Destroy();
    Step();
    Up(0);
    EXPECT_TRUE(gui->actions.empty());
}

TEST_F(ButtonTest, ABobbingButtonBobsOnlyWhileItIsThere) {
    // A flat curve and a fixed phase take time out of the sum: the size is 1 + 0.1 = 1.1 in every
    // frame at rest. While the button waits to appear the bob must not be added, or it would show
    // at size 0.1.
    button->idlingCurve = Curve{{0.0f, 0.1f}, {1.0f, 0.1f}};
    button->beatPhase = [] { return 0.5f; };
    Step();
    EXPECT_FLOAT_EQ(Scale(), 1.1f);

    button->Remove();
    Play(0.5f);
    button->Appear(0.5f);
    Play(0.45f);
    EXPECT_EQ(Scale(), 0.0f) << "it waits unseen";
    Play(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
}

TEST_F(ButtonTest, TheSpinnerTurnsTwiceAndStops) {
    Down(0, kThere);
    Input::Lift(0);
    float turned = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = spinner->buttonTransform->Euler().z;
        Step();
        // The angle wraps round, so the turn is summed from the signed differences between frames.
        // Two full turns come to -720, where comparing start and end would give 0.
        turned += DeltaAngle(before, spinner->buttonTransform->Euler().z);
        EXPECT_LE(CountPlaying(spinner->rotationLoopStopSound->Clips.front()), 1);
    }
    EXPECT_NEAR(turned, -720.0f, 0.5f);
    EXPECT_EQ(CountPlaying(spinner->rotationLoopSound->Clips.front()), 0);
}

TEST_F(ButtonTest, HidingTakesEitherAwayButOnlyTheCurveButtonStopsCountingAsShown) {
    spinner->Show();
    // Set by hand so that Hide has something to clear.
    button->visible = true;
    spinner->Hide();
    button->Hide();
    for (UiScalingButton* hidden : {static_cast<UiScalingButton*>(button), static_cast<UiScalingButton*>(spinner)}) {
        EXPECT_FALSE(hidden->GetNode().ActiveSelf());
        EXPECT_FALSE(hidden->GetCollider()->Enabled());
    }
    EXPECT_FALSE(button->visible);
    EXPECT_TRUE(spinner->visible);
    EXPECT_FALSE(spinner->UpdateOnButton(false));
}

struct ColliderButtonTest : StageTest {
    // Adds a button whose listeners write its name and the event to the journal. The buttons share
    // a layer, and a radius of 0.2 keeps those at kHere and kThere well apart.
    STColliderButton& AddButton(Vec2 at, const std::string& name) {
        Node& node = stage->AddChild(name, {at, 0.0f});
        node.layer = 3;
        node.Add<SphereCollider>(0.2f);
        auto& button = node.Add<STColliderButton>();
        const auto note = [&](const char* what) {
            // The text is captured by value because the listener outlives this call and its name
            // argument.
            return [this, text = name + "." + what + " "](STColliderButton*, STTouch*) { journal += text; };
        };
        button.OnSTColliderButtonPress.Add(note("press"));
        button.OnSTColliderButtonRelease.Add(note("release"));
        button.OnSTColliderButtonCancel.Add(note("cancel"));
        button.OnSTColliderButtonMouseout.Add(note("out"));
        button.OnSTColliderButtonMousein.Add(note("in"));
        return button;
    }
    // Presses at the first point, visits the points in order and lifts at the last. The journal is
    // emptied as it is returned, so each call reports its own slide alone.
    std::string Slide(std::vector<Vec2> path) {
        Down(0, path.front());
        for (const Vec2& point : path) {
            Move(0, point);
        }
        Up(0);
        return std::exchange(journal, {});
    }

    std::string journal;
};

TEST_F(ColliderButtonTest, ReportsWhatItsSwitchesAllow) {
    STColliderButton& a = AddButton(kHere, "a");
    Step();
    // With the switches off, a finger that slides onto the button does not press it, and one that
    // slides off cancels it.
    EXPECT_EQ(Slide({kNowhere, kHere}), "");
    EXPECT_EQ(Slide({kHere, kNowhere}), "a.press a.cancel ");

    // With them on, sliding on presses, crossing the edge reports out and in, and a lift outside
    // is a release, not a cancel.
    a.AllowRollover = a.AllowRollout = a.AllowMouseout = true;
    EXPECT_EQ(Slide({kNowhere, kHere, kNowhere, kHere, kNowhere}), "a.press a.out a.in a.out a.release ");

    a.Destroy();
    Step();
    EXPECT_EQ(Slide({kHere}), "");
}

TEST_F(ColliderButtonTest, ItsListenersHearOfALiftOrALetGoWhileItStillHoldsTheFinger) {
    STColliderButton& a = AddButton(kHere, "a");
    a.AllowMouseout = true;
    std::string downs;
    // Notes for each event whether the button still counts as down. The two slides give three
    // marks and ReleaseTouch the fourth; the lift after it adds none, since the finger was already
    // let go.
    const auto down = [&](STColliderButton* button, STTouch*) { downs += button->IsDown() ? "1" : "0"; };
    a.OnSTColliderButtonRelease.Add(down);
    a.OnSTColliderButtonCancel.Add(down);
    a.OnSTColliderButtonMouseout.Add(down);
    Step();
    EXPECT_EQ(Slide({kHere}), "a.press a.release ");
    EXPECT_EQ(Slide({kHere, kNowhere}), "a.press a.out a.cancel ");
    Down(0, kHere);
    a.ReleaseTouch();
    EXPECT_FALSE(a.IsDown());
    Up(0);
    EXPECT_EQ(downs, "1111");
}

TEST_F(ColliderButtonTest, AFingerPassesBetweenButtonsOfOneLayer) {
    AddButton(kHere, "a").Priority = 1;
    AddButton(kThere, "b");
    Step();
    // Neither button sets AllowRollover, yet b takes over a finger that began on a. The new
    // button's press comes before the old one's cancel.
    EXPECT_EQ(Slide({kHere, kThere}), "a.press b.press a.cancel b.release ");
}

}  // namespace
