/*
 * Checks that touch reports keep their order when several arrive in one frame, and that the mixer
 * plays clips on the right samples without a device. Finger tests queue reports through Input's
 * static calls, then step frame by frame and compare the phases. Sound tests mix straight into a
 * buffer, or let Play run the clock.
 */
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "support/EngineTest.h"

namespace {

struct Fingers : EngineTest {
    std::vector<FingerPhase> NextPhases() {
        // Steps first, so each call gives the phases of a new frame, and Input::Fingers still
        // describes that frame afterwards.
        Step();
        std::vector<FingerPhase> phases;
        std::ranges::transform(Input::Fingers(), std::back_inserter(phases), &Finger::phase);
        return phases;
    }
};

// Plays a ramp from 0 to a half over 100 frames.
struct Sound : EngineTest {
    Sound() {
        std::vector<int16_t> ramp(100);
        // Starting one step below zero makes the first sample 0. The last is 99 * 164 = 16236,
        // which is 0.495 of full scale.
        std::ranges::generate(ramp, [value = -164]() mutable { return int16_t(value += 164); });
        source.clip = std::make_shared<SoundClip>(ramp, 1, Mixer::kSampleRate);
    }
    static std::vector<float> Mix(size_t frames) {
        // Left and right alternate: frame n has its left sample at 2n and its right at 2n + 1.
        std::vector<float> output(2 * frames);
        Mixer::Mix(output);
        return output;
    }

    SoundSource& source = Node::Create("speaker").Add<SoundSource>();
};

using enum FingerPhase;

}  // namespace

TEST_F(Fingers, ALiftInTheFrameOfItsPressWaitsAFrame) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press(9, {1, 1});
        Input::Lift(9);
    }
    // Two whole taps in one frame are spread over four.
    for (const FingerPhase phase : {Began, Ended, Began, Ended}) {
        EXPECT_EQ(NextPhases(), std::vector{phase});
    }
    EXPECT_TRUE(NextPhases().empty());
}

// A slow frame can hold a whole stroke: its moves add up, and its lift comes a frame later.
TEST_F(Fingers, ALiftAfterAMoveInOneFrameWaitsAFrameSoTheStrokeKeepsItsEnd) {
    Input::Press(9, {1, 1});
    EXPECT_EQ(NextPhases(), std::vector{Began});
    Input::Move(9, {5, 1});
    Input::Move(9, {9, 2});
    Input::Lift(9);
    EXPECT_EQ(NextPhases(), std::vector{Moved});
    // Both moves together: from (1, 1) to (9, 2).
    EXPECT_EQ(Input::Fingers()[0].delta, Vec2(8, 1));
    EXPECT_EQ(NextPhases(), std::vector{Ended});
    EXPECT_EQ(Input::Fingers()[0].position, Vec2(9, 2));
    EXPECT_TRUE(NextPhases().empty());
}

// The mouse is one finger: a drag, its lift and the next press can all come in one slow frame, and each keeps its turn.
TEST_F(Fingers, AFingersReportsKeepTheirOrderWhenOneOfThemWaits) {
    Input::Press(9, {1, 1});
    EXPECT_EQ(NextPhases(), std::vector{Began});
    Input::Move(9, {5, 1});
    Input::Lift(9);
    Input::Press(9, {40, 40});
    Input::Lift(9);
    for (const FingerPhase phase : {Moved, Ended, Began, Ended}) {
        EXPECT_EQ(NextPhases(), std::vector{phase});
    }
    // The second press has its own position, untouched by the drag before it.
    EXPECT_EQ(Input::Fingers()[0].position, Vec2(40, 40));
    EXPECT_TRUE(NextPhases().empty());
}

// The back key's press and release in one slow frame: the release waits for the next.
TEST_F(Fingers, TheBackKeysReleaseComesInAFrameOfItsOwn) {
    Input::PressBack();
    Input::ReleaseBack();
    std::string frames;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        // Were both to come in one frame, "down" would hide the release and the second frame would
        // read "-".
        frames += Input::RawBackPressed() ? "down " : Input::RawBackReleased() ? "up " : "- ";
    }
    EXPECT_EQ(frames, "down up - ");
}

TEST_F(Fingers, ACaptureCancelsThemAndHidesThoseThatBeganUnderIt) {
    Input::Press(1, {});
    Step();
    Input::SetCaptured(true);
    Input::Press(2, {});
    Input::PressBack();
    // Finger 1 was seen before the capture and is cancelled; finger 2 began under it and is not
    // listed.
    EXPECT_EQ(NextPhases(), std::vector{Cancelled});
    EXPECT_TRUE(Input::RawBackPressed() && !Input::BackPressed());
    Input::SetCaptured(false);
    // Finger 2 is still down but stays hidden after the capture ends, so no press appears from
    // nowhere.
    EXPECT_TRUE(NextPhases().empty());
    EXPECT_EQ(Input::RawFingers().size(), 2u);
}

TEST_F(Sound, NegativePitchPlaysBackwardsAndPanSilencesOneSide) {
    source.pitch = -2.0f;
    source.pan = -1.0f;
    source.Play();
    // At double speed the 100 samples last 50 frames, so 60 run past the end. Playing starts from
    // the last sample, 0.495, and 25 frames later has gone back 50 samples to the 49th, 0.245.
    const std::vector<float> output = Mix(60);
    EXPECT_NEAR(output[0], 0.495f, 0.01f);
    EXPECT_NEAR(output[2 * 25], 0.245f, 0.01f);
    EXPECT_EQ(output[1], 0.0f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, AScheduledLoopStartsOnItsSampleAndStopsWithoutAClick) {
    source.loop = true;
    // The half sample keeps rounding in the clock's arithmetic from moving the start to a
    // neighbouring frame.
    source.PlayAt(Mixer::Clock() + 30.5 / Mixer::kSampleRate);
    const std::vector<float> output = Mix(200);
    EXPECT_EQ(output[2 * 30], 0.0f);
    // Frame 30 plays the clip's first sample, 0. Frame 180 is 150 samples on, 50 into the second
    // round: 50 * 164 / 32768 = 0.25.
    EXPECT_NEAR(output[2 * 180], 0.25f, 0.002f);

    source.Stop();
    const std::vector<float> tail = Mix(20);
    // The loop was near 0.35 when stopped. The tail must start from there and fall to 0 within 20
    // frames, since a sudden drop would be heard as a click.
    EXPECT_GT(tail.front(), 0.3f);
    EXPECT_EQ(tail.back(), 0.0f);
}

TEST_F(Sound, TheClockRunsAndClipsEndWithNoDevice) {
    source.clip = SoundClip::Load("music/intro-jingle");
    source.Play();
    Play(1.0f);
    EXPECT_NEAR(Mixer::Clock(), 1.0, 0.02);
    EXPECT_NEAR(source.Position(), 1.0f, 0.02f);
    // A second has been played already, so a further full length goes past the end.
    Play(source.clip->Length());
    EXPECT_FALSE(source.IsPlaying());
}
