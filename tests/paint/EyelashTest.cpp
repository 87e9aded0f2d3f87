/*
 * Drives the lash tools the way a player would and checks what they do to lash lengths, vertex
 * colours, sounds and the sets dragged onto the eyes. Scripted strokes go through the driver to
 * the selected tool, which moves the lengths or blends the colours of the lash under the finger;
 * other tests call the lash, the tool or a saved record directly and compare with a formula worked
 * out beside the call. A joint holds a target length that its shown length follows over time, so a
 * test that reads the shown length must wait first. Expected values come from the same curves that
 * the salon uses, read before the step that changes their input.
 */
#include "accessories/Accessory.h"
#include "accessories/AccessoryManager.h"
#include "character/CharacterReferences.h"
#include "character/parts/CharacterEyes.h"
#include "character/record/SerializedCharacterEyeLashes.h"
#include "core/game/AnimationCurveManager.h"
#include "core/sound/SoundDefinitions.h"
#include "core/touch/STTouch.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundSource.h"
#include "paint/PaintTest.h"
#include "paint/lashes/MascaraColorRendering.h"
#include "paint/lashes/ToolMascara.h"
#include "render/magnifier/ZoomManager.h"
#include "salon/tools/ToolManager.h"

namespace {

// Shared ground for the tests below: the customer's eyes, her upper left lash, and ways to find,
// brush and measure a lash.
struct EyelashTest : PaintTest {
    // Gives a joint's base as a fraction of the screen, through the zoom glass, so a stroke lands
    // where the lash is seen and not where it would be unzoomed. The y is turned over because the
    // driver's places count it from the other edge than the screen points do.
    static Vec2 PlaceOf(const EyelashJoint& joint) {
        const Vec2 seen = Salon().zoomManager->WorldToSeenScreenPoint(joint.baseJoint->Position()) / Screen::Size();
        return {seen.x, 1.0f - seen.y};
    }
    // Strokes through the bases of the lash's joints in their order, then waits a second so that
    // the shown lengths catch up with their targets before a test reads them.
    void BrushAlong(const Eyelash& eyelash) {
        std::vector<Vec2> path;
        for (const EyelashJoint& joint : eyelash.eyelashLengthJoints) {
            path.push_back(PlaceOf(joint));
        }
        driver.Stroke(2.0f, path);
        driver.Wait(1.0f);
    }
    // Averages the shown lengths, not the targets, so a call made straight after a stroke sees a
    // lash still on its way. The lash must have joints: with none this is 0/0, which is not a
    // number and fails the comparisons made with it.
    static float MeanLength(const Eyelash& eyelash) {
        float sum = 0.0f;
        for (const EyelashJoint& joint : eyelash.eyelashLengthJoints) {
            sum += joint.currentLength;
        }
        return sum / float(eyelash.eyelashLengthJoints.size());
    }

    // Must stay declared above the lash, since members are set up in this order and the lash is
    // taken from these eyes.
    CharacterEyes& eyes = *Customer().characterEyes;
    Eyelash& lash = eyes.upperLeftEyelash;
};

TEST_F(EyelashTest, OneLashGrowsTakesColourAndWipesOff) {
    driver.Run("station Eyelashes; wait 1; tool EyelashMascaraGrow");
    const float before = MeanLength(lash);
    // Kept to show at the end that the other eye's lash was left alone; as nothing should touch
    // it, the last check asks for exact equality.
    const float otherEye = MeanLength(eyes.upperRightEyelash);
    BrushAlong(lash);
    const float grown = MeanLength(lash);
    EXPECT_GT(grown, before + 0.3f);

    driver.Run("tool EyelashMascara");
    Choose(ColorPicker::EyeLashes, Color(0, 1, 0));
    BrushAlong(lash);
    const auto green = [](Color32 color) { return color.g > 200; };
    EXPECT_GT(std::ranges::count_if(lash.eyelashMeshRenderer->mesh->Colors(), green), 20);
    EXPECT_EQ(std::ranges::count_if(eyes.upperRightEyelash.meshColors, green), 0);
    // Colouring must leave a grown lash at its length, although the same brush lengthens short
    // ones.
    EXPECT_NEAR(MeanLength(lash), grown, 0.01f);

    driver.Run("tool EyelashMascaraWipe");
    BrushAlong(lash);
    BrushAlong(lash);
    EXPECT_FALSE(lash.HasVisibleLength());
    EXPECT_EQ(MeanLength(eyes.upperRightEyelash), otherEye);
}

// Steps on short lashes go by a floor of 0.2. Growing 0.1 by 0.05 starts from the floor and gives
// 0.25; shrinking 0.15 by 0.01 starts below it and drops to 0. From 0.5 a step of -0.1 simply
// gives 0.4, a step of zero leaves 0.1 as it is, and 0.9 plus 0.3 stops at 1.
TEST_F(EyelashTest, ShortLashesJumpToAndFromTheFloor) {
    EyelashJoint& joint = lash.eyelashLengthJoints.back();
    const struct {
        float from, step, to;
    } cases[] = {
        {0.1f, 0.05f, 0.25f}, {0.15f, -0.01f, 0.0f}, {0.5f, -0.1f, 0.4f}, {0.1f, 0.0f, 0.1f}, {0.9f, 0.3f, 1.0f}};
    for (const auto& [from, step, to] : cases) {
        joint.SetBaseScale(from);
        joint.AddBaseScaleDelta(step);
        // The step sets a target; the shown length needs this time to arrive.
        driver.Wait(0.6f);
        EXPECT_FLOAT_EQ(joint.currentLength, to);
        // A length of zero must also collapse the base bone's scale to zero, and no other length
        // may.
        EXPECT_EQ(joint.baseJoint->LocalScale() == Vec3(), to == 0.0f);
    }
}

// A step is scaled by the lash's length curve and by how near the finger is, after the floors of a short lash.
TEST_F(EyelashTest, AStepGrowsOrWipesAJointByItsNearnessAboveTheFloors) {
    using Kind = MascaraToolType;
    driver.Run("station Eyelashes; wait 1");
    const Curve& byLength = Salon().curveManager->eyelashGrowEffectByLengthCurve;
    const float range = 0.1f;
    EyelashJoint& joint = lash.eyelashLengthJoints[2];
    const Vec3 base = joint.baseJoint->Position();
    // Points from the tip back through the base and beyond it. A finger moved this way has the
    // base as its closest point on the joint, so its distance to the joint is just how far it was
    // moved.
    const Vec3 away = Normalized(base - joint.lengthJoint->Position());
    // A negative "to" asks for the value to be worked out from the curve below; zero or more is
    // the exact target expected. A nearness of 0.75 puts the finger 0.025 from the base at a range
    // of 0.1, and -0.25 puts it 0.125 away, out of reach, where the length must stay.
    const struct {
        Kind kind;
        float from, delta, nearness, multiplier, to;
        bool shows;
    } cases[] = {
        {Kind::Grow, 0.5f, 0.04f, 1.0f, 1.0f, -1.0f, true},   {Kind::Grow, 0.5f, 0.04f, 0.5f, 2.0f, -1.0f, true},
        {Kind::Grow, 0.1f, 0.04f, 1.0f, 1.0f, -1.0f, true},   {Kind::Wipe, 0.6f, -0.1f, 0.75f, 1.0f, -1.0f, true},
        {Kind::Wipe, 0.15f, -0.01f, 1.0f, 1.0f, 0.0f, true},  {Kind::Grow, 0.5f, 0.04f, -0.25f, 1.0f, 0.5f, false},
        {Kind::Paint, 0.0f, 0.1f, 1.0f, 1.0f, 0.025f, false}, {Kind::Paint, 0.02f, 0.0f, 0.5f, 1.0f, 0.025f, true},
        {Kind::Paint, 0.05f, 0.1f, 1.0f, 1.0f, -1.0f, true},  {Kind::Grow, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, true},
    };
    for (const auto& [kind, from, delta, nearness, multiplier, to, shows] : cases) {
        SCOPED_TRACE(testing::Message() << "from " << from << " by " << delta << " at " << nearness);
        // Bares the whole lash first, so that the answer about showing can come from the one joint
        // under test and not from a neighbour within range.
        lash.SetBaseScaleForAll(0.0f);
        joint.SetBaseScale(from);
        lash.growWipeMultiplier = multiplier;
        STTouch touch;
        // With both positions equal the finger has not travelled, so the step rests on the given
        // delta alone.
        touch.Position = touch.PrevPosition =
            Salon().zoomManager->WorldToSeenScreenPoint(base + away * range * (1.0f - nearness));
        // The point goes to the screen and back through the glass, so it may come back slightly
        // off. The nearness is measured again from where it landed, and the table's value just
        // guards that it is close.
        const Vec2 under = Salon().zoomManager->GetZoomAreaWorldPosition(touch);
        const float near = 1.0f - Distance(Eyelash::GetClosestJointPositionInEyelashJoint(joint, under), under) / range;
        ASSERT_NEAR(near, nearness, 0.05f);

        // Where the step starts from. Growing lifts anything shorter to 0.2, and wiping drops
        // anything below 0.2 to 0: 0.1 grown by 0.04 at full nearness ends at 0.2 plus 0.04 times
        // the curve.
        const float floor = delta > 0.0f ? std::max(from, 0.2f) : (from < 0.2f ? 0.0f : from);
        // Has to be worked out before the call below, which may change the joint's offset that the
        // curve is read at.
        const float step = byLength.Evaluate(joint.CurrentLengthRepositionAmount()) * near * delta * multiplier;
        const float expected = to >= 0.0f ? to : Clamp01(floor + step);
        // The answer tells whether a joint in reach had length to begin with, not whether it
        // changed: the wipe from 0.15 to 0 gives true, while paint on a bare joint gives false
        // even though its target becomes 0.025.
        EXPECT_EQ(lash.GrowEyelashJointsWithinRange(touch, range, delta, kind), shows);
        EXPECT_NEAR(joint.lengthTarget, expected, 1e-5f);
    }
}

// Of the two base bones at the ends of the lid, the line between them parts the upper side from the lower, and a
// point on it counts as the upper.
TEST_F(EyelashTest, TheLineAlongTheLidPartsItsSides) {
    const Vec2 first = lash.eyelashLengthJoints.front().baseJoint->Position();
    const Vec2 last = lash.eyelashLengthJoints.back().baseJoint->Position();
    // The direction from the first base to the last, turned a quarter, which makes a positive
    // offset the upper side.
    const Vec2 normal = Normalized(Vec2(first.y - last.y, last.x - first.x));
    for (const auto& [offset, side] : {std::pair{0.05f, 1.0f}, {-0.05f, -1.0f}, {0.0f, 1.0f}}) {
        EXPECT_EQ(lash.GetSide((first + last) / 2.0f + normal * offset), side) << offset;
    }
    // The end bone lies on the line itself, so it too counts as upper.
    EXPECT_EQ(lash.GetSide(last), 1.0f);
}

// The brush works wherever it reaches, even on vertices that already have its colour: it brings a bare lash out as
// stubs, and lifts a short one to the grow floor once, however long it stays.
TEST_F(EyelashTest, TheMascaraSproutsStubsEvenInItsOwnColourAndLiftsAShortLashOnce) {
    driver.Run("station Eyelashes; wait 1; tool EyelashMascara");
    // The assertion below makes sure that the whole lash has this one colour. Choosing it for the
    // brush then means that no vertex can change, and any new length must come from the brush's
    // reach alone.
    const Color32 own = lash.meshColors.front();
    ASSERT_TRUE(std::ranges::all_of(lash.meshColors, [&](Color32 color) { return color == own; }));
    Choose(ColorPicker::EyeLashes, own);
    lash.SetBaseScaleForAll(0.0f);
    BrushAlong(lash);
    const auto stubs = std::ranges::count(lash.eyelashLengthJoints, 0.025f, &EyelashJoint::lengthTarget);
    const auto bare = std::ranges::count(lash.eyelashLengthJoints, 0.0f, &EyelashJoint::lengthTarget);
    // The stroke need not reach every joint, so half is enough; the next check then allows no
    // length besides a stub's 0.025 and bare 0, however many frames the brush spent on a joint.
    EXPECT_GE(stubs, std::ssize(lash.eyelashLengthJoints) / 2);
    EXPECT_EQ(stubs + bare, std::ssize(lash.eyelashLengthJoints));
    EXPECT_TRUE(lash.HasVisibleLength());

    lash.SetBaseScaleForAll(0.05f);
    EyelashJoint& joint = lash.eyelashLengthJoints[2];
    // Rests on one joint for many frames. If each of them added a step, the length would climb
    // past the upper bound below, which leaves room for one step of 0.1 above the 0.2 floor.
    driver.Stroke(1.0f, {PlaceOf(joint)});
    EXPECT_GT(joint.lengthTarget, 0.2f);
    EXPECT_LE(joint.lengthTarget, 0.2f + 0.1f * Salon().curveManager->eyelashGrowEffectByLengthCurve.Evaluate(0.025f));
}

// The brush takes the tip end of the slot's gradient, and blends each vertex within its reach by how near it is.
TEST_F(EyelashTest, TheMascaraBlendsTheVerticesWithinItsReachTowardsTheGradientsTip) {
    driver.Run("station Eyelashes; wait 1; tool EyelashMascara");
    // The cast to a reference throws if another tool is selected, so a wrong tool fails here and
    // not in the checks further down.
    auto& brush = dynamic_cast<ToolMascara&>(*Salon().toolManager->selectedTool());
    // The two ends differ clearly, so a brush that took the root colour could not pass.
    const Color root(0.9f, 0.1f, 0.1f), tip(0.1f, 0.2f, 0.9f);
    Salon().colorManager->SetActiveGradient(ColorPicker::EyeLashes, Gradient(root, tip), false);
    const Node& frame = lash.eyelashMeshRenderer->GetNode();
    const Vec3 middle = frame.PointToWorld(lash.meshVertices[lash.meshVertices.size() / 2]);
    STTouch touch;
    touch.Position = touch.PrevPosition = Salon().zoomManager->WorldToSeenScreenPoint(middle);
    // Taken through the glass and into the mesh's own space, where the vertices are, so that the
    // distances below are measured as the expected blend needs them.
    const Vec2 local = frame.PointToLocal(Salon().zoomManager->GetZoomAreaWorldPosition(touch));

    const float reach = 0.08f;  // a finger at rest
    const std::vector<Color32> before = lash.meshColors;
    int within = 0;
    // One direct call without a frame of the driver, so the colours are blended exactly once and
    // can be compared with the copy taken before.
    ASSERT_TRUE(brush.Paint(lash, touch));
    for (size_t i = 0; i < before.size(); ++i) {
        const float distance = Distance(Vec2(lash.meshVertices[i]), local);
        // A vertex exactly at the reach counts as outside and must keep its colour to the bit.
        if (distance >= reach) {
            EXPECT_EQ(lash.meshColors[i], before[i]) << i;
            continue;
        }
        ++within;
        // The curve is read at the distance as a share of the reach, 0 under the finger and near 1
        // at the edge, and gives the share of the tip colour: a vertex 0.04 away reads it at 0.5.
        const Color32 expected = Lerp(before[i], Color32(tip), brush.colorRangeCurve.Evaluate(distance / reach));
        EXPECT_EQ(lash.meshColors[i], expected) << i;
    }
    // Together with the next check this makes sure that there were vertices on both sides of the
    // reach, so neither branch of the loop passed unused.
    EXPECT_GT(within, 0);
    EXPECT_LT(within, std::ssize(before));
    EXPECT_TRUE(lash.colorIsDirty);
}

// The shares add up over the calls: 0.25, then 0.5, then 0.5 plus 0.75, which is held at 1. Each
// result is a blend from the begin colours, not from the last result, so the size of the steps
// does not bend the fade.
TEST_F(EyelashTest, AColourRestoreBlendsFromWhereItBeganByTheTimeAddedUpToOne) {
    const Color32 green(0, 255, 0);
    std::ranges::fill(lash.meshColors, green);
    lash.BeginColorLerp();
    std::ranges::fill(lash.meshColors, Color32(255, 0, 0));  // its begin colours are kept
    for (const auto& [step, share] : {std::pair(0.25f, 0.25f), {0.25f, 0.5f}, {0.75f, 1.0f}}) {
        lash.LerpToOriginalColor(step);
        for (size_t i = 0; i < lash.meshColors.size(); ++i) {
            ASSERT_EQ(lash.meshColors[i], Lerp(green, lash.originalMeshColors[i], share)) << share << " " << i;
        }
        // The restore also hands its colours to the mesh, with no separate call to apply them.
        EXPECT_EQ(lash.eyelashMeshRenderer->mesh->Colors(), lash.meshColors);
    }
}

// While it is dragged, a false-lash set bounces in its scale each time it comes over an eye, and turns half round
// about the up axis while it is on the side of the eyes with the greater x (the screen's left).
TEST_F(EyelashTest, ADraggedSetBouncesEachTimeItComesOverAnEyeAndFacesTheOtherWayPastThem) {
    driver.Run("station Eyelashes; wait 1");
    const Vec2 overEye = driver.Place("rightEye") + Vec2(0.0f, 0.1f);
    const std::vector<Accessory*> items = Node::AllInScene<Accessory>();
    // Any set still in the box will do; the drag below must then pick up this very one, which is
    // asserted once it is held.
    const auto boxed = std::ranges::find_if(items, [](const Accessory* item) {
        return item->insideBox && item->accessoryType == AccessoryType::EyelashSet;
    });
    ASSERT_NE(boxed, items.end());
    const Quat asBoxed = (*boxed)->GetNode().Rotation();
    Vec2 finger = driver.Place("icon3");
    // Moves in ten small steps from where the finger last was, then holds still long enough for
    // the turn and the lean to settle before anything is measured.
    const auto moveTo = [&](Vec2 place) {
        for (int step = 1; step <= 10; ++step) {
            driver.Move(0, Lerp(finger, place, float(step) / 10.0f));
        }
        finger = place;
        driver.Wait(0.6f);
    };
    driver.Down(0, finger);
    moveTo({0.2f, 0.3f});
    const Accessory& set = *AccessoryManager::Instance()->GetDraggedAccessory();
    ASSERT_EQ(&set, *boxed);
    // The side is judged by world x against the eyes, so the assertions after each move first make
    // sure that the set really is on the side meant.
    const float eyes = Customer().characterReferences->colliders.eyesCollider->GetNode().Position().x;
    const Quat greater = set.GetNode().Rotation();
    ASSERT_GT(set.GetNode().Position().x, eyes);
    moveTo({0.8f, 0.3f});
    ASSERT_LT(set.GetNode().Position().x, eyes);
    EXPECT_NEAR(Angle(greater, asBoxed), 180.0f, 2.0f) << "it turns where its x is greater than the eyes'";
    // It leans as it is moved, and stands as it did once it is held still again.
    const Vec3 still = set.GetNode().Rotation() * kUp;
    // The angle in degrees between the set's up axis now and at rest. The half turn is about that
    // axis and so does not count as a lean. Rounding can carry the dot product just past 1, where
    // acos gives no number, hence the clamp.
    const auto lean = [&] {
        return glm::degrees(std::acos(Clamp(Dot(set.GetNode().Rotation() * kUp, still), -1.0f, 1.0f)));
    };
    driver.Move(0, {0.75f, 0.3f});
    driver.Step(2);
    EXPECT_GT(lean(), 2.0f);
    driver.Wait(0.6f);
    EXPECT_LT(lean(), 0.5f);
    // The lean is gone but the half turn has to remain.
    EXPECT_GT(Angle(greater, set.GetNode().Rotation()), 170.0f);

    const Vec3 base = set.startinScale * set.scaleMultiplierOutOfBox;
    const Vector2AnimationCurve& bounce = Salon().curveManager->eyelashBounceCurve;
    // The second pass shows that the bounce starts anew when the set comes back, not just the
    // first time.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        driver.Move(0, overEye);
        driver.Step(7);
        // The move is one frame and the steps are seven more: 8/60 of a second out of a bounce of
        // 0.45 seconds reads the curve at about 0.3. The assertion after it makes sure that the
        // scale there differs from the resting one, or a set that never bounced would pass.
        const Vec2 expected = bounce.Evaluate(8.0f / 60.0f / 0.45f);
        ASSERT_NE(expected, Vec2(1.0f));
        EXPECT_NEAR(set.GetNode().LocalScale().x, base.x * expected.x, 1e-4f);
        EXPECT_NEAR(set.GetNode().LocalScale().y, base.y * expected.y, 1e-4f);
        driver.Wait(0.5f);
        ExpectNear(set.GetNode().LocalScale(), base);
        // Takes the set off the eye, without which the next pass would not count as coming over
        // it.
        driver.Move(0, {0.8f, 0.1f});
        driver.Wait(0.3f);
    }
    driver.Up(0);
}

TEST_F(EyelashTest, ASetSwitchKeepsTheColoursUnlessItBringsItsOwn) {
    using Set = Eyelash::EyelashSetType;
    const Color32 red(255, 0, 0);
    eyes.SetEyelash(Set::Set2, lash.eyelashPositionType, red, 0.25f);
    // Binds to the renderer itself. The lash points to another one after the next switch, and this
    // reference still reaches the one that must have been switched off.
    const SkinnedMeshRenderer& second = *lash.eyelashMeshRenderer;
    // A clear colour means that the set brings none of its own, so the red from the set before
    // must carry over to the new mesh.
    eyes.SetEyelash(Set::Set3, lash.eyelashPositionType, kClear, 0.25f);
    driver.Wait(1.0f);

    EXPECT_FALSE(second.GetNode().ActiveSelf());
    EXPECT_EQ(lash.eyelashMeshRenderer->mesh->Colors(), std::vector(lash.meshVertices.size(), red));
    EXPECT_FLOAT_EQ(MeanLength(lash), 0.45f);
}

// Two records that cannot give colours end differently: one with no colours at all resets the lash
// to its original ones, while one whose count does not fit the mesh leaves the colours in place.
// Each starts from blue lashes, so what was reset and what was kept can be told apart.
TEST_F(EyelashTest, ARecordWithoutLashColoursShowsTheLashesOwnAndOneOfAnotherMeshKeepsThem) {
    const Color32 blue(0, 0, 255);
    const auto paint = [&] {
        for (Eyelash* each : eyes.Eyelashes()) {
            std::ranges::fill(each->meshColors, blue);
            each->ApplyMeshColors();
        }
    };
    SerializedCharacterEyeLashes record(eyes);
    for (SerializedEyelash* saved : {&record.serielizedUpperLeftEyelash, &record.serielizedUpperRightEyelash,
                                     &record.serielizedLowerLeftEyelash, &record.serielizedLowerRightEyelash}) {
        saved->meshColors.clear();
    }

    // A character that the book keeps for reuse shows a record with mascara, then one from before lashes had colour.
    paint();
    record.Load(eyes);
    for (const Eyelash* each : eyes.Eyelashes()) {
        EXPECT_EQ(each->eyelashMeshRenderer->mesh->Colors(), each->originalMeshColors);
        EXPECT_NE(each->originalMeshColors.front(), blue);
    }

    paint();
    // One colour too many, as from a mesh with another number of vertices. The joints are given in
    // the right number, since their lengths must load even though the colours are passed over.
    record.serielizedUpperLeftEyelash.meshColors.assign(lash.meshColors.size() + 1, Color32(255, 0, 0));
    record.serielizedUpperLeftEyelash.serielizedEyelashJoints.assign(lash.eyelashLengthJoints.size(), {});
    record.serielizedUpperLeftEyelash.serielizedEyelashJoints.back().scale = 0.7f;
    record.Load(eyes);
    EXPECT_EQ(lash.eyelashMeshRenderer->mesh->Colors(), std::vector(lash.meshColors.size(), blue));
    EXPECT_FLOAT_EQ(lash.eyelashLengthJoints.back().lengthTarget, 0.7f);
}

TEST_F(EyelashTest, TheMascaraTakesANewColourAtItsTipAndLetsItFlowDownForASecond) {
    driver.Run("station Eyelashes; wait 1");
    const Renderer& model = *Node::AllInScene<MascaraColorRendering>().front()->colorRenderers.front();
    // Returns a copy of the stripes, so lists taken earlier stay as they were while the material
    // goes on changing.
    const auto stripes = [&] { return std::get<std::vector<Vec4>>(*model.material->Find("_Colors")); };
    const std::vector<Vec4> before = stripes();
    const Color green(0.1f, 0.8f, 0.3f);
    Choose(ColorPicker::EyeLashes, green);

    const Curve& flow = Salon().curveManager->colorInCansTransferenceCurve;
    const float dt = 1.0f / 60.0f;
    driver.Step();
    const std::vector<Vec4> first = stripes();
    // The tip stripe takes the new colour whole in the first frame; the others are mixed towards
    // it by the frame's time multiplied by the flow curve at their place, from 1/9 for the second
    // stripe to 1 for the last.
    ExpectNear(Vec3(first[0]), Vec3(green.ToVec4()), 0.002f);
    for (size_t i = 1; i < 10; ++i) {
        ExpectNear(Vec3(first[i]), Vec3(glm::mix(before[i], green.ToVec4(), dt * flow.Evaluate(float(i) / 9.0f))),
                   0.002f);
    }
    // With the first frame this comes to about 0.92 seconds, when the colour still flows. The next
    // wait goes past one second, after which the stripes must not change in the least.
    driver.Wait(0.9f);
    const std::vector<Vec4> late = stripes();
    driver.Wait(0.15f);
    const std::vector<Vec4> settled = stripes();
    EXPECT_NE(settled, late) << "it flows for a second";
    driver.Wait(0.5f);
    EXPECT_EQ(stripes(), settled) << "and then no longer";
}

TEST_F(EyelashTest, PullingAwayLetsGoOfTheLashForTheRestOfTheStroke) {
    const auto pullAwayAndReturn = [&] {
        driver.Run("down 0 rightEye; wait 0.4; move 0 0.67,0.6; wait 0.8; move 0 rightEye; wait 0.3");
    };
    driver.Run("station Eyelashes; wait 1; tool EyelashMascaraGrow");
    const auto& tool = dynamic_cast<ToolMascara&>(*Salon().toolManager->selectedTool());
    // Tells whether some source in the scene is playing one of the tool's loop clips.
    const auto looping = [&] {
        return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && std::ranges::count(tool.toolActionLoopSound->Clips, source->clip) > 0;
        });
    };
    // First shows that the loop plays here and stops when the finger lifts, so that the silence
    // after pulling away means something.
    driver.Run("down 0 rightEye; wait 0.4");
    EXPECT_TRUE(looping());
    driver.Run("up 0; wait 0.5");
    ASSERT_FALSE(looping());

    // The brush falls silent with the lash it let go of, though the finger still moves on the eye.
    pullAwayAndReturn();
    // The finger is back on the eye by now, but the lash it let go of is not taken up again until
    // a new press.
    EXPECT_EQ(tool.GetCurrentEyeLashDir(), Eyelash::EyelashDir::None);
    EXPECT_FALSE(looping());
    driver.Run("up 0; down 0 rightEye; wait 0.3");
    // The lash taken at the place called rightEye is reported as Left.
    EXPECT_EQ(tool.GetCurrentEyeLashDir(), Eyelash::EyelashDir::Left);

    // The liner's area lets go too, and has no mascara to tell.
    driver.Run("up 0; station MakeUp; wait 1; tool Makeup 3");
    // Nothing is expected afterwards; the gesture just has to run through with a tool that is no
    // mascara.
    pullAwayAndReturn();
}

// The brush's loop pitch steps towards its aim by at most 10 a second: from the tool's 1 it is down at 0.9 within a
// frame, and a leap of the finger across the face lifts it by a sixth at most.
TEST_F(EyelashTest, TheBrushsLoopPitchStepsTowardsItsAimByTenASecond) {
    driver.Run("station Eyelashes; wait 1; tool EyelashMascaraGrow");
    const auto& tool = dynamic_cast<ToolMascara&>(*Salon().toolManager->selectedTool());
    const auto pitch = [&] {
        for (const SoundSource* source : Node::AllInScene<SoundSource>()) {
            if (source->IsPlaying() && std::ranges::count(tool.toolActionLoopSound->Clips, source->clip)) {
                return source->pitch;
            }
        }
        // No loop is playing. The value is far from any expected pitch, so silence fails the
        // checks instead of slipping past them.
        return -1.0f;
    };
    // The loop plays at the pitch of the frame before, from the stroke's second frame.
    driver.Down(0, driver.Place("rightEye"));
    driver.Step();
    for (int frame = 0; frame < 3; ++frame) {
        driver.Step();
        EXPECT_NEAR(pitch(), 0.9f, 1e-5f) << frame;
    }
    driver.Move(0, driver.Place("leftEye"));
    // The leap's own frame is heard one frame later: 10/60 above 0.9 is about 1.067. The step
    // after it may fall by as much again, which brings the pitch back to 0.9 at once.
    driver.Step();
    EXPECT_NEAR(pitch(), 0.9f + 10.0f / 60.0f, 1e-4f);
    driver.Step();
    EXPECT_NEAR(pitch(), 0.9f, 1e-5f);
    driver.Up(0);
}

// The colouring brush is heard while it moves on a lash; held still on it, it falls silent.
TEST_F(EyelashTest, TheColouringBrushIsHeardOnlyWhileItMovesOnALash) {
    driver.Run("station Eyelashes; wait 1; tool EyelashMascara");
    const auto& tool = dynamic_cast<ToolMascara&>(*Salon().toolManager->selectedTool());
    const auto looping = [&] {
        return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && std::ranges::count(tool.toolActionLoopSound->Clips, source->clip) > 0;
        });
    };
    const Vec2 eye = driver.Place("rightEye");
    driver.Down(0, eye);
    driver.Wait(0.5f);
    EXPECT_FALSE(looping()) << "held still";
    // Shifts the finger to and fro by a hundredth of the screen, so it moves in every frame yet
    // stays on the lash.
    for (int frame = 1; frame <= 10; ++frame) {
        driver.Move(0, eye + Vec2(frame % 2 == 0 ? 0.0f : 0.01f, 0.0f));
        driver.Step();
    }
    EXPECT_TRUE(looping()) << "moving";
    driver.Wait(0.5f);
    EXPECT_FALSE(looping()) << "held still again";
    driver.Up(0);
}

// A frame of the grow brush or of the wipe pad moves the joint under the finger by the length curve at its offset,
// times the nearness, times 0.04 of the time curve; the pad also takes off as much as the finger travelled.
TEST_F(EyelashTest, AFrameOfTheBrushOrThePadMovesTheJointByItsStep) {
    const ZoomManager& glass = *Salon().zoomManager;
    // Turns a driver's place back into the world point under the glass, with the y turned over
    // again as the screen needs it.
    const auto under = [&](Vec2 place) {
        return Vec2(glass.GetZoomAreaWorldPosition(Vec2(place.x, 1.0f - place.y) * Screen::Size()));
    };
    const Curve& byLength = Salon().curveManager->eyelashGrowEffectByLengthCurve;
    EyelashJoint& joint = lash.eyelashLengthJoints[2];
    driver.Run("station Eyelashes; wait 1");
    for (const bool wipe : {false, true}) {
        SCOPED_TRACE(wipe ? "wipe" : "grow");
        driver.Run(wipe ? "tool EyelashMascaraWipe" : "tool EyelashMascaraGrow");
        const auto& tool = dynamic_cast<ToolMascara&>(*Salon().toolManager->selectedTool());
        lash.SetBaseScaleForAll(0.5f);
        // A multiplier other than 1 makes its part in the step visible in the result.
        lash.growWipeMultiplier = 1.5f;
        driver.Wait(1.0f);
        const Vec2 from = PlaceOf(joint);
        const Vec2 to = from - Vec2(0.0f, 0.006f);
        driver.Down(0, from);
        // Target, offset and time are read after the press and before the move, so the difference
        // checked below is the work of the move's single frame.
        const float target = joint.lengthTarget;
        const float offset = joint.CurrentLengthRepositionAmount();
        const float spent = joint.jointGrowTime;
        const Vec2 point = under(to);
        const float travel = Distance(point, under(from));
        // The reach widens with the finger's travel: at rest it is 0.08, and a travel of 0.005
        // makes it 0.0802.
        const float range = Lerp(0.08f, 0.12f, travel);
        const float near = 1.0f - Distance(Eyelash::GetClosestJointPositionInEyelashJoint(joint, point), point) / range;
        driver.Move(0, to);
        ASSERT_GT(joint.jointGrowTime, spent);

        // Read after the move, because the frame adds its time to the joint before the curve gives
        // the step.
        const float grow = tool.eyelashGrowEffectByTimeCurve.Evaluate(joint.jointGrowTime) * 0.04f;
        const float delta = wipe ? -grow - travel : grow;
        // The travel has to be large against the tolerance below, or a pad that left it out could
        // pass.
        ASSERT_GT(travel, 0.003f);
        EXPECT_NEAR(joint.lengthTarget, target + byLength.Evaluate(offset) * near * delta * 1.5f, 2e-4f);
        driver.Up(0);
        lash.growWipeMultiplier = 1.0f;
    }
}

// The time a stroke spends on a joint speeds its growth up, and only within that stroke.
TEST_F(EyelashTest, AStrokeCountsItsTimeOnAJointAndLeavesNoneForTheNext) {
    // Adds up the time over the whole lash. That the sum matches the stroke's length shows that a
    // frame is counted once and not again for neighbouring joints.
    const auto counted = [](const Eyelash& eyelash) {
        float sum = 0.0f;
        for (const EyelashJoint& joint : eyelash.eyelashLengthJoints) {
            sum += joint.jointGrowTime;
        }
        return sum;
    };
    driver.Run("station Eyelashes; wait 1; tool EyelashMascaraGrow");
    driver.Down(0, PlaceOf(lash.eyelashLengthJoints[2]));
    driver.Wait(0.5f);
    EXPECT_NEAR(counted(lash), 0.5f, 0.02f);
    driver.Up(0);
    EXPECT_EQ(counted(lash), 0.0f);

    driver.Down(0, PlaceOf(lash.eyelashLengthJoints[2]));
    driver.Step();
    // About 0.017 after one frame; with the first stroke's half second left over it would be above
    // 0.5.
    EXPECT_NEAR(counted(lash), 1.0f / 60.0f, 0.002f);
    driver.Up(0);
}

// The towel fades the lashes back from the colours it finds on them. Beginning the fade with the shower alone would
// let the towel bring back the colour that they had when the shower last started.
TEST_F(EyelashTest, TheTowelFadesTheMascaraThatItFindsAndBringsBackNoOlderColour) {
    const auto paint = [&](const Color& color) {
        driver.Run("station Eyelashes; wait 1; tool EyelashMascara");
        Choose(ColorPicker::EyeLashes, color);
        BrushAlong(lash);
    };
    const auto count = [&](auto test) { return std::ranges::count_if(lash.meshColors, test); };
    const auto red = [](Color32 color) { return color.r > 100; };
    const auto green = [](Color32 color) { return color.g > 100; };

    driver.Run("station Eyelashes; wait 1; tool EyelashMascaraGrow");
    BrushAlong(lash);
    paint(Color(1, 0, 0));
    // Starts the shower while the lash is red, so that red is the older colour which must not
    // return once green is painted over it.
    driver.Run("station Shower; stroke 1 0.73,0.1 0.9,0.3; wait 1");
    paint(Color(0, 1, 0));
    // Some red may survive under the green stroke, so what is left now is the most that may be
    // seen later.
    const auto redLeft = count(red);
    const auto painted = count(green);
    ASSERT_GT(painted, 20);

    driver.Run("station Shower; tool Towel");
    const Vec2 eye = driver.Place("leftEye");
    const Vec2 other = driver.Place("rightEye");
    driver.Down(0, eye);
    for (int frame = 1; frame <= 30; ++frame) {
        // Rubs from one eye nearly to the other and jumps back, three times over. The red is
        // counted in every frame, because a wrong colour could flash up and fade again before the
        // end.
        driver.Move(0, Lerp(eye, other, float(frame % 10) / 10.0f));
        ASSERT_LE(count(red), redLeft) << frame;
    }
    // Half a second of rubbing must leave most of the green, which shows that the fade began from
    // it and runs gradually.
    EXPECT_GT(count(green), painted / 2);
    driver.Up(0);
}

// Out of the box a set grows to its size by the pick-up's own curve, for only its bounce over an eye sets its scale.
TEST_F(EyelashTest, ASetTakenFromTheBoxGrowsOutOfItWithoutASnap) {
    driver.Run("station Eyelashes; wait 1");
    const Vec2 box = driver.Place("icon3");
    driver.Down(0, box);
    std::vector<float> sizes;
    for (int frame = 1; frame <= 30; ++frame) {
        driver.Move(0, Lerp(box, Vec2(0.2f, 0.3f), float(frame) / 30.0f));
        // There is no dragged set until the pick-up begins, so the list starts with the first
        // frame that has one. A ratio of 1 is the full size out of the box.
        if (const Accessory* set = AccessoryManager::Instance()->GetDraggedAccessory()) {
            sizes.push_back(set->GetNode().LocalScale().x / (set->startinScale.x * set->scaleMultiplierOutOfBox));
        }
    }
    driver.Up(0);
    // Makes sure that the drag began early enough for the growth to be seen; an almost empty list
    // would pass the loop below without testing anything.
    ASSERT_GT(sizes.size(), 20u);
    EXPECT_LT(sizes.front(), 0.8f) << "it leaves the box smaller";
    for (size_t frame = 1; frame < sizes.size(); ++frame) {
        EXPECT_LT(std::abs(sizes[frame] - sizes[frame - 1]), 0.1f) << frame;
    }
}

}  // namespace
