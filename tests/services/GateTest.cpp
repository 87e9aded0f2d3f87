/*
 * Drives two gates through simulated touches, keys and frames: a keypad that wants a year of birth
 * and a card that wants a swipe with two fingers. The Keypad fixture holds one view for the whole
 * test and appends the events it raises to one string, so a single comparison checks both their
 * order and their number. The SwipeGate fixture opens its gate inside the test, reads which way it
 * asks for and collects the answers in a vector. Checks made before and after a Play tell what
 * happens at once from what waits for an animation.
 */
#include "scenes/gates/Gates.h"

#include "engine/app/Screen.h"
#include "engine/scene/World.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "services/gates/ParentalLock.h"
#include "services/gates/ParentalLockView.h"
#include "services/gates/ParentalLockWrappers.h"
#include "support/TouchTest.h"

namespace {

using namespace Vosk::UI;

// The simulated year is 2026.
class Keypad : public TouchTest {
protected:
    // The listeners append instead of setting flags, so an event raised twice or in the wrong
    // order shows up in the string. The blank after each word keeps them apart.
    Keypad() {
        view.OnSuccess.Add([this] { heard += "success "; });
        view.OnCancel.Add([this] { heard += "cancel "; });
        view.OnHidden.Add([this] { heard += "hidden "; });
        Step();
    }

    // Asked for anew at each use, because the selected layout changes when the screen turns. A
    // reference kept across a turn would belong to the layout that no longer shows.
    const ParentalLockGUI::Layout& Layout() const { return view.ParentalLockGui->SelectedLayout(); }
    void Open() {
        view.Show();
        // A key pressed right after Show closes nothing, as the back key test proves, so the card
        // gets time to come up before a test touches it.
        Play(0.4f);
    }
    // "<" is the delete key.
    void Type(std::string_view keys) {
        for (const char key : keys) {
            // The digits stand at the index of their value and the delete key at 10. Only digits
            // and "<" may be passed, as the index is not checked here.
            Tap(CenterOf(*Layout().UiKeypad.UiButtons[key == '<' ? 10 : size_t(key - '0')].UiButton));
        }
    }
    // An empty slot shows an underscore, so after a single 7 this gives "7___".
    std::string Slots() const {
        std::string slots;
        for (const Ui::Label* slot : Layout().UiDigits.UiTexts) {
            slots += slot->text;
        }
        return slots;
    }
    // Pressed, and released in the next frame. Whether the game saw the press.
    bool Back() {
        Input::PressBack();
        Input::ReleaseBack();
        Step();
        return Input::BackPressed();
    }

    // Only a reference: the gate belongs to the scene, and the same view serves each Show of a
    // test.
    ParentalLockView& view = AddKeypadGate(Node::Create("scene"));
    std::string heard;
};

TEST_F(Keypad, OnlyAGrownUpsYearPasses) {
    // In 2026 the bounds are 18 and 110 years: 2008 gives 18 and passes while 2009 gives 17, and
    // 1916 gives 110 and passes while 1915 gives 111. The year 9999 lies in the future.
    for (const auto& [year, passes] : {std::pair("2026", false),
                                       {"2009", false},
                                       {"2008", true},
                                       {"1916", true},
                                       {"1915", false},
                                       {"9999", false}}) {
        heard.clear();
        // After a refused year the gate is still up, so this Show meets a visible view. The 0.6 s
        // played below have emptied its slots by then.
        Open();
        Type(year);
        // Success is told with the fourth digit, whereas hidden waits until the card has gone.
        EXPECT_EQ(heard, passes ? "success " : "") << year;
        Play(0.6f);
        EXPECT_EQ(heard, passes ? "success hidden " : "") << year;
        EXPECT_EQ(view.IsShowing(), !passes) << year;
    }
}

// The keypad has one sound source: the last digit's tap comes before the check, or it would cut off the wrong year's
// sound.
TEST_F(Keypad, AWrongYearShakesIgnoresKeysAndStartsOver) {
    Open();
    const Node& card = *Layout().BackgroundRectTransform;
    const Vec3 rest = card.LocalPosition();
    const SoundSource& sound = *view.ParentalLockGui->GetNode().Get<SoundSource>();
    // The first delete meets empty slots and does nothing. Then 2 and 7 go in, and the second
    // delete takes the 7 out again.
    Type("<27<");
    EXPECT_EQ(Slots(), "2___");
    EXPECT_FLOAT_EQ(sound.pitch, 0.7f);
    Type("02");
    // Held by a shared pointer, so this clip stays alive and its address cannot be reused before
    // the comparison below.
    const std::shared_ptr<SoundClip> tap = sound.clip;
    EXPECT_FLOAT_EQ(sound.pitch, 1.1f);
    // The 6 completes 2026, which is refused. The delete and the 1 arrive during the shake and
    // change nothing, so the slots still read 2026.
    Type("6<1");
    EXPECT_EQ(Slots(), "2026");
    EXPECT_NE(card.LocalPosition(), rest);
    EXPECT_NE(sound.clip, tap);
    EXPECT_EQ(sound.pitch, 1.0f);
    EXPECT_TRUE(sound.IsPlaying());
    Play(0.5f);
    EXPECT_EQ(Slots(), "____");
    // Compared exactly: the shake has to put the card back in its place and not merely near it, or
    // small remainders could add up over several wrong years.
    EXPECT_EQ(card.LocalPosition(), rest);
}

// The back key is the cancel button, and acts as the button does, when it comes up. The game never sees it.
TEST_F(Keypad, TheBackKeyOnlyClosesItAndNotAtOnce) {
    view.Show();
    // This press comes in the first frames after Show. It is kept from the game and yet closes
    // nothing, not even 0.3 s later.
    EXPECT_FALSE(Back());
    Play(0.3f);
    EXPECT_EQ(heard, "");
    Input::PressBack();
    Play(0.5f);
    EXPECT_EQ(heard, "") << "held down";
    Input::ReleaseBack();
    Step();
    EXPECT_EQ(heard, "cancel ");
    // The key is still swallowed while the card leaves. Only after hidden has been told does the
    // game get it again.
    EXPECT_FALSE(Back());
    Play(0.3f);
    EXPECT_EQ(heard, "cancel hidden ");
    EXPECT_TRUE(Back());
}

TEST_F(Keypad, ShowingItOnItsWayOutStartsWithEmptySlots) {
    Open();
    Type("1985");
    // The success has started the way out, but it is not finished. This Show calls it off, which
    // is why no "hidden" is heard at the end.
    Open();
    Type("7");
    EXPECT_EQ(Slots(), "7___");
    EXPECT_EQ(heard, "success ");
}

TEST_F(Keypad, ItGoesOnInTheOtherLayoutWhenTheScreenTurns) {
    const Int2 portrait{540, 960}, landscape{960, 540};
    Screen::SetResolution(landscape);
    Step();
    Open();
    Type("1985");
    Play(0.3f);
    Screen::SetResolution(portrait);
    Step();
    // The gate closed in landscape. Changing to the portrait layout afterwards must not leave the
    // input captured.
    EXPECT_FALSE(Input::Captured());

    Open();
    Type("2026");
    // The screen turns during the shake for the wrong year. The landscape layout must come up with
    // empty slots and take the next year.
    Screen::SetResolution(landscape);
    Play(0.4f);
    EXPECT_EQ(Slots(), "____");
    EXPECT_GT(PixelAt({100, 270}).r, 240) << "The card shows";
    Type("1985");
    EXPECT_EQ(heard, "success hidden success ");
}

TEST_F(Keypad, EachCallbackRunsOnceThoughSuccessHidesItAtOnce) {
    ParentalLockCallbackWrapper wrapper(view);
    int passed = 0, cancelled = 0, hidden = 0;
    const auto onSuccess = [&] {
        ++passed;
        // Hides the view from inside its own success event, so the view must stand being closed
        // while it is still telling its listeners.
        view.HideImmediate();
    };
    wrapper.ShowParentalLock(
        onSuccess, [&] { ++cancelled; }, [&] { ++hidden; });
    Play(0.4f);
    Type("1985");
    Play(0.4f);
    // The view tells of hidden twice here, while the wrapper's callback must still count one.
    EXPECT_EQ(heard, "success hidden hidden ");
    // Opened on the view itself and not through the wrapper, so the callbacks of the finished call
    // must stay silent: the tap on cancel leaves cancelled at 0 and hidden at 1.
    Open();
    Tap(CenterOf(*Layout().CancelButton.UiButton));
    Play(0.4f);
    EXPECT_EQ(std::tuple(passed, cancelled, hidden), std::tuple(1, 0, 1));
    EXPECT_FALSE(view.IsShowing());
}

// A second check while the keypad shows waits for the same answer: given an answer of its own, the first would wait
// for ever.
TEST_F(Keypad, TheAwaitedCheckEndsWhenItHasGoneAndFailsOnLostFocus) {
    ParentalLockAsyncWrapper wrapper(view);
    Task<> check = wrapper.CheckParentalLock();
    Play(0.4f);
    Task<> again = wrapper.CheckParentalLock();
    Type("1985");
    EXPECT_FALSE(check.Done());
    Play(0.4f);
    EXPECT_TRUE(check.Succeeded());
    EXPECT_TRUE(again.Succeeded());

    check = wrapper.CheckParentalLock();
    // No frame passes before the two expectations below, so the check must fail and the view must
    // hide within this call.
    World::SendFocus(false);
    EXPECT_THROW(check.Result(), ParentalLockAsyncWrapper::ParentalLockFailedException);
    EXPECT_FALSE(view.IsShowing());
}

// The callback given to Show points to answers, and members of this class die before those of its
// base. That is why the destructor ends the app first, while the vector still exists.
class SwipeGate : public TouchTest {
protected:
    // A gate that is still open answers as it goes.
    ~SwipeGate() override { app.reset(); }

    // Gives the way that it asks for.
    Vec2 Open() {
        RegisterSwipeGate();
        answers.clear();
        ParentalLock::Show([answers = &answers](bool passed) { answers->push_back(passed); });
        constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // The direction's value is the index into the table, so the order of the table must follow
        // that of the enumeration. The unit vector is stretched to the 180 that a full leg covers.
        return kWays[int(Node::AllInScene<ParentalLock>().at(0)->Direction())] * 180.0f;
    }
    // Each leg has a way for each finger.
    void Gesture(const std::vector<std::vector<Vec2>>& legs) {
        // Holds where each finger is now and is kept through the legs, so a second leg starts
        // where the first one ended.
        std::vector<Vec2> at;
        for (size_t finger = 0; finger < legs.front().size(); ++finger) {
            Input::Press(int(finger), at.emplace_back(240 + 40 * finger, 480));
            Step();
        }
        for (const std::vector<Vec2>& leg : legs) {
            for (int frame = 0; frame < 10; ++frame) {
                for (size_t finger = 0; finger < at.size(); ++finger) {
                    // A full leg of 180 takes ten frames of 18 each. The fingers all move before
                    // the frame is stepped, so the gate sees them move together.
                    Input::Move(int(finger), at[finger] += leg[finger] / 10.0f);
                }
                Step();
            }
        }
        // The fingers lift one frame apart, so the passing cases also show that the first lift
        // does not spoil the gesture.
        for (size_t finger = 0; finger < at.size(); ++finger) {
            Input::Lift(int(finger));
            Step();
        }
        Play(0.5f);
    }

    std::vector<bool> answers;
};

TEST_F(SwipeGate, OnlyTwoFingersThatLastWentTheAskedWayPass) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> legs;  // as multiples of the asked way
        bool passes;
    };
    // "Wrong, then asked" ends where it began and still passes: the last direction counts, not the
    // distance from the start. The twitch covers only 18 of 180.
    for (const Case& c : std::vector<Case>{{"asked", {{1, 1}}, true},
                                           {"wrong, then asked", {{-1, -1}, {1, 1}}, true},
                                           {"asked, then wrong", {{1, 1}, {-1, -1}}, false},
                                           {"tap", {{0}}, false},
                                           {"twitch", {{0.1f, 0.1f}}, false},
                                           {"one finger", {{1}}, false},
                                           {"one of two", {{1, 0}}, false},
                                           {"whole hand", {{1, 1, 1}}, false}}) {
        const Vec2 way = Open();
        std::vector<std::vector<Vec2>> legs;
        for (const std::vector<float>& leg : c.legs) {
            std::ranges::transform(leg, std::back_inserter(legs.emplace_back()), [&](float f) { return way * f; });
        }
        Gesture(legs);
        // Comparing with a vector of one element also demands that the gate answers exactly once.
        EXPECT_EQ(answers, std::vector{c.passes}) << c.what;
        EXPECT_FALSE(ParentalLock::visible);
    }
}

TEST_F(SwipeGate, ItsCardShrinksOnlyAsFarAsTheWindowDemands) {
    Open();
    const ParentalLock& gate = *Node::AllInScene<ParentalLock>().at(0);
    // The full card is 500 by 520. A height of 390 gives a scale of 390 / 520 = 0.75 and so 375 by
    // 390; a width of 125 gives 125 / 500 = 0.25 and so 125 by 130.
    for (const auto& [window, size] : {std::pair{Int2(960, 540), Vec2(500, 520)},
                                       {Int2(800, 390), Vec2(375, 390)},
                                       {Int2(125, 400), Vec2(125, 130)}}) {
        Screen::SetResolution(window);
        Step();
        EXPECT_LT(Length(gate.Card().Size() - size), 0.01f) << window.x;
    }
}

TEST_F(SwipeGate, ItOutlastsAnEarlierFingerAndASecondShowAndTakesTheBackKey) {
    Press({100, 100});
    Open();
    // The gate is already open, so this second Show must be ignored: its callback fails the test
    // if it ever runs.
    ParentalLock::Show([](bool) { ADD_FAILURE(); });
    // This finger was down before the gate came up. Its lift must not be judged as a swipe with
    // one finger, which would answer false and close the gate.
    Lift();
    Play(0.5f);
    EXPECT_TRUE(ParentalLock::visible);

    Input::PressBack();
    Step();
    EXPECT_FALSE(Input::BackPressed());
    Play(0.5f);
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_FALSE(Input::Captured());
}

}  // namespace
