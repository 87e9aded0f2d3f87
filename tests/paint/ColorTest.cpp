/*
 * Follows a colour from the finger to what it dyes. A picker turns a touch into a gradient and
 * writes it to a slot of the colour manager; the spray, the cans and the recoloured material take
 * it from there. The fixture opens stations and turns world points into finger places, and the
 * tests then step the game and read vertex colours, material properties, sounds or layer pixels.
 * Hair is also worked on by an update thread, which has to be waited for. Expected shades are
 * worked out again here, so a changed formula must change in both places.
 */
#include <numeric>

#include "core/game/AnimationCurveManager.h"
#include "core/sound/AudioManager.h"
#include "core/sound/SoundDefinitions.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/sound/SoundSource.h"
#include "hair/CharacterHairs.h"
#include "hair/ribbon/CustomLineRenderer.h"
#include "hair/strand/Hair.h"
#include "hair/worker/MultithreadedUpdateManager.h"
#include "paint/PaintTest.h"
#include "paint/color/ColorDisplays.h"
#include "paint/color/ColorPickerIndicator.h"
#include "paint/color/ColorPickerUniversal.h"
#include "paint/color/MakeUpColorPicker.h"
#include "paint/color/ToolGUITextureColorPicker.h"
#include "paint/spray/ToolGUIColouring.h"
#include "paint/spray/ToolPaint.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/scene/CameraManager.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/tools/ToolManager.h"

namespace {

using Space = MakeUpColorPicker::ColorSpace;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

struct ColorTest : PaintTest {
    // Opens the station and hands back the first picker of that type below it. The second of
    // waiting lets the picker take its size and opening colour, and the station must hold such a
    // picker because the result is dereferenced at once.
    template <class Picker>
    Picker& PickerAt(std::string_view station) {
        driver.Run(fmt::format("station {}; wait 1", station));
        return *Salon().stationManager->station()->GetNode().GetInChildren<Picker>();
    }
    // Viewport height grows upwards while the driver's places grow downwards, so y is flipped: a
    // point seen at (0.5, 0.8) is touched at (0.5, 0.2).
    static Vec2 PlaceOf(const Vec3& point) {
        const Vec3 seen = Salon().cameraManager->mainCamera->WorldToViewport(point);
        return {seen.x, 1.0f - seen.y};
    }
};

// The bus keeps a copy of each gradient it is given, in a new object for every write, and takes none before Setup.
TEST(ColorBus, EachWriteStoresANewCopyAndNoneIsTakenBeforeSetup) {
    ColorManager bus;
    const Gradient red(kRed, kRed);
    // This write comes before Setup and must be dropped, so the slots read below, None included,
    // give black and the full flag stays off.
    bus.SetActiveGradient(ColorPicker::Hair, red, true);
    for (const ColorPicker slot : {ColorPicker::None, ColorPicker::Hair, ColorPicker::FacePaint}) {
        EXPECT_EQ(bus.GetActiveColor(slot), kBlack) << int(slot);
    }
    EXPECT_FALSE(bus.IsFullGradient(ColorPicker::Hair));

    bus.Setup();
    // Shared pointers compare by address, so this asks for one and the same default object in both
    // slots, not merely for equal gradients.
    EXPECT_EQ(bus.GetActiveGradient(ColorPicker::Hair), bus.GetActiveGradient(ColorPicker::Makeup)) << "one default";
    Gradient source(kRed, kBlue);
    bus.SetActiveGradient(ColorPicker::Hair, source, true);
    const std::shared_ptr<const Gradient> first = bus.GetActiveGradient(ColorPicker::Hair);
    bus.SetActiveGradient(ColorPicker::Hair, source, true);
    const std::shared_ptr<const Gradient> second = bus.GetActiveGradient(ColorPicker::Hair);
    // Different addresses but equal contents: a reader that kept the first pointer can tell that a
    // write has happened, even when the same colours come again.
    EXPECT_NE(first, second);
    EXPECT_EQ(*first, *second);

    // The active colour is the gradient's first key, so changing that key in the caller's object
    // would show up here if the bus had kept a reference.
    source.colorKeys.front().color = kBlue;
    EXPECT_EQ(bus.GetActiveColor(ColorPicker::Hair), kRed) << "the caller's gradient stays the caller's";
    bus.SetActiveGradient(ColorPicker::Makeup, red, false);
    EXPECT_EQ(bus.GetActiveGradient(ColorPicker::Hair), second);
    EXPECT_EQ(bus.GetActiveColor(ColorPicker::Makeup), kRed);
    EXPECT_EQ(bus.GetActiveColor(ColorPicker::EyeLashes), kBlack);
}

// Taps shades on the palette, lets the wheel come to rest, and compares the colour at the wheel's
// first vertex with the one that a tap on Pallete1 then chooses. This ties what the wheel shows to
// what it gives.
TEST_F(ColorTest, TheWheelComesToRestUprightWithTheChosenShades) {
    auto& palette = PickerAt<MakeUpColorPicker>("MakeUp");
    const MeshRenderer& wheel = *palette.colorMeshFilters[1];
    EXPECT_GT(Chosen(ColorPicker::Makeup).r, 0.7f) << "it opens on red";

    // Far apart, in mid-spin, and last two neighbours that earn no turn.
    for (const std::vector<Space>& picks : std::vector<std::vector<Space>>{
             {Space::Space9}, {Space::Space2, Space::Space12, Space::Space6}, {Space::Space7}}) {
        const Color32 before = wheel.mesh->Colors().front();
        for (const Space space : picks) {
            driver.Tap(PlaceOf(palette.GetPosOfColorSpace(space)));
            // Three frames are less than a turn takes, so the next tap of the list lands while the
            // wheel still spins.
            driver.Step(3);
        }
        driver.Wait(2.0f);
        EXPECT_LT(Angle(wheel.GetNode().LocalRotation(), Quat()), 0.5f);

        const Color32 shown = wheel.mesh->Colors().front();
        EXPECT_NE(shown, before);
        driver.Tap(PlaceOf(palette.GetPosOfColorSpace(Space::Pallete1)));
        ExpectColor(Chosen(ColorPicker::Makeup), shown);
    }
}

// No wait follows the station start, unlike in PickerAt, so the opening colour must already be in
// the slot by then. An unwritten slot would give black, which has no red.
TEST_F(ColorTest, AStrokeBeforeThePaletteHasOpenedAlreadyPaintsItsOpeningColour) {
    driver.Run("station MakeUp");
    EXPECT_GT(Chosen(ColorPicker::Makeup).r, 0.7f) << "not the slot's black";
}

// A tapped cell must put its own gradient in the Hair slot as a flat colour, while the gradient
// section sets the full flag. The bus stores copies, so the comparisons look at contents, not
// addresses.
TEST_F(ColorTest, TheGridGivesCellsAndGradientsAndHoldsOnToTheFinger) {
    auto& grid = PickerAt<ColorPickerUniversal>("Colour");
    const ColorManager& bus = *Salon().colorManager;
    const ColorPickerPaletteSettings& palette = *grid.paletteSettings;
    for (const int cell : {0, 7, 34, 70, 77}) {
        driver.Tap(PlaceOf(grid.GetWorldPositionFromCompartment(cell)));
        EXPECT_EQ(*bus.GetActiveGradient(ColorPicker::Hair), palette.paletteColorsAsGradients[size_t(cell)]) << cell;
        EXPECT_FALSE(bus.IsFullGradient(ColorPicker::Hair));
    }

    // Far past the top right corner, which is a swipe of the strip for any other icon.
    driver.Run("stroke 0.3 picker 0.99,0.3; wait 1");
    EXPECT_EQ(driver.State()["station"].String(), "Colour");
    // The finger ends outside the grid, so the choice is held at the last gradient and the knob
    // stays within the collider.
    EXPECT_EQ(*bus.GetActiveGradient(ColorPicker::Hair), palette.gradientSection.back());
    EXPECT_TRUE(grid.collider->WorldBounds().Contains(grid.colorPickerIndicator->GetNode().Position()));

    PickerAt<MakeUpColorPicker>("MakeUp");
    EXPECT_TRUE(bus.IsFullGradient(ColorPicker::Hair)) << "another picker's write leaves it alone";
}

// The hair grid draws no cells in the band's two columns. Those cells have no place on the palette, and a point at the
// mesh's origin, where their places would add up to, takes the drawn cell nearest to it.
TEST_F(ColorTest, ACellThatTheGridDoesNotDrawIsNeverChosen) {
    auto& grid = PickerAt<ColorPickerUniversal>("Colour");
    const std::vector<Gradient>& cells = grid.paletteSettings->paletteColorsAsGradients;
    const Vec3 origin = grid.colorMeshFilter->GetNode().Position();
    int nearest = -1;
    // Finds the expected cell by trying them all. Undrawn cells, which have no colour keys, are
    // skipped, and on a tie the lower index stays because only a smaller distance replaces it.
    // Depth is dropped, so distances are measured in x and y.
    for (int cell = 0; cell < int(cells.size()); ++cell) {
        if (cells[size_t(cell)].colorKeys.empty()) continue;
        const auto distance = [&](int i) {
            return Distance(Vec2(grid.GetWorldPositionFromCompartment(i)), Vec2(origin));
        };
        if (nearest < 0 || distance(cell) < distance(nearest)) nearest = cell;
    }
    // Guards the premise of the test: if the palette filled these columns, there would be no
    // undrawn cell to avoid.
    ASSERT_TRUE(cells[8].colorKeys.empty()) << "the band's columns have no cells";
    grid.UpdateSelectedColor(origin);
    EXPECT_EQ(*Salon().colorManager->GetActiveGradient(ColorPicker::Hair), cells[size_t(nearest)]);
}

// At its first station start the grid opens on the cell its knob stands on, and moves on to one of its start cells
// once it has its size.
TEST_F(ColorTest, TheGridOpensOnItsKnobsCellAndThenTakesOneOfItsStartCells) {
    const Station& colour = *Salon().stationManager->StationTypeToStation(StationType::Colour);
    // The wait in PickerAt would run past the first colour, so the grid is fetched before its
    // station starts.
    auto& grid = *colour.GetNode().GetInChildren<ColorPickerUniversal>();
    const ColorPickerPaletteSettings& palette = *grid.paletteSettings;
    // Both cells are read before the list is replaced. With a single entry left, the choice among
    // the start cells can only fall on that one.
    const int knob = grid.randomStartingColors.at(0);
    const int start = grid.randomStartingColors.at(1);
    grid.randomStartingColors = {start};
    driver.Run("station Colour");
    // Read straight after the start, this is still the cell under the knob. The second check needs
    // the wait, by the end of which the grid has its size.
    EXPECT_EQ(*Salon().colorManager->GetActiveGradient(ColorPicker::Hair),
              palette.paletteColorsAsGradients[size_t(knob)]);
    driver.Wait(1.0f);
    EXPECT_EQ(*Salon().colorManager->GetActiveGradient(ColorPicker::Hair),
              palette.paletteColorsAsGradients[size_t(start)]);
}

// Of the two cans only the one of the spray's size shows as picked, and only while the spray is the tool.
TEST_F(ColorTest, OnlyTheCanOfTheSpraysSizeShowsAsPicked) {
    driver.Run("station Colour; wait 1");
    const std::vector<ToolGUIColouring*> cans =
        Salon().stationManager->station()->GetNode().AllInChildren<ToolGUIColouring>();
    ASSERT_EQ(cans.size(), 2u);
    const auto& spray = dynamic_cast<const ToolPaint&>(*Salon().toolManager->ToolTypeToTool(ToolType::Paint));
    for (const ToolGUIColouring* can : cans) {
        // Comparing the two answers covers both sides at once: a can of the spray's size must say
        // yes and another no, whichever size the spray begins with.
        EXPECT_EQ(can->IsSelectedTool(ToolType::Paint), can->paintSize == spray.paintSize()) << int(can->paintSize);
        EXPECT_FALSE(can->IsSelectedTool(ToolType::Comb)) << int(can->paintSize);
    }
}

// A newly chosen hair colour comes over the cans in a sixth of a second, evenly.
TEST_F(ColorTest, TheCansTakeANewColourInASixthOfASecond) {
    driver.Run("station Colour; wait 1");
    const auto& can = *Salon().stationManager->station()->GetNode().GetInChildren<ToolGUIColouring>();
    // Copies the stripes out of the material, as they go on changing there, and gives an empty
    // list while the property is not set.
    const auto stripes = [&] {
        const auto* colors = std::get_if<std::vector<Vec4>>(can.canRenderers.at(0)->material->Find("_Colors"));
        return colors ? *colors : std::vector<Vec4>();
    };
    const std::vector<Vec4> before = stripes();
    ASSERT_FALSE(before.empty());
    Choose(ColorPicker::Hair, kBlue);
    // A sixth of a second is ten frames, so five bring the stripes halfway and the next five to
    // the end. The 30 after that must change nothing.
    driver.Step(5);
    const std::vector<Vec4> half = stripes();
    driver.Step(5);
    const std::vector<Vec4> after = stripes();
    driver.Step(30);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(stripes(), after) << "settled";
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(Distance(half[i], (before[i] + after[i]) / 2.0f), 0.02f) << i;
    }
    // Without a clear change of colour, the halfway check above would also pass for cans that
    // never change.
    EXPECT_GT(Distance(before.front(), after.front()), 0.3f);
}

// A cell sounds the note of its row and column when the finger comes onto it, and again at the lift, an octave lower
// and softer; the lower half of the cells has one sound, the upper half the other.
TEST_F(ColorTest, AGridCellSoundsItsNoteOnPressOnceWhileHeldAndLowerAtTheLift) {
    auto& grid = PickerAt<ColorPickerUniversal>("Colour");
    for (const auto& [cell, note, low] : {std::tuple(34, 7, true), std::tuple(41, 5, false)}) {
        SCOPED_TRACE(cell);
        const SAEffect& sound = *(low ? grid.indicatorMoveSoundC1 : grid.indicatorMoveSoundC2);
        // Lists only sources that are playing one of this effect's clips, so other sounds in the
        // scene don't disturb the counts.
        const auto playing = [&] {
            std::vector<const SoundSource*> all;
            for (const SoundSource* source : Node::AllInScene<SoundSource>()) {
                if (source->IsPlaying() && std::ranges::count(sound.Clips, source->clip)) all.push_back(source);
            }
            return all;
        };
        // Gives earlier sounds time to end, since the counts below start from silence in this
        // effect's clips.
        driver.Wait(1.0f);
        ASSERT_TRUE(playing().empty());
        driver.Down(0, PlaceOf(grid.GetWorldPositionFromCompartment(cell)));
        ASSERT_EQ(playing().size(), 1u);
        const SoundSource& pressed = *playing().front();
        EXPECT_FLOAT_EQ(pressed.pitch, AudioManager::GetMusicalPitch(float(note)));
        EXPECT_FLOAT_EQ(pressed.volume, 1.0f);
        // Starting below zero lets a sound whose position is still 0 pass the first comparison.
        // After that the position must grow on each frame, which a restart of the same source
        // would break.
        float before = -1.0f;
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_EQ(playing(), std::vector{&pressed}) << "a held finger plays it once";
            EXPECT_GT(pressed.Position(), before);
            before = pressed.Position();
            driver.Step();
        }
        driver.Up(0);
        const std::vector<const SoundSource*> both = playing();
        ASSERT_EQ(both.size(), 2u);
        // The press is still sounding at the lift, and the list may hold the two in either order,
        // so the lift is whichever source isn't the pressed one. Its note lies twelve semitones
        // lower: 7 becomes -5, and 5 becomes -7.
        const SoundSource& lifted = *(both.back() == &pressed ? both.front() : both.back());
        EXPECT_FLOAT_EQ(lifted.pitch, AudioManager::GetMusicalPitch(float(note - 12)));
        EXPECT_FLOAT_EQ(lifted.volume, 0.2f);
    }
}

// Holds the finger at one end of a row, moves it to the other end, then back with very long
// frames. The first leg checks the knob's path, the second where it lands.
TEST_F(ColorTest, TheKnobSwingsToTheFingerAboutTheWorldsOriginAndNoFurther) {
    auto& grid = PickerAt<ColorPickerUniversal>("Colour");
    const Node& knob = grid.colorPickerIndicator->GetNode();
    const Bounds area = grid.collider->WorldBounds();
    // The factor 0.9 keeps both ends inside the collider, and both lie on one row at the height of
    // its centre.
    const Vec3 nearEnd = area.center + Vec3(area.extents.x * 0.9f, 0.0f, 0.0f);
    const Vec3 farEnd = area.center - Vec3(area.extents.x * 0.9f, 0.0f, 0.0f);
    driver.Down(0, PlaceOf(nearEnd));
    driver.Wait(1.0f);
    // Kept as a copy, because the knob moves on and the second leg must bring it back to this
    // place.
    const Vec3 resting = knob.Position();
    const float row = resting.y;

    // The origin lies below the palette, so the way along a row bows upwards.
    driver.Move(0, PlaceOf(farEnd));
    float highest = row;
    for (int frame = 0; frame < 40; ++frame) {
        driver.Step();
        highest = std::max(highest, knob.Position().y);
    }
    EXPECT_GT(highest, row + 0.02f);
    EXPECT_NEAR(knob.Position().y, row, 0.005f) << "and settles back on the row";

    // Frames of a third of a second: it lands on the finger rather than overshooting it.
    Time::SetScale(20.0f);
    driver.Move(0, PlaceOf(nearEnd));
    driver.Step(2);
    // The scale applies to everything that runs on this clock, so it goes back to 1 right after
    // the two long frames.
    Time::SetScale(1.0f);
    EXPECT_LT(Distance(knob.Position(), resting), 0.005f);
    driver.Up(0);
}

// The gradient runs from blue at the root to red at the tip. A flat dye uses its first colour
// alone, so no vertex may turn red; with the full flag both ends must appear.
TEST_F(ColorTest, TheSprayDyesNearbyHairFlatOrFromRootToTip) {
    driver.Run("station Colour; wait 1");
    const std::vector<Hair*>& hairs = Customer().characterHairs->hairs;
    const Vec2 place = driver.Place("crown") + Vec2(-0.25f, 0.12f);
    // Sprays for two seconds with the given flag, then counts the vertices that came out strongly
    // red and strongly blue. The wait for the update thread must come before the colours are read.
    // Each comparison adds 0 or 1 to its count.
    const auto reddestAndBluest = [&](bool fullGradient) {
        Salon().colorManager->SetActiveGradient(ColorPicker::Hair, Gradient(kBlue, kRed), fullGradient);
        driver.Stroke(2.0f, {place});
        Salon().updateManager->WaitForThread();
        std::pair counts(0, 0);
        for (const Hair* hair : hairs) {
            for (const Color32 color : hair->customLineRenderer->Colors()) {
                counts.first += color.r > 180 && color.g < 10;
                counts.second += color.b > 180 && color.g < 10;
            }
        }
        return counts;
    };
    const auto [flatRed, flatBlue] = reddestAndBluest(false);
    EXPECT_EQ(flatRed, 0);
    EXPECT_GT(flatBlue, 100);
    // Counted after the flat stroke alone: more than five hairs are dyed but fewer than three
    // quarters of them, so the spray reaches only part of the hair.
    const auto painted = std::ranges::count_if(hairs, &Hair::isPainted);
    EXPECT_TRUE(painted > 5 && painted < std::ssize(hairs) * 3 / 4) << painted;

    const auto [red, blue] = reddestAndBluest(true);
    EXPECT_GT(red, 10);
    EXPECT_GT(blue, 10);
}

// Rebuilds by hand what a single TryPaint does to the first vertex of a hair and compares the
// result. One hair is taken for each remainder of the id by 4, as the remainder sets the strand's
// shade. They are different hairs, so each begins with nothing built up.
TEST_F(ColorTest, ASprayPassBlendsTheVertexUnderTheFingerByTheCurvesShareOfHalfTheFrameTime) {
    auto& spray = dynamic_cast<ToolPaint&>(*Salon().toolManager->ToolTypeToTool(ToolType::Paint));
    const Color dye(0.4f, 0.2f, 0.7f);
    Salon().colorManager->SetActiveGradient(ColorPicker::Hair, Gradient(dye, dye), false);
    Salon().updateManager->WaitForThread();
    for (const int id : {0, 1, 2, 3}) {
        Hair& hair = **std::ranges::find_if(Customer().characterHairs->hairs, [id](const Hair* each) {
            return !each->isBackHair && !each->isShavedWithRazor && each->hairId % 4 == id;
        });
        SCOPED_TRACE(hair.hairId);
        const CustomLineRenderer& ribbon = *hair.customLineRenderer;
        // The place and both colours are copied before the spray changes the ribbon. Two vertices
        // share one point of the strand, so index 4 belongs to the third point.
        const Vec2 root(ribbon.Vertices()[0]);
        const Color32 before = ribbon.Colors()[0], further = ribbon.Colors()[4];

        // One pass for each control point that comes nearer than all before it.
        int passes = 0;
        // Only points closer than 0.4 count, and each must beat the nearest so far: distances of
        // 0.3, 0.35 and 0.1 give two passes.
        float nearest = 0.4f;
        for (const HairPoint& point : hair.hairpoints) {
            if (Distance(point.p, root) < nearest) nearest = Distance(point.p, root), ++passes;
        }
        const float dt = 0.05f, spraySize = 0.32f;
        const float share = Salon().curveManager->sprayColorAffectanceCurve.Evaluate(0.0f);
        // At id 0 the dye's red of 0.4 becomes 0.44. At id 3 the factor is 1.1 / 1.12, about 0.98,
        // which gives 0.39.
        const Color target = dye * (1.1f / (1.0f + 0.04f * float(id)));
        Color expected(before);
        float builtUp = 0.0f;
        // The build-up carries over from pass to pass and is divided by the spray size only for
        // the blend. With a share of 1, for example, the first pass gives 0.025 and blends by
        // 0.078, the second gives 0.05 and blends by 0.156.
        for (int pass = 0; pass < passes; ++pass) {
            builtUp = std::min(share * (builtUp + dt * 0.5f), 1.0f);
            expected = Lerp(expected, target, builtUp / spraySize);
        }

        ASSERT_EQ(spray.paintSize(), PaintSizeType::Big);
        // Called directly with its own frame time, so the sum above doesn't depend on the
        // driver's. The spray is put exactly on the vertex, which is why the curve was evaluated
        // at 0.
        EXPECT_TRUE(spray.TryPaint(hair.trans.TransformPoint(Vec3(root, 0.0f)), hair, dt));
        for (const Color32 shown : {ribbon.Colors()[0], ribbon.Colors()[1]}) {
            EXPECT_NEAR(shown.r, expected.r * 255.0f, 2.0f);
            EXPECT_NEAR(shown.g, expected.g * 255.0f, 2.0f);
            EXPECT_NEAR(shown.b, expected.b * 255.0f, 2.0f);
        }
        EXPECT_EQ(ribbon.Colors()[4], further) << "beyond the narrow start";
    }
}

// Dyes all hair at once and checks three points of each strand: the root, one near the middle and
// the tip. Unlike in a spray pass, the old colour has no share in the result.
TEST_F(ColorTest, TheSprayShadesEachStrandByItsIdAndBrightensAFlatDyeTowardsTheTip) {
    auto& spray = dynamic_cast<ToolPaint&>(*Salon().toolManager->ToolTypeToTool(ToolType::Paint));
    const Color root(0.5f, 0.3f, 0.1f), tip(0.1f, 0.3f, 0.6f);
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full);
        Salon().colorManager->SetActiveGradient(ColorPicker::Hair, Gradient(root, tip), full);
        Salon().updateManager->WaitForThread();
        spray.DebugColorAllHair();
        for (const Hair* hair : Customer().characterHairs->hairs) {
            const auto colors = hair->customLineRenderer->Colors();
            // The shade runs from 1 to 1.12 with the id's remainder by 4. The colour is divided by
            // it, so a higher remainder gives a darker strand.
            const float shade = 1.0f + 0.04f * float(hair->hairId % 4);
            for (const int point : {0, 9, 17}) {
                // Point 17 is the tip, with vertices 34 and 35, and point 9 lies at about 0.53 of
                // the way.
                const float along = float(point) / 17.0f;
                // A flat dye still brightens along the strand: with a shade of 1, the red of 0.5
                // becomes 0.55 at the root and 0.6 at the tip. The full gradient gets no
                // brightening, only the division by the shade.
                const Color expected =
                    (full ? Lerp(root, tip, along) : root * (1.1f + 0.1f * along)).WithAlpha(shade) * (1.0f / shade);
                for (const Color32 shown : {colors[2 * point], colors[2 * point + 1]}) {
                    ASSERT_NEAR(shown.r, expected.r * 255.0f, 1.5f) << hair->hairId << " " << point;
                    ASSERT_NEAR(shown.g, expected.g * 255.0f, 1.5f) << hair->hairId << " " << point;
                    ASSERT_NEAR(shown.b, expected.b * 255.0f, 1.5f) << hair->hairId << " " << point;
                }
            }
        }
    }
}

// Counts how many vertices a short spray changes, once on hair not yet sprayed and again after a
// long stroke. Width and build-up must both begin anew with each stroke, or the second count would
// be too high and the last stroke could leave blue behind.
TEST_F(ColorTest, EachSprayStrokeStartsNarrowAndCanRecolourWhatTheLastOneFilled) {
    driver.Run("station Colour; wait 1");
    const Vec2 place = driver.Place("crown") + Vec2(-0.25f, 0.12f);
    // Waits for the update thread, then gathers the colours of all hairs in one list. The order
    // stays the same from call to call, so two lists can be compared vertex by vertex.
    const auto colours = [] {
        Salon().updateManager->WaitForThread();
        std::vector<Color32> all;
        for (const Hair* hair : Customer().characterHairs->hairs) {
            std::ranges::copy(hair->customLineRenderer->Colors(), std::back_inserter(all));
        }
        return all;
    };
    // Despite its name, this holds the finger down for four frames. The dye is chosen after the
    // first list is taken and before the press.
    const auto changedByAFrameOf = [&](const Color& color) {
        const std::vector<Color32> before = colours();
        Choose(ColorPicker::Hair, color);
        driver.Down(0, place);
        driver.Step(4);
        driver.Up(0);
        const std::vector<Color32> after = colours();
        // Adds 1 for each pair of colours that differ. It reads as many items of the second list
        // as the first one has, so the ribbons must not lose vertices during the stroke.
        return std::inner_product(before.begin(), before.end(), after.begin(), 0, std::plus<>(), std::not_equal_to<>());
    };
    const int fresh = changedByAFrameOf(kRed);
    EXPECT_GT(fresh, 20);

    Choose(ColorPicker::Hair, kBlue);
    driver.Stroke(2.0f, {place});
    const auto blue = [](Color32 color) { return color.b > 200 && color.r < 30; };
    const auto blues = std::ranges::count_if(colours(), blue);
    EXPECT_GT(blues, 400) << "the spray widens while it is held";
    // The margin is a quarter of the first count plus 2, in whole numbers: 12 for a count of 41.
    EXPECT_NEAR(changedByAFrameOf(Color(0, 1, 0)), fresh, fresh / 4 + 2) << "the next stroke starts narrow";

    Choose(ColorPicker::Hair, kRed);
    driver.Stroke(2.0f, {place});
    // Red must have replaced nearly all of the blue: if 440 vertices were blue, fewer than 22 may
    // remain.
    EXPECT_LT(std::ranges::count_if(colours(), blue), blues / 20) << "the next stroke builds up anew";
}

// Works out the ten stripes from the gradient and the brightness curve, then checks the first can
// after one frame and all of them once the blend has ended.
TEST_F(ColorTest, TheCansShowTheGradientInTenBrightenedStripesTipAtTheBottomWithinASixthOfASecond) {
    driver.Run("station Colour; wait 1");
    const auto stripesOf = [](const Renderer& can) {
        return std::get<std::vector<Vec4>>(*can.material->Find("_Colors"));
    };
    const std::vector<Renderer*> cans = [] {
        std::vector<Renderer*> all;
        for (const ToolGUIColouring* icon : Node::AllInScene<ToolGUIColouring>()) {
            std::ranges::copy(icon->canRenderers, std::back_inserter(all));
        }
        return all;
    }();
    ASSERT_GE(cans.size(), 2u);
    const std::vector<Vec4> before = stripesOf(*cans.front());

    const Color root(0.6f, 0.1f, 0.2f), tip(0.1f, 0.3f, 0.5f);
    Salon().colorManager->SetActiveGradient(ColorPicker::Hair, Gradient(root, tip), true);
    const Curve brighten = Curve::Load("curves/paint#canBrightness");
    // Stripe 0 is the tip and stripe 9 the root. For stripe 3 the gradient is read at 1 - 3/9,
    // about 0.67, which gives a red of 0.27 before brightening, while the curve is read at 0.3.
    // The divisors differ, so the curve is read no further than 0.9.
    const auto target = [&](int stripe) {
        return (Lerp(root, tip, 1.0f - float(stripe) / 9.0f) * (1.0f + brighten.Evaluate(float(stripe) / 10.0f)))
            .ToVec4();
    };
    // One frame is a tenth of the blend's time, so the stripes have come a tenth of the way from
    // their old colours.
    driver.Step();
    for (int stripe = 0; stripe < 10; ++stripe) {
        ExpectNear(Vec3(stripesOf(*cans.front())[size_t(stripe)]),
                   Vec3(glm::mix(before[size_t(stripe)], target(stripe), 0.1f)), 0.002f);
    }
    driver.Wait(1.0f / 6.0f);
    for (const Renderer* can : cans) {
        for (int stripe = 0; stripe < 10; ++stripe) {
            ExpectNear(Vec3(stripesOf(*can)[size_t(stripe)]), Vec3(target(stripe)), 0.002f);
        }
    }
}

// The can pressed sets the spray's size; the can let go says so from its own side, and a can already in use is silent.
TEST_F(ColorTest, ChangingCansSwitchesTheSizeWithTheCansOwnSoundsAndPressingTheSameOneIsSilent) {
    driver.Run("station Colour; wait 1");
    auto& spray = dynamic_cast<ToolPaint&>(*Salon().toolManager->ToolTypeToTool(ToolType::Paint));
    const auto can = [](PaintSizeType size) {
        const std::vector<ToolGUIColouring*> cans = Node::AllInScene<ToolGUIColouring>();
        return *std::ranges::find(cans, size, &ToolGUIColouring::paintSize);
    };
    const auto playing = [](const SAEffect& sound) {
        std::vector<const SoundSource*> all;
        for (const SoundSource* source : Node::AllInScene<SoundSource>()) {
            if (source->IsPlaying() && std::ranges::count(sound.Clips, source->clip)) all.push_back(source);
        }
        return all;
    };
    const ToolGUIColouring& big = *can(PaintSizeType::Big);
    const ToolGUIColouring& small = *can(PaintSizeType::Small);
    // The steps below rely on the big can being in use at the start, as the first command changes
    // to the small one.
    EXPECT_EQ(spray.paintSize(), PaintSizeType::Big);

    driver.Run("tool Paint 1");
    EXPECT_EQ(spray.paintSize(), PaintSizeType::Small);
    EXPECT_EQ(playing(*small.canSelectSound).size(), 1u);
    ASSERT_EQ(playing(*big.canUnselectSound).size(), 1u);
    EXPECT_FLOAT_EQ(playing(*big.canUnselectSound).front()->pan, -0.4f);
    EXPECT_TRUE(small.IsSelectedTool(ToolType::Paint) && !big.IsSelectedTool(ToolType::Paint));

    // Lets the sounds of the first change end, since pressing the same can again must leave
    // silence.
    driver.Wait(1.0f);
    driver.Run("tool Paint 1");
    EXPECT_TRUE(playing(*small.canSelectSound).empty()) << "the can in use";
    driver.Run("tool Paint 0");
    ASSERT_EQ(playing(*small.canUnselectSound).size(), 1u);
    EXPECT_FLOAT_EQ(playing(*small.canUnselectSound).front()->pan, 0.4f);
    EXPECT_EQ(spray.paintSize(), PaintSizeType::Big);
}

// Sprays just above the eye, as y grows downwards, and compares the stubble layer before and
// after. Alpha must stay the same within 1, so the dye changes the colour of hair that is there
// but adds none to bare skin.
TEST_F(ColorTest, TheSprayRecoloursBrowsAndLeavesBareSkinBare) {
    driver.Run("station Colour; wait 1");
    const Image before = Layer(PaintTarget::Stubble);
    Choose(ColorPicker::Hair, kBlue);
    driver.Stroke(1.0f, {driver.Place("leftEye") - Vec2(0.0f, 0.05f)});
    const Image after = Layer(PaintTarget::Stubble);

    int dyed = 0;
    for (size_t i = 0; i < before.pixels.size(); ++i) {
        // An assertion ends the test at the first wrong pixel instead of reporting each one.
        ASSERT_NEAR(after.pixels[i].a, before.pixels[i].a, 1);
        // Only pixels more than half opaque count, since blue in a nearly clear pixel would hardly
        // be seen.
        dyed += after.pixels[i].a > 128 && after.pixels[i].b > 200;
    }
    EXPECT_GT(dyed, 100);
}

// The salon lets its tools go before its effects drop the particles that the tools share: a can changed after that
// has no mist left to stop.
TEST_F(ColorTest, TheSprayLetsGoOfItsMistBeforeTheEffectsDropIt) {
    auto& spray = dynamic_cast<ToolPaint&>(*Salon().toolManager->ToolTypeToTool(ToolType::Paint));
    // Makes sure there is a mist to let go of; otherwise the loop below would prove nothing.
    ASSERT_TRUE(spray.paintSizes.front().particleSystem);
    spray.Unsetup();
    Salon().particleEffectsManager->Unsetup();
    for (const PaintSizeConfig& size : spray.paintSizes) {
        EXPECT_FALSE(size.particleSystem);
    }
    // No check follows this call: the test passes if changing the size gets by without the
    // released particles.
    spray.SetPaintSize(PaintSizeType::Small);
}

// Builds the picker and the recolouring by hand, without a station. The picture is red except for
// its last pixel, so the material's colour tells which end the picker reached.
TEST_F(ColorTest, TheTexturePickerStopsAtItsLastPixelAndAMaterialFollowsIt) {
    Node& node = Node::Create("Picker");
    auto& picker = node.Add<ToolGUITextureColorPicker>();
    picker.collider = &node.Add<BoxCollider>();
    picker.colorPalette = &node.Add<SpriteRenderer>();
    const auto material = std::make_shared<Material>();
    material->SetColor("_RecolorColor", kWhite);
    auto& recoloring = node.Add<ToolRecoloring>();
    recoloring.colorPicker = ColorPicker::Hair;
    recoloring.recoloringMaterial = material;
    driver.Step();

    Image picture(2, 2, kRed);
    picture.At(1, 1) = kBlue;
    picker.colorPalettes = {{"two", std::make_shared<Sprite>(std::make_shared<Texture>(picture), Vec2(1.0f))}};
    picker.SwapColorPickerDebug(0);
    // Both positions lie far outside the picture: -9 is held at the red end and 9 at the last
    // pixel, (1, 1), which is blue.
    for (const auto& [corner, color] : {std::pair(-9.0f, kRed), std::pair(9.0f, kBlue)}) {
        picker.UpdatePalettePixelPosition(Vec3(corner), false);
        picker.UpdateActiveGradient();
        // Gives the material time to reach the new colour before it is read.
        driver.Wait(0.2f);
        ExpectColor(material->GetColor("_RecolorColor"), color);
    }
    // The material is shared and outlives the node, so it must be white again once the recolouring
    // is gone. The step lets the destruction take effect first.
    node.Destroy();
    driver.Step();
    EXPECT_EQ(material->GetColor("_RecolorColor"), kWhite);
}

}  // namespace
