/*
 * Presses, moves and lifts fingers and checks what the touch router tells its handlers. Listeners
 * write each call into one shared journal, so a single string shows both the order of the handlers
 * and the state of each finger. The last two tests leave the router's handlers out: one sets up
 * touch records by hand, the other feeds a record through the mouse proxy.
 */
#include "StageTest.h"
#include "core/touch/TouchProxies.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Selection.h"

namespace {

// Notes each call as its name and a letter for each finger's state, in capitals for a claimed one.
struct Listener {
    void OnTouch(TouchList& touches) {
        journal += name + ":";
        for (STTouch* touch : touches) {
            // The state picks the letter: press, hold, release. A claimed finger that is held
            // gives H.
            journal += (touch->Used ? "PHR" : "phr")[int(touch->State)];
        }
        journal += " ";
        // Runs after the entry is written, so what it changes shows up only for later handlers or
        // in later frames.
        if (then) then(touches);
    }
    void Register(int priority) { SimplyTouch::Instance()->AddTouchDelegate({this, &Listener::OnTouch}, priority); }

    std::string name;
    std::string& journal;
    std::function<void(TouchList&)> then;
};

struct TouchTest : StageTest {
    // Empties the journal as it reads it, so each check sees only the calls since the last one.
    std::string Heard() { return std::exchange(journal, {}); }

    std::string journal;
    Listener gui{"gui", journal};
    Listener tool{"tool", journal};
};

TEST_F(TouchTest, HandlersSeeEveryFingerInOrderOfPriority) {
    tool.Register(STTouchPriority::tool);
    gui.Register(STTouchPriority::gui);
    // Registering the same handler again neither adds a second call nor moves it ahead: below,
    // tool is heard once a frame and after gui.
    tool.Register(STTouchPriority::highestPriority);
    Step();
    // Without a finger on the screen, no handler is called.
    EXPECT_EQ(Heard(), "");

    gui.then = [](TouchList& touches) { touches.front()->Used = true; };
    Down(0, {});
    EXPECT_EQ(Heard(), "gui:p tool:P ");
    Down(1, {});
    // The claim stays with the first finger from frame to frame, and the second finger starts
    // without one.
    EXPECT_EQ(Heard(), "gui:Hp tool:Hp ");

    // Emptying the list hides the fingers from later handlers for that frame only. They are still
    // called, with an empty list, and the second finger is back in the next frame.
    gui.then = [](TouchList& touches) { touches.clear(); };
    Up(0);
    EXPECT_EQ(Heard(), "gui:Rh tool: ");
    Down(0, {});
    EXPECT_EQ(Heard(), "gui:hp tool: ");
}

TEST_F(TouchTest, DeactivatingReleasesOnceAndForgetsTheFingers) {
    gui.Register(0);
    Down(0, {});
    // Asks for a release from within the release that Deactivate is reporting. It must not be
    // reported a second time.
    gui.then = [](TouchList&) { SimplyTouch::Instance()->ReleaseAll(true); };
    SimplyTouch::Instance()->Deactivate();
    Step(3);
    EXPECT_EQ(Heard(), "gui:p gui:r ");

    gui.then = nullptr;
    // Finger 0 has been down all this time, but its record is gone. Neither holding nor lifting it
    // is heard, only the new press.
    SimplyTouch::Instance()->Reactivate();
    Step();
    Up(0);
    Down(0, {});
    EXPECT_EQ(Heard(), "gui:p ");
}

TEST_F(TouchTest, ASelectedScreenControlMutesTheRouter) {
    gui.Register(0);
    Down(0, {});
    Ui::Select(stage);
    Step(3);
    EXPECT_EQ(Heard(), "gui:p ");
    Ui::Select(nullptr);
    Step(3);
    // The muted frames leave no trace. Afterwards the finger gets one hold and one release,
    // although it was never lifted, and then nothing more.
    EXPECT_EQ(Heard(), "gui:h gui:r ");
}

TEST_F(TouchTest, AHundredFingersGetRecordsAndTheNextIsIgnoredUntilItLifts) {
    size_t seen = 0;
    gui.then = [&](TouchList& touches) { seen = touches.size(); };
    gui.Register(0);
    // Presses 101 fingers, numbered 0 to 100, so the last one finds no record.
    for (int finger = 0; finger <= 100; ++finger) {
        Input::Press(finger, {1.0f + float(finger), 1.0f});
    }
    Step();
    EXPECT_EQ(seen, 100u);
    Move(100, {});
    EXPECT_EQ(seen, 100u);
    Up(100);
    EXPECT_EQ(seen, 100u);
    // A lifted finger is still listed in the frame of its release, which keeps the count at 100.
    // In the next frame it is gone, and the new press makes up the number again: 99 + 1.
    Up(0);
    EXPECT_EQ(seen, 100u);
    Down(0, {});
    EXPECT_EQ(seen, 100u);
    EXPECT_EQ(SimplyTouch::Instance()->CountUnusedTouches(), 1);
}

TEST_F(TouchTest, TapsAndSlidesAreQuickAndMeasuredInIndependentPixels) {
    // The rows lie on both sides of the limits: a travel of 25 is a tap at 0.15 seconds but not at
    // 0.21, and 45 is neither tap nor slide. The diagonal, about 70.7 long, slides but not
    // vertically.
    const struct {
        float age;
        Vec2 travel;
        bool tapped, slided, vertical;
    } cases[] = {
        {0.15f, {25, 0}, true, false, false}, {0.21f, {25, 0}, false, false, false},
        {0.1f, {45, 0}, false, false, false}, {0.1f, {50, 50}, false, true, false},
        {0.1f, {0, -61}, false, true, true},  {0.3f, {0, -61}, false, false, false},
    };
    for (const auto& c : cases) {
        STTouch touch;
        touch.StartTime = Time::Now() - c.age;
        // The travel is given in pixels of a 160 dpi screen: at 320 dpi, 25 becomes 50 real
        // pixels.
        touch.Position = c.travel * STTouch::dpi() / 160.0f;
        EXPECT_EQ(std::tuple(touch.Tapped(), touch.Slided(), touch.VerticallySlided()),
                  std::tuple(c.tapped, c.slided, c.vertical))
            << "case " << &c - cases;
    }
}

TEST_F(TouchTest, TheMouseProxyMovesARecordLikeAFinger) {
    STMouseProxy proxy(*SimplyTouch::Instance());
    STTouch& touch = proxy.mouseTouch1;
    proxy.processTouch(touch, true, {-5, 10});
    EXPECT_EQ(touch.State, STTouchState::Press);
    proxy.processTouch(touch, true, {20, 10});
    EXPECT_EQ(touch.State, STTouchState::Hold);
    // The press at x = -5 lay off the screen and was recorded at its edge, 0.
    EXPECT_EQ(touch.PrevPosition, Vec2(0, 10));
    EXPECT_EQ(touch.FramesDown, 2);
    proxy.processTouch(touch, false, {20, 10});
    EXPECT_EQ(touch.State, STTouchState::Release);
    EXPECT_EQ(touch.FramesDown, 0);

    // Let go of while the button stays down, it comes back as a fresh press, not as the rest of the old one.
    proxy.processTouch(touch, true, {20, 10});
    proxy.processTouch(touch, true, {20, 10});
    proxy.ReleaseAllTouches();
    // Set by hand so that the check below shows the new press clearing it.
    touch.Used = true;
    proxy.processTouch(touch, true, {30, 10});
    EXPECT_EQ(std::tuple(touch.State, touch.FramesDown, touch.Used, touch.StartPosition),
              std::tuple(STTouchState::Press, 1, false, Vec2(30, 10)));
}

}  // namespace
