/*
 * Narrows the window in mid-game and checks that what is placed on screen stays usable: icons and
 * boxes keep their share of the width, a picker's knob still lands under the finger, and a
 * positioned node moves with the aspect. Each resize is followed by a step before positions are
 * read.
 */
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "paint/color/ColorPickerIcon.h"
#include "paint/color/ColorPickerIndicator.h"
#include "render/layout/AspectRatioPositioner.h"
#include "salon/SalonTest.h"

namespace {

using WindowShapeTest = SalonTest;

constexpr Int2 kNarrow{360, 960};

TEST_F(WindowShapeTest, IconsAndBoxesKeepTheirShareOfANarrowedWindow) {
    const auto across = [&](const char* place) { return driver.Place(place).x; };
    const float icon = across("icon0");
    driver.Run("shelf open");
    const float box = across("box0");

    Screen::SetResolution(kNarrow);
    driver.Step();
    EXPECT_NEAR(across("box0"), box, 0.01f);
    EXPECT_EQ(StationAfter("tap box4"), "Shower");
    EXPECT_EQ(StationAfter("station Cutting"), "Cutting");
    EXPECT_NEAR(across("icon0"), icon, 0.01f);
    EXPECT_GT(across("back"), 0.0f);
    EXPECT_LT(across("back"), 0.25f);
}

TEST_F(WindowShapeTest, APickersKnobStillComesToTheFinger) {
    driver.Run("station Colour");
    Screen::SetResolution(kNarrow);
    driver.Step();
    const auto& picker = *Stations().station()->GetNode().GetInChildren<ColorPickerIcon>();
    // The finger lands a tenth of the window left of the picker's place, so a knob resting there
    // would miss by ten times the tolerance.
    const Vec2 finger = driver.Place("picker") - Vec2(0.1f, 0.0f);
    driver.Stroke(1.0f, {finger});
    const Vec3 knob = picker.colorPickerIndicator->GetNode().Position();
    EXPECT_NEAR(Camera::Main()->WorldToViewport(knob).x, finger.x, 0.01f);
}

TEST_F(WindowShapeTest, APositionerBlendsFromTabletToLongPhone) {
    Node &node = Node::Create("placed"), &marker = Node::Create("marker");
    marker.SetPosition(kUp);
    node.Add<AspectRatioPositioner>().aspectTransform.maxTransform = &marker;
    // Width 540 lies midway between 360 and 720 yet expects 0.685, not 0.5: the blend is not
    // linear in width.
    for (const auto& [size, height] : {std::pair(kNarrow, 1.0f), {{720, 960}, 0.0f}, {{540, 960}, 0.685f}}) {
        Screen::SetResolution(size);
        driver.Step();
        EXPECT_NEAR(node.Position().y, height, 0.005f);
    }
}

}  // namespace
