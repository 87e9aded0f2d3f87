/*
 * Calls the painting manager with recipes made in the tests and checks how strokes open, join,
 * cool down and merge into a layer. Frame hands an action to a hook component and steps the
 * driver, so that the draw happens inside a frame; a later step without a draw, or StopDraw,
 * merges the stroke. Some tests call Draw and StopDraw outside a frame where timing does not
 * matter. Others build a single brush by hand and call its methods in the order set up, start,
 * press, move.
 */
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "hair/CharacterHairs.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "paint/BrushSettings.h"
#include "paint/MakeUpAndStubbleManager.h"
#include "paint/PaintTest.h"
#include "paint/PaintingManager.h"
#include "paint/brushes/BackgroundBrushes.h"
#include "paint/brushes/PaintParticleBrush.h"
#include "paint/brushes/PaintParticleLineBrush.h"
#include "paint/brushes/WaterdroppletsMakeupPickupBrush.h"

namespace {

using Area = PaintMaskAreaType;
using Mode = PaintDrawMode;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
// Left and right mirror each other about u = 0.5, and the middle lies on the line between them, so
// paint there tells whether two draws were joined.
constexpr Vec2 kLeft{0.3f, 0.5f};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kRight{0.7f, 0.5f};

// Runs something once, at the moment of a frame at which tools draw.
struct InFrame : Component {
    // Empties the action before running it, so that it runs once and the frames after it draw
    // nothing.
    void OnFrame() override { std::exchange(action, nullptr)(); }
    Delegate<> action;
};

struct StrokeTest : PaintTest {
    static PaintingManager& Painting() { return *Salon().paintingManager; }
    // The gradient has one colour throughout and lives only for this call. A cool-down of -1 lets
    // the stroke end in the first frame without a draw.
    static bool Draw(Vec2 at, const BrushSettings& recipe, float coolDown = -1.0f, const Color& color = kRed) {
        const Gradient gradient(color, color);
        return Painting().MakeDraw(at, recipe, &gradient, false, true, false, coolDown);
    }
    // The action runs before this returns, so it may capture the caller's locals by reference.
    void Frame(Delegate<> action) {
        hook.action = std::move(action);
        driver.Step();
    }
    static float AlphaAt(Vec2 uv, PaintTarget target = PaintTarget::Makeup) { return Layer(target).Sample(uv).a; }

    // The first point of an area, from the bottom left, that is well inside it.
    static Vec2 PointOn(Area area) {
        // Tests a point against the same mask that clips the strokes, in the coordinates of the
        // paint area.
        const auto on = [area](Vec2 uv) { return Engine().CheckPaintMask(uv, area, PaintMaskSpace::PaintArea); };
        for (float v = 0.0f; v < 1.0f; v += 0.004f) {
            for (float u = 0.0f; u < 1.0f; u += 0.004f) {
                // The points 0.006 above and below must be in the area as well, so a point on its
                // lower or upper rim is passed over. The sides are not checked.
                if (on({u, v}) && on({u, v - 0.006f}) && on({u, v + 0.006f})) return {u, v};
            }
        }
        throw std::logic_error("the area is empty");
    }

    // The base class is built first, so the salon is already running when this node is created.
    InFrame& hook = Node::Create("Hook").Add<InFrame>();
    BrushSettings hard{.paintBrushType = PaintBrushType::HardEdge};
};

TEST_F(StrokeTest, AStrokeJoinsItsPointsAndMergesOnceWhenNobodyDraws) {
    hard.opacity = 0.5f;
    for (const Vec2& at : {kLeft, kRight, kLeft}) {
        Frame([&] { Draw(at, hard); });
        // The layer stays empty as long as each frame brings a draw, since the stroke is only
        // merged when one does not.
        EXPECT_EQ(AlphaAt(kLeft), 0.0f);
    }
    driver.Step();
    // The stroke passes the middle twice. Stacking would give 0.5 + 0.5 * 0.5 = 0.75, which is
    // what the separate stroke further down does reach.
    EXPECT_NEAR(AlphaAt(kMiddle), 0.5f, 0.02f) << "a stroke does not stack on itself";
    ExpectColor(Layer().Sample(kMiddle), kRed);
    EXPECT_EQ(AlphaAt(kMiddle + Vec2(0.0f, 0.06f)), 0.0f);

    Frame([&] { Draw(kMiddle, hard); });
    driver.Step();
    EXPECT_NEAR(AlphaAt(kMiddle), 0.75f, 0.02f);
    EXPECT_NEAR(AlphaAt(kLeft), 0.5f, 0.02f);
}

TEST_F(StrokeTest, ADrawForATapTakesTheRecipesTapOpacityAndFlow) {
    hard.opacity = 0.8f;
    hard.opacityTapp = 0.4f;
    hard.flowTapp = 0.5f;
    const Gradient red(kRed, kRed);
    // A plain draw uses the opacity of 0.8 alone; a tap uses its own opacity times its own flow,
    // 0.4 * 0.5 = 0.2.
    for (const auto& [tap, alpha] : {std::pair(false, 0.8f), std::pair(true, 0.2f)}) {
        Engine().ClearTarget(PaintTarget::Makeup);
        Painting().MakeDraw(kMiddle, hard, &red, tap, false, false, -1.0f);
        Painting().StopDraw();
        EXPECT_NEAR(AlphaAt(kMiddle), alpha, 0.01f) << tap;
    }
}

TEST_F(StrokeTest, ACoolDownKeepsTheStrokeOpenAndANewPressLeavesAGap) {
    Frame([&] { Draw(kLeft, hard, 0.2f); });
    // Six frames are 0.1 s, within the cool-down of 0.2 s, so the first stroke is still open when
    // the next press comes. The frames without a draw make that a new press, and no line is drawn
    // between the two.
    driver.Step(6);
    Frame([&] { Draw(kRight, hard, 0.2f); });
    Frame([&] { Draw(kRight + Vec2(0.02f), hard, 0.2f); });
    // Eight frames after the last draw are 0.13 s and the stroke is still open; five more make
    // 0.22 s, past the 0.2 s, and it is merged.
    driver.Step(8);
    EXPECT_EQ(AlphaAt(kLeft), 0.0f);
    driver.Step(5);
    EXPECT_EQ(AlphaAt(kLeft) + AlphaAt(kRight), 2.0f);
    EXPECT_EQ(AlphaAt(kMiddle), 0.0f);
}

TEST_F(StrokeTest, EachModeMeetsTheLayerInItsOwnWay) {
    // Red at 0.5 goes over blue. Draw at 0.5 gives alpha 0.5 + 0.5 * 0.5 = 0.75, of which red has
    // 0.5 / 0.75 = 0.67. Erase takes half the alpha, MaxAlpha keeps the larger alpha, NoAlpha
    // changes only the colour, AlphaOnly only the alpha, and None refuses the draw.
    const struct {
        Mode mode;
        float alphaBefore;
        Color after;
    } cases[] = {
        {Mode::Draw, 0.5f, {0.67f, 0.0f, 0.33f, 0.75f}},   {Mode::Erase, 1.0f, {0.0f, 0.0f, 1.0f, 0.5f}},
        {Mode::MaxAlpha, 0.25f, {1.0f, 0.0f, 0.0f, 0.5f}}, {Mode::MaxAlpha, 1.0f, {0.5f, 0.0f, 0.5f, 1.0f}},
        {Mode::NoAlpha, 0.4f, {0.5f, 0.0f, 0.5f, 0.4f}},   {Mode::AlphaOnly, 0.5f, {0.0f, 0.0f, 1.0f, 0.75f}},
        {Mode::None, 0.5f, {0.0f, 0.0f, 1.0f, 0.5f}},
    };
    hard.opacity = 0.5f;
    for (const auto& [mode, alphaBefore, after] : cases) {
        SCOPED_TRACE(int(mode));
        Engine().SetPaintTarget(PaintTarget::Makeup);
        // Fills whichever target was set last, so SetPaintTarget has to come first.
        Engine().FillPaintTarget(kBlue.WithAlpha(alphaBefore));
        hard.drawMode = mode;
        EXPECT_EQ(Draw(kMiddle, hard), mode != Mode::None);
        Painting().StopDraw();
        ExpectColor(Layer().Sample(kMiddle), after);
        EXPECT_NEAR(AlphaAt(kMiddle), after.a, 0.02f);
        EXPECT_NEAR(AlphaAt(kLeft), alphaBefore, 0.01f);
    }
}

TEST_F(StrokeTest, TheSkinShowsTheOpenStrokeAsItWillSettle) {
    hard.opacity = 0.6f;
    const Image bare = driver.GetApp().Screenshot();
    Draw({0.5f, 0.42f}, hard, -1.0f, kBlue);
    const Image open = driver.GetApp().Screenshot();
    Painting().StopDraw();
    const Image settled = driver.GetApp().Screenshot();

    // Compares the red channel only, which blue paint on skin changes clearly. Differences of up
    // to 8 pass as rounding, and both images must have the same size.
    const auto differing = [](const Image& a, const Image& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) {
            count += std::abs(a.pixels[i].r - b.pixels[i].r) > 8;
        }
        return count;
    };
    EXPECT_GT(differing(bare, open), 500);
    EXPECT_EQ(differing(open, settled), 0);
}

// Drops keep running after the last draw and are drawn again in each late step, while the shower rinses beside them.
TEST_F(StrokeTest, RunningDropsTakeNeitherTheFlowNorTheMaskOfTheStrokeBesideThem) {
    const BrushSettings drops{.paintBrushType = PaintBrushType::WaterDropplets};
    const auto painted = [&](const BrushSettings& rinse) {
        // The same seed makes the drops fall alike in each run, so that the sums can be compared
        // for equality.
        Random::Seed(7);
        Engine().ClearTarget(PaintTarget::Makeup);
        const Vec2 brow = PointOn(Area::Eyebrow);
        for (int frame = 0; frame < 20; ++frame) {
            Frame([&] {
                Draw(kMiddle, drops, 0.5f);
                Painting().MakeDraw(brow, rinse, nullptr, false, true, true, 0.5f);
            });
        }
        // Ten frames are 0.17 s, less than the cool-down of 0.5 s, so both strokes are still open
        // and the drops run on without a draw. The brush texture is read before StopDraw for the
        // same reason.
        driver.Step(10);
        int64_t sum = 0;
        for (const Color32 texel :
             Engine().paintTargetManager.GetPaintBundle(PaintTarget::Makeup)->brushTexture->Read().pixels) {
            sum += texel.a;
        }
        Painting().StopDraw();
        return sum;
    };
    const BrushSettings plain{.paintBrushType = PaintBrushType::WaterDropplets, .drawMode = Mode::Erase};
    BrushSettings faint = plain, masked = plain;
    faint.flow = 0.1f;
    masked.masksAreas = {Area::Eyebrow};
    painted(plain);  // the first run of a brush differs
    const int64_t beside = painted(plain);
    // Makes sure that there are drops to compare, as two empty textures would be equal too.
    EXPECT_GT(beside, 500000);
    EXPECT_EQ(painted(faint), beside);
    EXPECT_EQ(painted(masked), beside);
}

TEST_F(StrokeTest, APaintingAndAnErasingStrokeMergeTogetherEachAtItsOwnOpacity) {
    Engine().SetPaintTarget(PaintTarget::Makeup);
    Engine().FillPaintTarget(kBlue);
    hard.opacity = 0.5f;
    BrushSettings wipe{.paintBrushType = PaintBrushType::HardEdge, .drawMode = Mode::Erase};
    // Both strokes are open at once, and the single StopDraw merges them. Left becomes half red,
    // right loses all its alpha, and the untouched middle shows that no line joins two recipes.
    Frame([&] {
        Draw(kLeft, hard, 1.0f);
        Draw(kRight, wipe, 1.0f);
    });
    Painting().StopDraw();
    ExpectColor(Layer().Sample(kLeft), Color(0.5f, 0.0f, 0.5f));
    EXPECT_NEAR(AlphaAt(kRight), 0.0f, 0.01f);
    EXPECT_NEAR(AlphaAt(kMiddle), 1.0f, 0.01f);
}

TEST_F(StrokeTest, DrawingOnAnotherLayerFirstEndsTheOtherStroke) {
    Engine().ClearTarget(PaintTarget::Stubble);
    const BrushSettings shave{
        .paintTarget = PaintTarget::Stubble, .paintBrushType = PaintBrushType::Razor, .drawMode = Mode::Erase};
    Frame([&] { Draw(kLeft, hard, 1.0f); });
    Frame([&] { Draw(kRight, shave); });
    // Waits past the first stroke's cool-down of 1 s, so that a stroke wrongly left open would
    // have been merged by now, into the layer being shaved.
    driver.Wait(1.1f);
    EXPECT_EQ(AlphaAt(kLeft), 1.0f);
    EXPECT_EQ(AlphaAt(kLeft, PaintTarget::Stubble), 0.0f);
}

TEST_F(StrokeTest, AForcedMaskSurvivesTheSwitchToItsRecipeAndEndsWithItsStroke) {
    const BrushSettings before{.paintTarget = PaintTarget::Stubble, .paintBrushType = PaintBrushType::HardEdge};
    // Three times the size makes the brush reach past the eyebrow, so that a count of 0 outside
    // proves that the mask clips.
    hard.sizeInMask = 3.0f;
    Draw(kMiddle, before, 1.0f);
    // The mask is set while a stroke of another recipe on another layer is still open, so the next
    // draw must end that stroke without dropping the mask.
    Painting().SetMask(hard, Area::Eyebrow);
    Draw(PointOn(Area::Eyebrow), hard);
    Painting().StopDraw();

    EXPECT_GT(CoverageOf(Area::Eyebrow).inside, 300);
    EXPECT_EQ(CoverageOf(Area::Eyebrow).outside, 0);
    EXPECT_EQ(Painting().GetMask(hard), Area::None);
}

// Each draw sizes the brush by its recipe: by its size in a mask while a mask holds the stroke, else by its own size.
TEST_F(StrokeTest, EachDrawSizesTheBrushByItsRecipeAndByItsSizeInAMaskWhileOneHolds) {
    const auto* brush = dynamic_cast<const PaintParticleBrush*>(Engine().GetPaintBrush(hard));
    ASSERT_TRUE(brush);
    // Reads the scale while the stroke is open, then ends it, so each call is a stroke of its own
    // and a mask set before it holds for that call alone.
    const auto drawn = [&](Vec2 at) {
        Draw(at, hard);
        const float scale = brush->brushParticleSystem->GetNode().LocalScale().x;
        Painting().StopDraw();
        return scale;
    };
    const float unit = drawn(kMiddle);
    hard.sizeNormal = 2.0f;
    EXPECT_NEAR(drawn(kMiddle), 2.0f * unit, 1e-5f);
    hard.sizeInMask = 3.0f;
    Painting().SetMask(hard, Area::Eyebrow);
    EXPECT_NEAR(drawn(PointOn(Area::Eyebrow)), 3.0f * unit, 1e-5f);
    EXPECT_NEAR(drawn(kMiddle), 2.0f * unit, 1e-5f) << "the mask ended with its stroke";
}

// A frame without a draw lifts the brush: its dabs go dark, so that a stroke held open by its cool-down takes no more
// of them, and they light again at the next press.
TEST_F(StrokeTest, ALiftedBrushsDabsGoDarkWhileItsStrokeCoolsDown) {
    for (const PaintBrushType type : {PaintBrushType::HardEdge, PaintBrushType::Mirror}) {
        const BrushSettings recipe{.paintBrushType = type};
        const auto& brush = dynamic_cast<const PaintParticleBrush&>(*Engine().GetPaintBrush(recipe));
        const auto lit = [&] { return brush.brushParticleSystem->GetNode().ActiveInHierarchy(); };
        Frame([&] { Draw(kLeft, recipe, 0.5f); });
        EXPECT_TRUE(lit()) << int(type);
        // Two frames are far less than the cool-down of 0.5 s, so the dabs go dark because no draw
        // came and not because the stroke ended.
        driver.Step(2);
        EXPECT_FALSE(lit()) << int(type) << ": lifted, still cooling down";
        Frame([&] { Draw(kRight, recipe, 0.5f); });
        EXPECT_TRUE(lit()) << int(type);
        Painting().StopDraw();
    }
}

// The drops that carry make-up begin short-lived, thick and small, at 0.7, 1.5 and 0.8 of their own life, rate and
// size, and come to their own over a second of flow.
TEST_F(StrokeTest, TheCarryingDropsComeToTheirOwnLifeRateAndSizeOverASecondOfFlow) {
    const BrushSettings drops{.paintBrushType = PaintBrushType::WaterDroppletsMakeupPickUp, .drawMode = Mode::NoAlpha};
    const ParticleSystem& system =
        *dynamic_cast<const PaintParticleBrush&>(*Engine().GetPaintBrush(drops)).brushParticleSystem;
    // A copy taken before the first draw. The brush changes the settings in place, and the
    // reference to the system shows them as they are now.
    const ParticleSettings own = system.settings;
    const auto expectShare = [&](float life, float rate, float size, const char* when) {
        EXPECT_NEAR(system.settings.lifetime.x / own.lifetime.x, life, 0.02f) << when;
        EXPECT_NEAR(system.settings.rate / own.rate, rate, 0.02f) << when;
        EXPECT_NEAR(system.settings.size.x / own.size.x, size, 0.02f) << when;
    };
    // 80 frames are 1.33 s, so the second of flow is surely over. The tolerance of 0.02 covers one
    // frame's change, at most 0.5 / 60 = 0.008.
    for (int frame = 0; frame < 80; ++frame) {
        Frame([&] { Draw(kLeft + Vec2(0.004f * float(frame % 2), 0.0f), drops, 0.2f); });
        if (frame == 0) expectShare(0.7f, 1.5f, 0.8f, "at first");
    }
    expectShare(1.0f, 1.0f, 1.0f, "after a second");
    Painting().StopDraw();
}

TEST_F(StrokeTest, AnAreaCatchesTheFingerFromNearbyOnlyAtFirstTouchOrWhileItHoldsIt) {
    const Vec2 on = PointOn(Area::Lips);
    // PointOn finds the lowest fitting row of the lips, so going 0.015 further down leaves them
    // but stays near.
    const Vec2 near = on - Vec2(0.0f, 0.015f);
    const std::array areas{Area::None, Area::Blush, Area::Lips, Area::LipLower};
    const auto area = [&](Vec2 at, Area last, bool first) {
        return Engine().CheckAndSetPaintMask(at, areas, last, first);
    };
    EXPECT_EQ(area(near, Area::None, true), Area::Lips);
    // The same nearby point catches nothing in mid-stroke with no area held, while the area that
    // already holds the finger keeps it. A point right on the lips takes over from another area.
    EXPECT_EQ(area(near, Area::None, false), Area::None);
    EXPECT_EQ(area(near, Area::LipLower, false), Area::LipLower);
    EXPECT_EQ(area(on, Area::Blush, false), Area::Lips);
    EXPECT_EQ(area({0.5f, 0.8f}, Area::Lips, false), Area::None);
}

TEST_F(StrokeTest, StubbleDotsSettleInTheirOwnColoursWithinTheFrame) {
    Engine().ClearTarget(PaintTarget::Stubble);
    MakeUpAndStubbleManager& stubble = *Salon().makeUpAndStubbleManager;
    // Each dot takes the colour at its own index. The layer is read straight after this frame, so
    // the dots must be merged without a further step.
    Frame([&] { stubble.PaintNewStubble(std::array{kLeft, kRight}, std::array<Color32, 2>{kRed, kBlue}); });
    ExpectColor(Layer(PaintTarget::Stubble).Sample(kLeft), kRed);
    ExpectColor(Layer(PaintTarget::Stubble).Sample(kRight), kBlue);
    EXPECT_EQ(AlphaAt(kMiddle, PaintTarget::Stubble), 0.0f);

    Frame([&] { stubble.RemoveStubble(std::array{kLeft}); });
    EXPECT_EQ(AlphaAt(kLeft, PaintTarget::Stubble), 0.0f);
    EXPECT_GT(AlphaAt(kRight, PaintTarget::Stubble), 0.5f);
}

TEST_F(StrokeTest, AQueuedStubbleDotIsPaintedThreeFramesOnAndABatchThatShowsNoneIsDropped) {
    Engine().ClearTarget(PaintTarget::Stubble);
    CharacterHairs& hairs = *Customer().characterHairs;
    // Dereferences the iterator and then the pointer, so the customer must have at least one hair
    // that is not a back hair.
    Hair& hair = **std::ranges::find_if(hairs.hairs, [](const Hair* each) { return !each->isBackHair; });
    const Vec2 root = hair.hairRootUV();
    const Color32 colour(20, 200, 40);
    const auto queue = [&](bool shows) {
        // Waits for the hair worker before changing the hair, since it may be working on the same
        // data.
        Salon().updateManager->WaitForThread();
        hair.hairColor.activeRootColor = colour;
        hair.showStubble = shows;
        hairs.AddChangedHairStubble(hair);
        return Game::frameCount;
    };
    // Steps up to six frames and returns how many frames after queueing the dot appeared, or -1 if
    // it never did. Six are enough to see a late dot from a batch that should have been dropped.
    const auto framesUntilPainted = [&](int queued) {
        for (int frame = 0; frame < 6; ++frame) {
            driver.Step();
            if (AlphaAt(root, PaintTarget::Stubble) > 0.5f) return Game::frameCount - queued;
        }
        return -1;
    };

    EXPECT_EQ(framesUntilPainted(queue(false)), -1);
    EXPECT_EQ(framesUntilPainted(queue(true)), 3);
    ExpectColor(Layer(PaintTarget::Stubble).Sample(root), Color(colour));
}

TEST_F(StrokeTest, EveryKindOfBrushPaintsAndLeavesNothingInFrontOfTheCamera) {
    Choose(ColorPicker::FacePaint, kRed);
    using enum PaintBrushType;
    for (const PaintBrushType type : {Mirror, Gradient, HardEdge, Razor, WaterDropplets, stubblePainter, Lipstick}) {
        SCOPED_TRACE(int(type));
        Engine().ClearTarget(PaintTarget::Makeup);
        hard.paintBrushType = type;
        for (int frame = 0; frame < 8; ++frame) {
            Frame([&] { Draw(kLeft + Vec2(0.004f * float(frame)), hard); });
        }
        Painting().StopDraw();
        EXPECT_GT(CoverageOf().outside, 100);
        // Only the mirror brush paints the other half as well: a dab at u = 0.3 also lands at 1 -
        // 0.3 = 0.7.
        EXPECT_EQ(AlphaAt(kRight), type == Mirror ? 1.0f : 0.0f);
        if (type == Mirror) ExpectColor(Layer().Sample(kRight), kRed);

        // Checked after each kind of brush, as a background left active by the mirror would stand
        // in front of the camera for the next one.
        const auto& mirror = dynamic_cast<PaintTexureBrush&>(*Engine().GetPaintBrush({.paintBrushType = Mirror}));
        EXPECT_FALSE(mirror.backgroundObject->ActiveSelf());
    }
}

TEST_F(StrokeTest, WaterCarriesMakeUpDownTheFace) {
    hard.sizeNormal = 1.6f;
    Draw(kMiddle, hard, -1.0f, kBlue);
    Painting().StopDraw();
    const BrushSettings water{.paintBrushType = PaintBrushType::WaterDroppletsMakeupPickUp};
    for (int frame = 0; frame < 90; ++frame) {
        Frame([&] { Draw(kMiddle, water, 0.5f); });
    }
    // Longer than the cool-down of 0.5 s, so the water has been merged when the layer is read.
    driver.Wait(0.6f);

    const Image layer = Layer();
    // Finds the texel with the highest alpha on one row: with a height of 1000, v = 0.4 starts at
    // row 400. As v grows upwards, 0.4 lies below the spot of paint and 0.6 above it.
    const auto strongestOnRow = [&](float v) {
        const auto row = std::span(layer.pixels).subspan(size_t(int(v * float(layer.height)) * layer.width));
        return Color(std::ranges::max(row.first(size_t(layer.width)), {}, &Color32::a));
    };
    EXPECT_GT(strongestOnRow(0.4f).a, 0.3f);
    EXPECT_GT(strongestOnRow(0.4f).b, 0.8f);
    EXPECT_EQ(strongestOnRow(0.6f).a, 0.0f);
}

TEST_F(StrokeTest, AWaterDropTakesUpTheMakeUpUnderItByItsShareAndFades) {
    auto& brush = Node::Create("Drops").Add<WaterdroppletsMakeupPickupBrush>();
    brush.paintManager = &Engine();
    ParticleSystem& drops = brush.GetNode().AddChild("System").Add<ParticleSystem>();
    const float dt = Time::Delta();
    const Vec4 red(1.0f, 0.0f, 0.0f, 0.5f);
    // A drop in its first moments carries nothing, and one with alpha 0 takes the colour under it
    // outright. The third drop moves its colour by 4 * 0.6 * dt, 0.04 at 60 frames a second, and
    // its alpha goes to (0.5 + 0.15) * 0.8 = 0.52. All but the newest drop then fade by 0.8 * dt,
    // and over clear ground that is all that happens.
    const struct {
        float age;
        Vec4 carried;
        Color under;
        Vec4 after;
    } cases[] = {
        {0.01f, red, kBlue, Vec4(0.0f)},  // in the first 1.5 % of its life
        {0.5f, Vec4(0.3f, 0.3f, 0.3f, 0.0f), Color(0.2f, 0.4f, 0.6f, 0.8f), Vec4(0.2f, 0.4f, 0.6f, 0.8f - 0.8f * dt)},
        {0.5f, red, kBlue.WithAlpha(0.6f),
         Vec4(glm::mix(Vec3(1, 0, 0), Vec3(0, 0, 1), dt * 4.0f * 0.6f),
              (0.5f + 0.5f * 0.6f * 0.5f) * 0.8f - 0.8f * dt)},
        {0.5f, red, kClear, Vec4(1.0f, 0.0f, 0.0f, 0.5f - 0.8f * dt)},
    };
    for (const auto& [age, carried, under, after] : cases) {
        drops.particles = {
            Particle{.position = Engine().GetDrawPosition(kMiddle), .age = age, .lifetime = 1.0f, .custom = carried}};
        // The texture has one colour throughout, so the result does not depend on which texel the
        // drop's position picks.
        Texture makeUp(Image(2, 2, under));
        brush.ColorParticlesFormTexture(drops, makeUp);
        const Vec4 taken = drops.particles.front().custom;
        ExpectNear(Vec3(taken), Vec3(after), 1e-4f);
        EXPECT_NEAR(taken.w, after.w, 1e-4f) << age;
    }
}

TEST_F(StrokeTest, ALineBrushDotsItsWayAtItsSpacingAndTakesPointColoursOnlyOneForEach) {
    auto& brush = Node::Create("Line").Add<PaintParticleLineBrush>();
    ParticleSystem& dabs = brush.GetNode().AddChild("Dabs").Add<ParticleSystem>();
    brush.brushParticleSystem = &dabs;
    dabs.settings.color = kRed;
    brush.SetUpBrush();
    brush.StartDraw();
    // The press at the origin only sets the point where the way begins; it leaves no dab, as the
    // positions below show.
    brush.PressBrush({});

    int renders = 0;
    const auto count = [&](Mode) { ++renders; };
    const auto xs = [&] {
        std::vector<float> all;
        std::ranges::transform(dabs.particles, std::back_inserter(all),
                               [](const Particle& dab) { return dab.position.x; });
        return all;
    };
    EXPECT_TRUE(brush.SetPos({1.2f, 0.0f, 0.0f}, Mode::Draw, count));
    EXPECT_EQ(xs(), (std::vector{0.5f, 1.0f, 1.2f})) << "size 1 spaces the dabs 0.5 apart";
    // 1.6 is only 0.4 from the last dab at 1.2, less than the spacing of 0.5, so nothing is added
    // or rendered.
    EXPECT_FALSE(brush.SetPos({1.6f, 0.0f, 0.0f}, Mode::Draw, count));
    EXPECT_EQ(renders, 1);

    const std::array points{Vec3(0.1f), Vec3(0.2f), Vec3(0.3f)};
    const std::array<Color32, 2> two{Color32(kBlue), Color32(kBlue)};
    const std::array<Color32, 3> three{Color32(kBlue), Color32(kBlue), Color32(kBlue)};
    // Two colours for three points do not fit, so the dabs keep the system's own red. Three
    // colours are used.
    for (const auto& [colors, shown] : {std::pair(std::span<const Color32>(two), Color32(kRed)),
                                        std::pair(std::span<const Color32>(three), Color32(kBlue))}) {
        brush.StartDraw();
        EXPECT_TRUE(brush.SetPoses(points, Mode::Draw, count, colors));
        ASSERT_EQ(dabs.particles.size(), 3u);
        for (const Particle& dab : dabs.particles) {
            EXPECT_EQ(dab.color, shown) << colors.size();
        }
    }
    // Without a StartDraw the three dabs join the three already there. Each batch has been
    // rendered once, which makes 1 + 2 + 1 = 4.
    EXPECT_TRUE(brush.SetPoses(points, Mode::Draw, count, three));
    EXPECT_EQ(dabs.particles.size(), 6u) << "the batches of one stroke stay";
    EXPECT_EQ(renders, 4);
}

TEST_F(StrokeTest, TheSmudgeRendersEachDabAloneOverAShiftedBackground) {
    PaintSmudgeBrush& brush = Node::Create("Smudge").Add<PaintSmudgeBrush>();
    brush.paintManager = &Engine();
    brush.brushParticleSystem = &brush.GetNode().AddChild("Dabs").Add<ParticleSystem>();
    brush.smudgeBackground = &brush.GetNode().AddChild("Background");
    brush.sumdgeBackgroundRenderer = &brush.smudgeBackground->Add<MeshRenderer>();
    // The parts are assigned by hand before the set-up, and the size is set before the stroke
    // starts.
    brush.SetUpBrush();
    brush.SetSize(2.0f);
    brush.StartDraw();
    brush.PressBrush({});

    std::vector<size_t> dabs;
    // Notes how many dabs exist at each render, which shows both how often the brush renders and
    // whether it does so one dab at a time.
    const auto count = [&](Mode) { dabs.push_back(brush.brushParticleSystem->particles.size()); };
    EXPECT_TRUE(brush.SetPos({0.1f, 0.0f, 0.0f}, Mode::Draw, count));
    EXPECT_FALSE(brush.SetPos({0.13f, 0.0f, 0.0f}, Mode::Draw, count));
    // Parentheses make this three entries of 1; braces would make a list of 3 and 1. The refused
    // second move of 0.03 has added no entry.
    EXPECT_EQ(dabs, std::vector<size_t>(3, 1));
    ExpectNear(brush.smudgeBackground->Position(), Engine().GetBackgroundPos() + Vec3(0.08f, 0.0f, 0.0f));
}

}  // namespace
