/*
 * Drives the salon with stations, tools and strokes, then checks what they leave behind: the zoom
 * glass, the face mapping, the make-up layer, the saved look and the brush's sound. Places are
 * shares of the screen counted from the top left, and TouchAt turns one into a touch for calls
 * made straight on a manager. A stroke reaches the layer that Layer and CoverageOf read only when
 * it is merged, so the tests let frames pass, save or stop the draw before they count it.
 */
#include <set>

#include "character/colliders/CharacterColliderManager.h"
#include "character/parts/CharacterEyes.h"
#include "character/parts/CharacterRendering.h"
#include "core/sound/SASource.h"
#include "core/sound/SoundDefinitions.h"
#include "core/touch/STTouch.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/SoundSource.h"
#include "paint/BrushSettings.h"
#include "paint/PaintTest.h"
#include "paint/PaintingManager.h"
#include "paint/tools/ToolMakeUp.h"
#include "salon/tools/ToolManager.h"
#include "scenes/character/CharacterTemplates.h"
#include "scenes/paint/Recipes.h"

namespace {

using Area = PaintMaskAreaType;

struct MakeUpTest : PaintTest {
    // Places count y from the top, touch positions from the bottom and in pixels: place (0.25,
    // 0.4) on a screen of 1000 by 2000 becomes (250, 1200).
    static STTouch TouchAt(Vec2 place) {
        STTouch touch;
        touch.Position = Vec2(place.x, 1.0f - place.y) * Screen::Size();
        return touch;
    }
    // Matches by clip, as an effect can hold several and any one of them counts. A source that
    // holds such a clip but has stopped does not count.
    static bool IsPlaying(const SAEffect& effect) {
        return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && std::ranges::count(effect.Clips, source->clip) > 0;
        });
    }
};

TEST_F(MakeUpTest, TheGlassComesDownAtFaceStationsAndRedirectsOnlyWhatLandsOnIt) {
    const ZoomManager& glass = *Salon().zoomManager;
    const auto eyeGap = [&] { return driver.Place("rightEye").x - driver.Place("leftEye").x; };
    // How far the glass moves a touch from where it would plainly land at z = -1. Off the glass
    // both points agree, so the result is about 0.
    const auto shift = [&](Vec2 place) {
        const STTouch touch = TouchAt(place);
        return Distance(glass.GetZoomAreaWorldPosition(touch), touch.ScreenPositionAtZ(-1.0f));
    };
    const auto drawnPixels = [&] {
        const Image picture = glass.magnifyingCamera->target->Read();
        return std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel != Color32(); });
    };
    const float plainGap = eyeGap();
    EXPECT_FALSE(glass.magnifyingCamera->Enabled());
    EXPECT_EQ(drawnPixels(), 0) << "the glass's picture is first drawn as it comes down";

    // The stations follow one another without a break, so the glass must also stay down, or come
    // back, on the way from one face station to the next.
    for (const char* station : {"MakeUp", "FacePaint", "Eyelashes", "MakeupStamps"}) {
        driver.Run(fmt::format("station {}; wait 1", station));
        EXPECT_TRUE(glass.IsZooming() && glass.magnifyingCamera->Enabled()) << station;
    }
    driver.Run(fmt::format("shot {}", (scratch.Path() / "glass.png").string()));
    EXPECT_GT(drawnPixels(), 0);
    // The eyes are placed again here, with the glass down; a gap at least 1.3 times the first one
    // shows that the face is seen enlarged.
    EXPECT_GT(eyeGap(), plainGap * 1.3f);
    EXPECT_GT(shift({0.25f, 0.4f}), 0.1f);
    EXPECT_LT(shift({0.1f, 0.1f}), 0.001f);

    driver.Run("station Cutting; wait 1");
    EXPECT_FALSE(glass.IsZooming() || glass.magnifyingCamera->Enabled());
    // The same place was shifted by more than 0.1 while the glass was down, so this shows that the
    // redirection ends with it.
    EXPECT_LT(shift({0.25f, 0.4f}), 0.001f);
}

TEST_F(MakeUpTest, TheFaceMappingCarriesOnBeyondItsEdge) {
    CharacterColliderManager& face = *Salon().characterColliderManager;
    const Vec2 nose = (driver.Place("leftEye") + driver.Place("rightEye")) * 0.5f;
    EXPECT_NEAR(face.TryToGetCharacterTextureCoordinate(TouchAt(nose), false).textureCoord.x, 0.5f, 0.02f);
    EXPECT_TRUE(face.DidHitCharacterInsideThisFrame());

    const FaceHit centre = face.TryToGetCharacterTextureCoordinate(TouchAt(nose), true);
    for (const Vec2& away : {Vec2(0.4f, 0.0f), Vec2(-0.4f, 0.05f), Vec2(0.1f, -0.22f), Vec2(-0.1f, 0.22f)}) {
        // With false, a touch beside the head is a miss; with true, the same touch gets a hit
        // carried on past the edge, which still does not count as inside.
        EXPECT_FALSE(face.TryToGetCharacterTextureCoordinate(TouchAt(nose + away), false));
        const FaceHit beside = face.TryToGetCharacterTextureCoordinate(TouchAt(nose + away), true);
        ASSERT_TRUE(beside);
        EXPECT_FALSE(face.DidHitCharacterInsideThisFrame());
        // The face texture spans 1.2 m, with u against world x.
        const Vec2 expected = centre.textureCoord + Vec2(beside.worldPos - centre.worldPos) / Vec2(-1.2f, 1.2f);
        // By this rule 0.12 m towards +x takes 0.1 off u, and 0.12 m upwards adds 0.1 to v. The
        // tolerance leaves room for the curve of the head, which the flat rule ignores.
        EXPECT_LT(Distance(beside.textureCoord, expected), 0.08f) << away.x << ", " << away.y;
    }
    // The collider serves only the frame that asked for it: one step without a query turns it off
    // again.
    driver.Step();
    EXPECT_FALSE(face.characterMeshCollider->Enabled());
}

// Baking the head costs, so the second query of a frame finds the shape that the first one baked.
TEST_F(MakeUpTest, TheHeadIsBakedOnceInAFrameThatAsks) {
    CharacterColliderManager& face = *Salon().characterColliderManager;
    const STTouch nose = TouchAt((driver.Place("leftEye") + driver.Place("rightEye")) * 0.5f);
    ASSERT_TRUE(face.TryToGetCharacterTextureCoordinate(nose, false));
    Mesh& baked = *face.characterMeshCollider->mesh;
    // Moving the baked shape 100 units aside marks it. A query that baked again would put the head
    // back and hit it, so a miss proves that the old shape was used.
    std::vector<Vec3> away = baked.Positions();
    for (Vec3& position : away)
        position.x += 100.0f;
    baked.SetPositions(away);
    EXPECT_FALSE(face.TryToGetCharacterTextureCoordinate(nose, false));
    EXPECT_EQ(baked.Positions().front(), away.front());

    driver.Step();
    EXPECT_TRUE(face.TryToGetCharacterTextureCoordinate(nose, false));
    // The reference still points at the collider's mesh from before the step, so this also relies
    // on the new bake filling that same mesh.
    EXPECT_NE(baked.Positions().front(), away.front());
}

TEST_F(MakeUpTest, SlowLipstickKeepsToTheLipsAndAScribbleBreaksOut) {
    driver.Run("station MakeUp; wait 1");
    const Vec2 lips = driver.Place("lips");
    const Vec2 side(0.07f, 0.0f);
    // This stroke covers 0.14 of the screen in 1.5 s. The scribble below covers 15 times 0.28, or
    // 4.2, in 1 s, which is fast enough to lose the mask.
    driver.Stroke(1.5f, {lips - side, lips, lips + side});
    driver.Step();
    EXPECT_TRUE(IsPlaying(*LoadRecipe("recipes/make-up#Lipstick")->audio.actionEnd));
    EXPECT_GT(CoverageOf(Area::Lips).inside, 800);
    EXPECT_EQ(CoverageOf(Area::Lips).outside, 0);

    std::vector<Vec2> scribble;
    for (int i = 0; i < 16; ++i) {
        // Well past the corners, however widely the character smiles.
        scribble.push_back(lips + side * (i % 2 ? 2.0f : -2.0f));
    }
    driver.Stroke(1.0f, scribble);
    driver.Step(2);
    EXPECT_GT(CoverageOf(Area::Lips).outside, 100);
}

// Past 3 face widths a second, the mask holds for 0.5 s; slower frames count the time back down, from at most 1 s.
TEST_F(MakeUpTest, AFastStrokeKeepsItsMaskForItsTimeAndCountsAtMostTwiceThat) {
    driver.Run("station MakeUp; wait 1");
    // The cast to a reference throws if the tool is of another type, so the test cannot go on with
    // a wrong one.
    auto& brush = dynamic_cast<ToolMakeUp&>(*Salon().toolManager->ToolTypeToTool(ToolType::Makeup));
    const auto recipe = std::make_shared<BrushSettings>(BrushSettings{.paintBrushType = PaintBrushType::HardEdge,
                                                                      .masksAreas = {Area::Lips},
                                                                      .maskSpeedThreshold = 3.0f,
                                                                      .maskTimeThreshold = 0.5f});
    brush.SelectBrush(recipe, ColorPicker::Makeup);
    // About 0.075 of the face apart, so 4.5 face widths a second from one to the other.
    const std::array places{driver.Place("lips") - Vec2(0.04f, 0.0f), driver.Place("lips") + Vec2(0.04f, 0.0f)};
    size_t at = 0;
    // Draws once a frame and counts the frames in which the lips mask holds. The place carries
    // over between calls, and a slow frame repeats the last one, so its speed is 0 from the first
    // slow frame on.
    const auto maskedFrames = [&](int frames, bool fast) {
        int masked = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (fast) at = 1 - at;
            brush.TryMakeDraw(TouchAt(places[at]), false);
            masked += Salon().paintingManager->GetMask(*recipe) == Area::Lips;
            driver.Step();
        }
        return masked;
    };
    EXPECT_EQ(maskedFrames(29, true), 29);
    // At 60 frames a second the 30th fast frame lands on 0.5 s itself, where rounding could
    // decide, so its result is not checked.
    maskedFrames(1, true);
    // With these, 70 fast frames have run, about 1.17 s, and the time stands at its limit of 1 s.
    EXPECT_EQ(maskedFrames(40, true), 0);
    EXPECT_EQ(maskedFrames(20, false), 20) << "a slow frame keeps the mask";
    EXPECT_EQ(maskedFrames(1, true), 0) << "two thirds of a second are left to count down";
    // Now 0.67 s + 1 frame - 20 frames leaves about 0.35 s, and one more fast frame stays below
    // 0.5 s. Without the limit about 0.52 s would be left and the mask would be gone.
    maskedFrames(20, false);
    EXPECT_EQ(maskedFrames(1, true), 1) << "a third of a second is left";

    // The tool shares this recipe, so the change reaches it without another SelectBrush. With a
    // threshold of 0 the mask holds at any speed.
    recipe->maskSpeedThreshold = 0.0f;
    EXPECT_EQ(maskedFrames(60, true), 60) << "no speed rule";
    brush.ClearBrush();
}

TEST_F(MakeUpTest, FacePaintShowsUnderTheFingerAndWipesOff) {
    driver.Run("station FacePaint; wait 1");
    Choose(ColorPicker::FacePaint, Color(0, 0, 1));
    const Vec2 cheek = driver.Place("leftEye") + Vec2(0.0f, 0.08f);
    driver.Down(0, cheek);
    driver.Wait(0.8f);
    // Taken with the finger still down, so it shows the open stroke. Sample counts y from the
    // bottom, hence the flip.
    const Color seen = driver.GetApp().Screenshot().Sample({cheek.x, 1.0f - cheek.y});
    EXPECT_TRUE(seen.b > 0.8f && seen.r < 0.1f);
    driver.Up(0);
    driver.Run("wait 1; tap forehead; wait 0.5");
    // Counts the cheek and the forehead together. The wipe must then take at least 400 texels, the
    // cheek's, and leave more than 400, the forehead's.
    const int painted = CoverageOf().outside;

    driver.Run("tool Makeup 4");
    driver.Stroke(1.0f, {cheek - Vec2(0.05f, 0.0f), cheek + Vec2(0.05f, 0.0f), cheek - Vec2(0.0f, 0.02f), cheek});
    driver.Step(2);
    EXPECT_GT(CoverageOf().outside, 400) << "the tap on the forehead";
    EXPECT_LT(CoverageOf().outside, painted - 400);
}

TEST_F(MakeUpTest, TheShowerRunsOverFacePaintAndLeavesBareSkinBare) {
    driver.Run("station FacePaint; wait 1");
    Choose(ColorPicker::FacePaint, Color(0, 0, 1));
    const Vec2 brow = driver.Place("forehead");
    driver.Stroke(3.0f, {brow - Vec2(0.1f, 0.0f), brow + Vec2(0.1f, 0.0f), driver.Place("rightEye"),
                         driver.Place("leftEye"), brow});
    driver.Step(2);
    const Image painted = Layer();
    ASSERT_GT(CoverageOf().outside, 2000);

    driver.Run("station Shower; wait 1");
    // Looked up again, since the face need not stand in the same place on the screen at another
    // station.
    const Vec2 face = driver.Place("forehead");
    driver.Stroke(5.0f, {{0.73f, 0.1f},
                         face - Vec2(0.15f, 0.0f),
                         face + Vec2(0.15f, 0.0f),
                         face - Vec2(0.15f, 0.03f),
                         face + Vec2(0.15f, 0.03f),
                         face});
    // Read before StopDraw, while the water of the open stroke is still in the brush texture. The
    // layer is read after it, with the water merged.
    const Image runs = Engine().paintTargetManager.GetPaintBundle(PaintTarget::Makeup)->brushTexture->Read();
    for (const CharacterRendering::SkinRender& skin : Customer().characterRendering->GetSkinRenderers()) {
        if (!skin.useMakeUp) continue;
        EXPECT_TRUE(skin.materialInstance->HasKeyword("MERGE_NO_ALPHA") &&
                    !skin.materialInstance->HasKeyword("MERGE_NORMAL"))
            << "the skin shows the water as it will settle";
    }
    Salon().paintingManager->StopDraw();

    const Image showered = Layer();
    int runsOverBare = 0, runsOverPaint = 0, wetBare = 0, thicker = 0;
    // Compares the three images texel by texel by one index, so they must have the same size. A
    // gain in alpha of up to 2 passes as rounding.
    for (size_t i = 0; i < painted.pixels.size(); ++i) {
        const Color32 before = painted.pixels[i], after = showered.pixels[i];
        const bool run = runs.pixels[i].a > 16;
        runsOverBare += run && before.a == 0;
        runsOverPaint += run && before.a > 128;
        wetBare += before.a == 0 && after.a > 0;
        thicker += after.a > before.a + 2;
    }
    // These two counts show that water ran over bare skin and over paint alike; without them the
    // zeros below could come from a shower that missed the face.
    EXPECT_GT(runsOverBare, 1000);
    EXPECT_GT(runsOverPaint, 500);
    EXPECT_EQ(wetBare, 0);
    EXPECT_EQ(thicker, 0);
}

TEST_F(MakeUpTest, PaintAndLashesComeBackFromASaveEvenInMidStroke) {
    driver.Run("station Eyelashes; wait 1; tool EyelashMascaraGrow; stroke 1 rightEye 0.74,0.37; tool EyelashMascara");
    // The last command leaves the finger down on the lips, so the face paint is still an open
    // stroke and the layer is empty until the save merges it.
    driver.Run("stroke 1 rightEye 0.74,0.37; station FacePaint; wait 1; down 0 lips; wait 0.5");
    EXPECT_EQ(CoverageOf().outside, 0);
    Salon().SaveCurrentCharacterToTemp();
    EXPECT_GT(CoverageOf().outside, 400);

    // Looks up the customer at each call, so the second call reads the character of the newly
    // loaded salon.
    const auto look = [] {
        const Eyelash& lash = Customer().characterEyes->upperLeftEyelash;
        return std::tuple(Layer().pixels, Layer(PaintTarget::Stubble).pixels, lash.meshColors,
                          lash.eyelashLengthJoints.front().lengthTarget);
    };
    const auto saved = look();
    CharacterManager::SetCharacterToLoad(CharacterTemplate(Customer().charachterId), Salon().LoadCurrentCharacterData(),
                                         nullptr);
    driver.Up(0);
    // The reference turns empty once the old game is destroyed. Waiting for that first keeps the
    // test from reading the old salon, and Instance is checked before Salon() dereferences it.
    const Ref<Game> salonBefore = &Salon();
    Scenes::Load(int(SceneType::Salon));
    driver.WaitUntil("the next salon", [&] { return !salonBefore && Game::Instance() && Salon().isAsyncSetupDone(); });
    EXPECT_TRUE(look() == saved);
}

// The brush's loop starts at the tool's pitch of 1 and steps towards its aim, 1.2 for a fast stroke, by at most 10 a
// second; held still, it keeps its pitch.
TEST_F(MakeUpTest, TheBrushsLoopPitchStepsTowardsItsAimByTenASecond) {
    driver.Run("station MakeUp; wait 1; tool Makeup 0");
    const auto loops = [] {
        std::set<const SASource*> playing;
        for (const SASource* source : Node::AllInScene<SASource>()) {
            if (source->PlayingLoop && source->CurrentLoop && source->Source) playing.insert(source);
        }
        return playing;
    };
    // Loops that already play before the press, such as a background sound, are set aside, so only
    // the brush's own loop is heard.
    const std::set<const SASource*> before = loops();
    std::vector<float> heard;
    const auto listen = [&] {
        for (const SASource* source : loops()) {
            if (before.contains(source)) continue;
            // Notes a pitch only when it differs from the last one, so frames at a steady pitch
            // add nothing and the list shows the steps alone.
            if (heard.empty() || heard.back() != source->Source->pitch) heard.push_back(source->Source->pitch);
        }
    };
    const Vec2 a = driver.Place("leftEye"), b = driver.Place("rightEye");
    driver.Down(0, a);
    for (int frame = 0; frame < 8; ++frame) {
        driver.Move(0, frame % 2 ? a : b);
        listen();
    }
    driver.Step(4);
    listen();
    driver.Up(0);
    // The pitch goes from 1 to 1.167 in one frame of 1/60 s, and the next step would reach 1.333
    // but stops at 1.2. A third entry would mean that it moved while the finger was held still.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], 1.0f + 10.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(heard[1], 1.2f, 1e-5f);
}

}  // namespace
