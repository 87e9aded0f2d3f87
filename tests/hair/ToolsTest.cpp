/*
 * Works the salon's hair tools on a seated character and checks what they do to strands, paint
 * layers, particles, sounds and animation. A test either sends the driver scripts and finger
 * moves, so that the chosen tool is reached through the salon, or calls a tool directly on one
 * strand at positions given in that strand's own coordinates. Results are read back from the
 * shared salon state, where steps build on one another: a station and tool chosen in one script
 * still hold for the strokes that follow, and counts taken beforehand serve as baselines.
 */
#include "SalonHairTest.h"
#include "character/animation/CharacterAnimator.h"
#include "character/parts/CharacterEyes.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "drive/driver/SalonView.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sound/SoundSource.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/tools/Strand.h"
#include "hair/tools/cutting/ToolCut.h"
#include "hair/tools/shaving/ToolRazor.h"
#include "hair/tools/styling/ToolBand.h"
#include "hair/tools/styling/ToolBraider.h"
#include "hair/tools/styling/ToolCurlStraightenFrizz.h"
#include "hair/tools/washing/ToolBlowdryier.h"
#include "hair/tools/washing/ToolGUIShower.h"
#include "paint/engine/PaintManager.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The helpers are static, so a lambda with an empty capture list, such as the beard counter, can
// call them without holding the fixture.
struct HairToolsTest : SalonHairTest {
    void Play(const std::string& script) {
        driver.Run(script);
        Step(0);
    }
    template <class T>
    static T& ToolOf(ToolType type) {
        // The cast is to a reference, so asking for a class that does not match the tool type
        // throws std::bad_cast instead of handing back a null pointer.
        return dynamic_cast<T&>(*Salon().toolManager->ToolTypeToTool(type));
    }
    template <class Test>
    static int Count(Test test) {
        // std::invoke lets the test be a lambda or a pointer to a member:
        // Count(&Hair::isVisuallyRemoved) counts the strands where that field is true, and
        // Count(&Hair::braidHair) those where it is set.
        return int(std::ranges::count_if(Hairs().hairs, [&](const Hair* hair) { return std::invoke(test, *hair); }));
    }
    static int CountOf(HairTypeEnum type) {
        return Count([type](const Hair& hair) { return hair.hairType() == type; });
    }
    template <class Value>
    static std::vector<Value> Each(Value Hair::*field) {
        // Values keep the order of the hair list, so entry i belongs to strand i. The scissors
        // test relies on this to compare lengths before and after.
        std::vector<Value> values;
        std::ranges::transform(Hairs().hairs, std::back_inserter(values), field);
        return values;
    }
    // Taking the maximum needs at least one strand, since std::ranges::max is undefined for an
    // empty range.
    static float Wettest() { return std::ranges::max(Each(&Hair::wetFactor)); }
    static int Blobs() { return Salon().hairAttachedParticlesManager->ActiveCount(); }
    static int Painted(PaintTarget layer) {
        const Image image = Salon().paintManager->paintTargetManager.GetPaintBundle(layer)->targetTexture->Read();
        // Pixels with an alpha of 16 or less out of 255 do not count, so a faint trace is not
        // taken for paint.
        return int(std::ranges::count_if(image.pixels, [](Color32 pixel) { return pixel.a > 16; }));
    }
    // The leading :: is needed because the fixture's own Strand() hides the global name. Here y
    // runs along the strand from the root at 0, and x is the distance to its side.
    static Vec3 At(const Hair& hair, float x, float y) { return ::Strand::ToWorld(hair, {x, y}); }
};

}  // namespace

TEST(Scissors, SegmentsCrossOnlyWhenTheyPassThroughEachOther) {
    // These two pass through each other at (0, 1), inside both.
    EXPECT_TRUE(ToolCut::SegmentsIntersect({0, 0}, {0, 2}, {-1, 1}, {1, 1}));
    // Touching is not crossing: the second segment starts on the first at (0, 1) and leads away.
    EXPECT_FALSE(ToolCut::SegmentsIntersect({0, 0}, {0, 2}, {0, 1}, {1, 1}));
    // Segments on one line do not cross either, though these share the stretch from y 1 to 2.
    EXPECT_FALSE(ToolCut::SegmentsIntersect({0, 0}, {0, 2}, {0, 1}, {0, 3}));
    // The second segment meets the first one's line at y 3, beyond its end at y 2.
    EXPECT_FALSE(ToolCut::SegmentsIntersect({0, 0}, {0, 2}, {-1, 3}, {1, 3}));
}

TEST_F(HairToolsTest, ACutNeedsACrossingOrATapAndSparesTheTip) {
    struct Case {
        Vec2 from, to;
        bool tap, cuts;
    };
    // In order: a move from x -0.1 to 0.1 crosses the strand; one from 0.2 that stops at 0.05 does
    // not; a tap at 0.05 is near enough to cut without moving; a tap at 0.2 is too far off; and a
    // tap right on the strand at y 0.7 is too near the tip.
    for (const Case& test :
         {Case{{-0.1f, 0.3f}, {0.1f, 0.3f}, false, true}, Case{{0.2f, 0.3f}, {0.05f, 0.3f}, false, false},
          Case{{0.05f, 0.3f}, {0.05f, 0.3f}, true, true}, Case{{0.2f, 0.3f}, {0.2f, 0.3f}, true, false},
          Case{{0.0f, 0.7f}, {0.0f, 0.7f}, true, false}}) {
        Hair& hair = Strand();
        hair.LimitLength(1.0f);
        // The cutoff count is static and would otherwise carry over from one case to the next.
        ToolCut::ResetCutoffs();
        // Cut takes the new position first and the previous one second, the reverse of the order
        // in Case.
        EXPECT_EQ(
            ToolCut::Cut(At(hair, test.to.x, test.to.y), At(hair, test.from.x, test.from.y), kFrame, hair, test.tap),
            test.cuts)
            << test.to.x << ", " << test.to.y;
        // A cut at y 0.3 has to leave less than 0.6 of a strand of length 1, while a spared strand
        // must stay longer than that.
        EXPECT_EQ(hair.length < 0.6f, test.cuts);
    }
}

TEST_F(HairToolsTest, ScissorsShortenJustWhatTheyCrossAndTheCutIsSaved) {
    const std::string file = (scratch.Path() / "record.json").string();
    const std::vector<float> before = Each(&Hair::length);
    Play("record " + file);
    const auto uncut = Files::Read(file);
    Play("tool Cut; stroke 0.03 0.07,0.52 0.4,0.52");
    // Cutoffs are capped apart from the cutting itself: more than 15 strands must be shortened
    // below, yet at most 15 cutoffs may be counted.
    EXPECT_LE(ToolCut::cutoffs, 15);

    int shortened = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const Hair& hair = *Hairs().hairs[i];
        // The exact comparison is intended, as a strand the scissors missed must keep its length
        // to the last bit.
        if (hair.length == before[i]) continue;
        ++shortened;
        EXPECT_LT(hair.length, before[i]);
        // Screen x and world x run in opposite directions, so a stroke over the left of the screen
        // cuts strands at positive world x. The margin of 0.15 allows for strands near the middle.
        EXPECT_GT(hair.trans.position.x, -0.15f) << "a strand of the other side was cut";
    }
    EXPECT_GT(shortened, 15);
    Play("record " + file);
    EXPECT_NE(Files::Read(file), uncut);
}

TEST_F(HairToolsTest, CombAndBrushCarryHairAlongAndSwayTheHead) {
    // Gives how far the tips reach to one side, with side 1 or -1 choosing the sign of x. Tips at
    // a height of 1.7 or below are ignored, and the result is never less than 0.
    const auto reach = [](float side) {
        float farthest = 0.0f;
        for (const Hair* hair : Hairs().hairs) {
            const Vec3 tip = ::Strand::ToWorld(*hair, hair->hairpoints.back().p);
            if (tip.y > 1.7f) farthest = std::max(farthest, tip.x * side);
        }
        return farthest;
    };
    for (const auto& [script, side] : {std::pair("tool Comb", 1.0f), std::pair("station Curling; tool Brush", -1.0f)}) {
        Play(script);
        const float before = reach(side);
        for (int frame = 0; frame <= 20; ++frame) {
            // For side 1 the finger goes from (0.26, 0.55) to (0.04, 0.33), outwards and up the
            // screen; side -1 mirrors x, from 0.74 to 0.96.
            const Vec2 place(0.5f - side * (0.24f + 0.011f * float(frame)), 0.55f - 0.011f * float(frame));
            frame == 0 ? driver.Down(1, place) : driver.Move(1, place);
        }
        // This has to be checked before the finger lifts, because the area is expected to be
        // inactive soon afterwards.
        EXPECT_TRUE(Sitter().characterAnimator->IsInteractionAreaActive(CharacterInteractionAreaType::Combing))
            << script;
        Play("up 1; wait 0.4");
        // The hair must still lie at least 0.15 further out after the comb has gone, so a strand
        // that merely swung along and fell back would not pass.
        EXPECT_GT(reach(side), before + 0.15f) << script;
        EXPECT_FALSE(Sitter().characterAnimator->IsInteractionAreaActive(CharacterInteractionAreaType::Combing));
    }
}

// The head goes with the comb only while it combs: a stroke across the face, where no strand is, leaves it still.
TEST_F(HairToolsTest, ACombStrokeThatCombsNoHairLeavesTheHeadStill) {
    Play("tool Comb");
    for (int frame = 0; frame <= 20; ++frame) {
        const Vec2 place(0.45f + 0.005f * float(frame), 0.5f);
        frame == 0 ? driver.Down(1, place) : driver.Move(1, place);
    }
    // The finger is still down here; once it was lifted, the area would be inactive whether or not
    // hair had been combed.
    EXPECT_FALSE(Sitter().characterAnimator->IsInteractionAreaActive(CharacterInteractionAreaType::Combing));
    Play("up 1");
}

TEST_F(HairToolsTest, TheTrimmerLeavesStubbleAndLotionBringsTheHairBack) {
    // Some strands may count as removed from the start, so later counts are compared with this one
    // and not with zero.
    const int bare = Count(&Hair::isVisuallyRemoved);
    const int painted = Painted(PaintTarget::Stubble);
    Play("tool Trimmer; stroke 2 0.35,0.36 0.5,0.31 0.65,0.36 0.5,0.34 0.4,0.33; wait 1");
    EXPECT_GT(Count(&Hair::isVisuallyRemoved), bare + 15);
    EXPECT_GT(Painted(PaintTarget::Stubble), painted);

    Play("tool Grow; stroke 3 0.35,0.36 0.5,0.31 0.65,0.36 0.5,0.34 0.4,0.33");
    EXPECT_EQ(Count(&Hair::isVisuallyRemoved), bare);
    // Regrowth must stop at a strand's own maximum length, with 0.1 to spare.
    EXPECT_EQ(Count([](const Hair& hair) { return hair.length > hair.maxLength() + 0.1f; }), 0);
}

TEST_F(HairToolsTest, ADryRazorNibblesOnceAStrokeAndAFoamedOneShaves) {
    auto& razor = ToolOf<ToolRazor>(ToolType::ToolRazorHead);
    Hair& hair = Strand();
    const Vec3 root = At(hair, 0.0f, 0.0f);
    razor.Razor(root, root, hair, kFrame, false);
    // The second pass in the same stroke must take nothing more: the length ends at 1 - 0.049 =
    // 0.951, not 0.902.
    razor.Razor(root, root, hair, kFrame, false);
    EXPECT_FLOAT_EQ(hair.length, 1.0f - 0.049f);

    // The same movement is made twice, and only the last argument, which tells whether there is
    // foam, differs. Dry it does not shave; foamed it does.
    EXPECT_FALSE(razor.Razor(At(hair, 0.15f, -0.05f), root, hair, kFrame, false));
    EXPECT_TRUE(razor.Razor(At(hair, 0.15f, -0.05f), root, hair, kFrame, true));
    EXPECT_TRUE(hair.isVisuallyRemoved && hair.isShavedWithRazor && hair.customLineRenderer->isInvisible);
}

TEST_F(HairToolsTest, ABeardGrowsOnABareChinAndFoamAndRazorTakeItOff) {
    const auto beard = [] { return Count([](const Hair& hair) { return hair.isBeard && !hair.isVisuallyRemoved; }); };
    // The string starts with a space because it is appended straight after a stroke's duration.
    const std::string chin = " 0.32,0.53 0.5,0.575 0.68,0.53 0.5,0.56 0.32,0.51";
    Play("station Beard; tool BeardGrowingLotion; stroke 0.5" + chin + "; wait 2");
    const int grown = beard();
    EXPECT_GT(grown, 30);

    Play("tool ShavingFoam; stroke 3" + chin);
    EXPECT_GT(Blobs(), 20);
    Play("tool Razor; stroke 3" + chin);
    // The division drops the remainder: of 31 grown hairs, fewer than 10 may be left.
    EXPECT_LT(beard(), grown / 3);
}

TEST_F(HairToolsTest, IronsWindOneTypeOutAndTheNextIn) {
    Hair& hair = Strand();
    // Applies an iron until it reports nothing more to change. The limit of 600 steps, ten seconds
    // of frames, makes an iron that never finishes fail the comparison instead of hanging the
    // test.
    const auto work = [&](ToolType iron) {
        int steps = 0;
        while (ToolOf<ToolCurlStraightenFrizz>(iron).UpdateHairFactor(hair, kFrame) && ++steps < 600) {
        }
        return std::pair(hair.hairType(), hair.hairTypeFactor);
    };
    // The strand is carried from one iron to the next, so the order matters: the frizzer has to
    // unwind the full curl before its own wave can reach 1.
    EXPECT_EQ(work(ToolType::Curler), std::pair(HairTypeEnum::Curly, 1.0f));
    EXPECT_EQ(work(ToolType::Frizzer), std::pair(HairTypeEnum::Wavy, 1.0f));
    EXPECT_EQ(work(ToolType::Straightener), std::pair(HairTypeEnum::Straight, 0.0f));

    auto& afro = ToolOf<ToolCurlStraightenFrizz>(ToolType::Afroer);
    afro.UpdateHairFactor(hair, kFrame);
    // From straight hair the way to an afro leads through wavy, which a single step is enough to
    // show.
    EXPECT_EQ(hair.hairType(), HairTypeEnum::Wavy);
    EXPECT_EQ(work(ToolType::Afroer), std::pair(HairTypeEnum::Afro, 1.0f));
    EXPECT_EQ(work(ToolType::Straightener), std::pair(HairTypeEnum::Straight, 0.0f));

    // A strand this short stops before it is fully curled.
    hair.length = 0.2f;
    EXPECT_LT(work(ToolType::Curler).second, 1.0f);
}

// A braider stroke beside the hair takes no strand, and its end leaves nothing to finish.
TEST_F(HairToolsTest, ABraiderStrokeThatReachesNoStrandBraidsNothing) {
    Play("station Braiding; tool Braider 1; stroke 0.3 0.5,0.04 0.55,0.04; wait 1");
    EXPECT_EQ(CountOf(HairTypeEnum::Braid), 0);
    // No strand may be left with a braid begun, since that would be completed later even with no
    // finger down.
    EXPECT_EQ(Count(&Hair::braidHair), 0);
}

// The braiding loop sounds while a strand is being braided and stops a fifth of a second after.
TEST_F(HairToolsTest, TheBraidingLoopStopsAFifthOfASecondAfterTheBraiding) {
    Play("station Braiding; tool Braider 1");
    const auto& braider = dynamic_cast<const ToolBraider&>(*Salon().toolManager->ToolTypeToTool(ToolType::Braider));
    // Either of the braider's two loops counts, since which one sounds is not at issue here.
    const auto looping = [&] {
        return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && (std::ranges::count(braider.braidSmallLoopSound->Clips, source->clip) > 0 ||
                                           std::ranges::count(braider.braidBigLoopSound->Clips, source->clip) > 0);
        });
    };
    driver.Down(1, {0.2f, 0.5f});
    for (int frame = 1; frame <= 6; ++frame) {
        driver.Move(1, {0.2f - 0.003f * float(frame), 0.5f});
        Step();
    }
    EXPECT_TRUE(looping());
    // The release is 0.1 s old here, within the fifth of a second, and 0.5 s old at the last
    // check.
    Play("up 1; wait 0.1");
    EXPECT_TRUE(looping());
    Play("wait 0.4");
    EXPECT_FALSE(looping());
}

TEST_F(HairToolsTest, ABraidLetGoEarlyIsFinishedUnderAnotherToolInItsOwnKind) {
    Play("station Braiding; tool Braider 1; stroke 0.1 0.2,0.5 0.18,0.5");
    EXPECT_EQ(CountOf(HairTypeEnum::Braid), 0);
    Play("station Cutting; wait 3");
    // An assertion that ends the test is needed, because the search below is dereferenced without
    // checking that it found a braid.
    ASSERT_EQ(CountOf(HairTypeEnum::Braid), 1);
    EXPECT_EQ(Count(&Hair::braidHair), 0);
    const Hair& braid = **std::ranges::find(Hairs().hairs, HairTypeEnum::Braid, &Hair::hairType);
    // Accepts offsets from about 5/32 to 9/32; the extra 0.01 keeps rounding from failing a value
    // at either end.
    EXPECT_NEAR(braid.customLineRenderer->hairTypeVarietyUVOffset * 32.0f, 7.0f, 2.01f);
}

TEST_F(HairToolsTest, TheBandStretchesAStrandWhichSlipsOutAndSpringsBack) {
    Hair& hair = Strand();
    hair.LimitLength(1.0f);
    const Vec2 tip = hair.hairpoints.back().p;
    float time = 100.0f;
    // Holds the band at one place for a number of frames and returns how far the tip has moved
    // from where it began. The clock is shared by all the calls, so time runs on from one hold to
    // the next.
    const auto hold = [&](float x, float y, int steps) {
        while (steps-- > 0) {
            ToolBand::Band(At(hair, x, y), hair, kFrame, time += kFrame);
        }
        return Distance(hair.hairpoints.back().p, tip);
    };
    // At 0.3 to the side the band does not catch the strand, so the tip must not move at all.
    EXPECT_EQ(hold(0.3f, 0.3f, 30), 0.0f);
    // One frame at 0.05 catches the strand, which the next hold then pulls out to 0.6.
    hold(0.05f, 0.3f, 1);
    EXPECT_GT(hold(0.6f, 0.1f, 40), 0.2f);
    // At 1.5 the band is too far away to keep the strand, and the 70 frames give it time to spring
    // back.
    EXPECT_LT(hold(1.5f, 0.1f, 70), 0.02f);
}

TEST_F(HairToolsTest, TheShowerRinsesAndWetsLeavesNoPaintAndSwingsHome) {
    Play("station Shower; tool Shampoo; stroke 2 0.35,0.45 0.5,0.42 0.65,0.45");
    EXPECT_GT(Blobs(), 20);
    const int painted = Painted(PaintTarget::Makeup);
    const Vec2 home(0.73f, 0.1f);
    // Pressing on the head at its resting place is what picks up the shower; no script selects it.
    driver.Stroke(5.0f, {home, {0.9f, 0.3f}, {0.1f, 0.3f}, {0.5f, 0.5f}});
    Play("wait 6");
    EXPECT_EQ(Salon().toolManager->selectedToolType(), ToolType::None);
    EXPECT_EQ(Blobs(), 0);
    EXPECT_LE(Painted(PaintTarget::Makeup), painted);
    const float wet = Wettest();
    EXPECT_GT(wet, 0.1f);

    Play("tool Blowdryier; stroke 1.5 0.2,0.45");
    // As this is the highest value, no strand may be left wet.
    EXPECT_LE(Wettest(), 0.0f);
    // Pressing at the resting place picks up the shower again, which shows that the head has swung
    // back there.
    driver.Down(1, home);
    EXPECT_EQ(Salon().toolManager->selectedToolType(), ToolType::Shower);
}

// As it swings, the head leans along its hose: it turns to the hose's tilt, by which its nozzle also slides.
TEST_F(HairToolsTest, TheShowerHeadLeansAlongItsHoseAsItSwings) {
    Play("station Shower");
    ToolGUIShower& head = *Node::AllInScene<ToolGUIShower>().at(0);
    const Vec3 slideAtRest = head.showerHandleHead->Parent()->LocalPosition();
    float steepest = 0.0f;
    driver.Down(1, SalonView::PlaceOf(Salon(), head));
    for (int frame = 0; frame < 90; ++frame) {
        // The finger jumps to the other side every 15 frames, which keeps the head swinging.
        driver.Move(1, {frame % 30 < 15 ? 0.15f : 0.85f, 0.4f});
        // The slide gives the tilt in degrees at 0.025 per degree, so a slide of 0.25 stands for
        // 10 degrees.
        const float tilt = (head.showerHandleHead->Parent()->LocalPosition().z - slideAtRest.z) / 0.025f;
        EXPECT_NEAR(glm::degrees(glm::roll(head.GetNode().Rotation())), tilt, 0.1f) << frame;
        steepest = std::max(steepest, std::abs(tilt));
    }
    driver.Up(1);
    // Without a real lean, the comparison above would also hold for a head that never moved.
    EXPECT_GT(steepest, 5.0f);
}

// The dryer's loop sounds from the stroke's second frame for as long as it blows, and dies away once it is lifted.
TEST_F(HairToolsTest, TheDryersLoopSoundsWhileItBlows) {
    Play("station Shower; tool Blowdryier");
    const auto& dryer = ToolOf<ToolBlowdryier>(ToolType::Blowdryier);
    const auto blowing = [&] {
        return std::ranges::any_of(Node::AllInScene<SASource>(), [&](const SASource* source) {
            return source->PlayingLoop && source->CurrentLoop == dryer.toolActionLoopSound;
        });
    };
    ASSERT_TRUE(dryer.toolActionLoopSound);
    driver.Down(0, {0.3f, 0.4f});
    // Passes over the stroke's first frame, in which the loop need not sound yet.
    driver.Step();
    for (int frame = 0; frame < 30; ++frame) {
        driver.Move(0, {0.3f + 0.01f * float(frame), 0.4f});
        EXPECT_TRUE(blowing()) << frame;
    }
    driver.Up(0);
    driver.Wait(1.0f);
    EXPECT_FALSE(blowing());
}

// The spray runs at its own rates while a finger holds the head, and at none once it is let go. Held anywhere, its
// water ends where it falls behind the counter, at the back edge of the counter top.
TEST_F(HairToolsTest, TheShowersSprayRunsWhileItIsHeldAndEndsAtTheCounter) {
    Play("station Shower");
    ToolGUIShower& head = *Node::AllInScene<ToolGUIShower>().at(0);
    const Json sprays = Json::Load("particles/hair-tools");
    const auto rates = [&] {
        std::vector<float> each;
        for (const ParticleSystem* spray : head.showeringParticles) {
            each.push_back(spray->settings.rate);
        }
        return each;
    };
    // Expected rates come from the particle settings themselves, in the order of the head's own
    // list, which the comparison depends on.
    const std::vector<float> configured{sprays["showerJets"]["rate"].Float(), sprays["showerDrops"]["rate"].Float()};
    for (const float height : {0.12f, 0.3f, 0.5f}) {
        SCOPED_TRACE(height);
        driver.Down(1, SalonView::PlaceOf(Salon(), head));
        driver.Move(1, {0.5f, height});
        EXPECT_EQ(rates(), configured);
        // Starting at infinity makes the upper bound below fail if no particle was ever seen.
        float lowest = kInfinity;
        for (int frame = 0; frame < 90; ++frame) {
            driver.Move(1, {0.5f, height});
            for (const ParticleSystem* spray : head.showeringParticles) {
                // Particles kept in world space need no transform, while the others are placed
                // relative to their node.
                const Mat4 toWorld = spray->settings.worldSpace ? Mat4() : spray->GetNode().LocalToWorld();
                for (const Particle& particle : spray->particles) {
                    lowest = std::min(lowest, TransformPoint(toWorld, particle.position).y);
                }
            }
        }
        EXPECT_GE(lowest, 1.09f);
        EXPECT_LT(lowest, 1.1f);
        Play("up 1; wait 0.1");
        EXPECT_EQ(rates(), std::vector(configured.size(), 0.0f));
    }
}

// The character turns to the dryer by the finger's offset from its face, with y turned over, up to an offset of 1;
// once the finger lifts it turns back to the front.
TEST_F(HairToolsTest, TheDryerTurnsTheCharacterTowardsTheFingerByAnOffsetOfAtMostOne) {
    Play("station Shower; tool Blowdryier");
    const StateAnimator& animator = *Sitter().characterAnimator->animator;
    const auto turn = [&] {
        // The animator's inputs approach their targets over time, so they are read after 120
        // frames.
        Step(120);
        return Vec2(animator.GetFloat("HairDryerXInput"), animator.GetFloat("HairDryerYInput"));
    };
    driver.Down(1, {0.2f, 0.45f});
    const Vec2 beside = turn();
    EXPECT_GT(Length(beside), 0.3f);
    EXPECT_LT(Length(beside), 0.9f);
    driver.Move(1, {0.02f, 0.1f});  // far out and higher up
    const Vec2 far = turn();
    // From this far out the offset would exceed 1, so its length must be cut to exactly that.
    EXPECT_NEAR(Length(far), 1.0f, 1e-5f);
    // Screen y grows downwards; moving the finger up from 0.45 to 0.1 must lower the input.
    EXPECT_LT(far.y, beside.y - 0.3f);
    driver.Up(1);
    EXPECT_LT(Length(turn()), 1e-4f);
}

// The dryer starts with its own sound, though not again for a touch within 0.3 s of the last start.
TEST_F(HairToolsTest, TheDryerStartsWithItsSoundButNotAgainWithinAThirdOfASecond) {
    Play("station Shower; tool Blowdryier; wait 1");
    const auto& dryer = dynamic_cast<const ToolBlowdryier&>(*Salon().toolManager->ToolTypeToTool(ToolType::Blowdryier));
    const auto starting = [&] {
        return std::ranges::count_if(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            // A position below 0.1 s picks out sounds that have just begun, which is why the
            // checks come 0.05 s after a press.
            return source->IsPlaying() && source->Position() < 0.1f &&
                   std::ranges::count(dryer.blowdryierStartSound->Clips, source->clip) > 0;
        });
    };
    // The second press comes 0.25 s or 0.55 s after the first, one on each side of the 0.3 s
    // limit. By the time of its check the first sound is at least 0.3 s in and no longer counts as
    // starting.
    for (const auto& [pause, heard] : {std::pair(0.2f, false), std::pair(0.5f, true)}) {
        Play("down 1 0.2,0.45; wait 0.05");
        EXPECT_EQ(starting(), 1) << "a start";
        Play("up 1");
        Play(fmt::format("wait {}; down 1 0.2,0.45; wait 0.05", pause));
        EXPECT_EQ(starting(), heard ? 1 : 0) << pause << " s after";
        Play("up 1; wait 1");
    }
}

TEST_F(HairToolsTest, TheTowelDriesAndNeverMakesTheLashesTransparent) {
    for (Hair* hair : Hairs().hairs) {
        hair->wetFactor = 0.3f;
    }
    Play("station Shower; tool Towel; stroke 2 leftEye rightEye leftEye rightEye");
    // Since all strands began at 0.3, at least one must have lost more than half its wetness.
    EXPECT_LT(std::ranges::min(Each(&Hair::wetFactor)), 0.15f);
    for (const Eyelash* lash : Sitter().characterEyes->Eyelashes()) {
        for (const Color32 color : lash->meshColors) {
            EXPECT_EQ(color.a, 255);
        }
    }
}
