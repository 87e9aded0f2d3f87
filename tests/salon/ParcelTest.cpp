/*
 * Checks the parcel of tools from the first touch to the unpacked tools: how taps are counted, how
 * it is squeezed, what the character does meanwhile, and the burst that slows the game's time. The
 * fixture walks to the parcel before each test and keeps a Ref to it, which turns false once the
 * parcel is gone. Three taps lead to the burst, and ExpectUnpacked then describes the state that
 * must follow, however the burst was interrupted.
 */
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/animation/AnimationTypes.h"
#include "character/animation/CharacterAnimator.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "drive/driver/SalonView.h"
#include "engine/anim/StateAnimator.h"
#include "engine/base/Time.h"
#include "engine/sound/SoundSource.h"
#include "salon/SalonTest.h"
#include "salon/unboxing/UnboxToolGUI.h"

namespace {

constexpr const char* kTap = "tap icon0; wait 0.3";

class ParcelTest : public SalonTest {
protected:
    ParcelTest() { GoToParcel(); }

    void GoToParcel() {
        // The view sets out from Cutting each time, so calling this again in the middle of a test
        // also leaves the parcel and comes back to it.
        driver.Run("station Cutting; shelf open; tap box3; wait 3");
        // Leaves the Ref empty when the tools are already unpacked, which ExpectUnpacked relies on
        // after a second visit.
        parcel = Stations().station()->WaitingParcel();
    }
    void BurstIntoSlowMotion() {
        driver.Run(fmt::format("{0}; {0}; {0}; wait 0.2", kTap));
        // A failure here returns from this helper alone, and the test that called it goes on.
        ASSERT_LT(Time::Scale(), 0.9f);
    }
    void ExpectUnpacked() {
        EXPECT_EQ(GameView::StationName(), "Braiding");
        EXPECT_EQ(SalonView::Icons(Salon()).size(), 3u);
        EXPECT_EQ(Tools().selectedToolType(), ToolType::Braider);
        EXPECT_FALSE(parcel);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }

    Ref<UnboxToolGUI> parcel;
};

TEST_F(ParcelTest, ThreeTapsUnpackTheToolsForGood) {
    EXPECT_EQ(SalonView::Icons(Salon()), std::vector<ToolGUI*>{parcel});
    BurstIntoSlowMotion();
    driver.Wait(4.0f);
    ExpectUnpacked();

    driver.Run("leave; seat 0");
    GoToParcel();
    ExpectUnpacked();
}

TEST_F(ParcelTest, TapsBeforeLeavingAndTapsThatSlideOffDoNotCount) {
    // These two taps are forgotten on leaving. Of the next three, the one that slides off does not
    // count, which makes two, so the last tap is the third and opens the parcel.
    driver.Run(fmt::format("{0}; {0}", kTap));
    GoToParcel();
    driver.Run(fmt::format("{0}; down 0 icon0; move 0 0.5,0.3; up 0; {0}", kTap));
    EXPECT_FALSE(parcel->isUnboxing());
    driver.Run(kTap);
    EXPECT_TRUE(parcel->isUnboxing());
}

TEST_F(ParcelTest, TheSqueezeEasesBackWhenTheFingerLiftsOnTheParcelOrBesideIt) {
    const auto squeeze = [&] { return parcel->boxAnimator->GetFloat("hold"); };
    const float resting = parcel->holdCurve.Evaluate(0.0f);
    driver.Run("down 0 icon0; wait 0.5");
    EXPECT_FLOAT_EQ(squeeze(), parcel->holdCurve.Evaluate(1.0f));
    driver.Run("up 0; wait 0.5");
    EXPECT_FLOAT_EQ(squeeze(), resting);

    // The next finger gets the same record from the pool; it never pressed the parcel, so it must not squeeze it.
    driver.Run("down 0 icon0; move 0 0.5,0.55; up 0; wait 0.5; down 0 0.5,0.4; move 0 icon0; wait 0.5");
    // This finger went down beside the parcel and only then moved onto it.
    EXPECT_FLOAT_EQ(squeeze(), resting);
    driver.Run("up 0");
    // Of the three lifts, only the first ended a press that both began and ended on the parcel.
    EXPECT_EQ(parcel->boxAnimator->GetInt("react"), 1);
}

// The character glances at the parcel every four seconds while it waits, and each tap puts the glance off as long.
TEST_F(ParcelTest, TheCharacterGlancesAtTheParcelAndShakesAtEachTapAnew) {
    StateAnimator& machine = *Salon().characterManager->characterInstance->characterAnimator->animator;
    const auto reaction = [&] { return CharacterReactionType(machine.GetInt("ReactionSeletor")); };
    // Clears the reaction, so that the next one read must have been set since.
    const auto forget = [&] { machine.SetInt("ReactionSeletor", int(CharacterReactionType::None)); };
    const std::pair<const char*, CharacterReactionType> taps[] = {
        {"tap icon0", CharacterReactionType::ClothesDropShortA},
        {"tap icon0", CharacterReactionType::ClothesDropShortB}};
    for (const auto& [tap, shake] : taps) {
        driver.Run(tap);
        EXPECT_EQ(reaction(), shake) << tap;
        forget();
        // This check and the next fall 3.8 and 4.2 seconds after the tap, on either side of the
        // four. The second tap comes 0.2 seconds after a glance, so a beat that ran on from that
        // glance would be early here.
        driver.Run("wait 3.8");
        EXPECT_EQ(reaction(), CharacterReactionType::None) << "a glance before its time";
        driver.Run("wait 0.4");
        EXPECT_EQ(reaction(), CharacterReactionType::LookAtToolsMiddle);
    }
}

// The first and second taps sound their own steps, and the third the burst. From the third, the game's time scale
// follows the parcel's curve over the scaled seconds since, and comes back to exactly 1 at its end.
TEST_F(ParcelTest, EachTapSoundsItsStepAndTheBurstSlowsTimeAlongItsCurve) {
    // The place in this list is the tap that must sound it, counted from 0.
    const std::vector<const SAEffect*> sounds = {parcel->unboxingStepSounds.at(0).get(),
                                                 parcel->unboxingStepSounds.at(1).get(), parcel->unboxingSound.get()};
    for (size_t tap = 0; tap < sounds.size(); ++tap) {
        driver.Wait(0.3f);
        std::map<const SASource*, int> before;
        for (const SASource* source : Node::AllInScene<SASource>()) {
            before[source] = source->PlayID;
        }
        driver.Run("tap icon0");
        for (size_t sound = 0; sound < sounds.size(); ++sound) {
            const long plays = std::ranges::count_if(Node::AllInScene<SASource>(), [&](const SASource* source) {
                // A source has played since the tap if it is new or its PlayID has changed. The
                // clip alone would not do, as a source may keep one from an earlier sound.
                const auto was = before.find(source);
                return (was == before.end() || was->second != source->PlayID) &&
                       std::ranges::count(sounds[sound]->Clips, source->Source->clip) > 0;
            });
            EXPECT_EQ(plays, sound == tap ? 1 : 0) << "tap " << tap << ", sound " << sound;
        }
    }

    const Curve& slowMotion = parcel->slowMoCurve;
    float since = Time::Delta();  // the burst came in the frame of the lift, before the parcel's step
    for (int frame = 0; frame < 120; ++frame) {
        const float expected = since > slowMotion.Duration() ? 1.0f : slowMotion.Evaluate(since);
        ASSERT_NEAR(Time::Scale(), expected, 1e-5f) << since;
        driver.Step();
        // Adds scaled time, so the curve itself slows the pace at which it is followed.
        since += Time::Delta();
    }
    // Makes sure the frames ran past the end of the curve, so that the scale below is the one left
    // after it.
    EXPECT_GT(since, slowMotion.Duration());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ParcelTest, LeavingTheSalonDuringTheBurstEndsTheSlowMotion) {
    BurstIntoSlowMotion();
    // The slow motion must end while the salon is still on its way out, or the change of scene
    // would run slowed as well.
    driver.Run("back; wait 0.1");
    EXPECT_TRUE(Salon().changingScene());
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ParcelTest, ADotTappedDuringTheBurstLosesNoTool) {
    BurstIntoSlowMotion();
    driver.Run("tap dot3; wait 4");
    EXPECT_EQ(Time::Scale(), 1.0f);
    // The view left the parcel in the middle of the burst, so the tools are looked for only on
    // coming back.
    driver.Run("station Braiding; wait 2");
    ExpectUnpacked();
}

}  // namespace
