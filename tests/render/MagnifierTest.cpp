/*
 * Drives the salon's magnifying glass through station changes and finger touches, and watches
 * where it stands, how bright its lights are and what sounds. The tests choose a station, by the
 * station manager or by a driver command, and then step frames until the glass has answered. The
 * expected light timing is worked out from the glass's own curves and times, so tuning those in
 * the salon does not break the test.
 */
#include "character/CharacterReferences.h"
#include "character/colliders/CharacterReferenceColliders.h"
#include "core/sound/SoundDefinitions.h"
#include "core/touch/STTouch.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/sound/SoundSource.h"
#include "paint/PaintTest.h"
#include "render/magnifier/ZoomManager.h"
#include "render/scene/CameraManager.h"
#include "salon/stations/Station.h"
#include "salon/stations/StationManager.h"
#include "salon/stations/StationType.h"

namespace {

struct MagnifierTest : PaintTest {
    static ZoomManager& Glass() { return *Salon().zoomManager; }
    static float Lights() { return Glass().lightsRenderer->material->GetFloat("_Range"); }
    // True when a playing source anywhere in the scene holds one of the effect's clips. An effect
    // may have several clips, so which of them was picked does not matter.
    static bool Sounding(const std::shared_ptr<SAEffect>& effect) {
        return std::ranges::any_of(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->IsPlaying() && std::ranges::count(effect->Clips, source->clip) > 0;
        });
    }
};

// The glass drops with its two sounds and rises in silence; its lights come on and go out over their times (the
// salon's are 0.8 s and 0.4 s), along their curves. Frames are 1/60 s.
TEST_F(MagnifierTest, TheGlassDropsWithTwoSoundsAndItsLightsTakeTheirTime) {
    ZoomManager& glass = Glass();
    // Replays the fade on paper: time moves by one frame's share until the curve gives its end
    // value. For 0.8 s a frame is 1/48 of the fade, so about 48 frames, but float rounding and a
    // curve that is flat near its end can shift the count, which is why it is not a fixed number.
    // The clamp brings time to exactly 0 or 1, so the loop ends.
    const auto framesToLight = [&](const Curve& fade, float seconds, bool on) {
        const float end = fade.Evaluate(on ? 1.0f : 0.0f);
        int frames = 1;
        for (float time = on ? 0.0f : 1.0f;
             fade.Evaluate(time = Clamp01(time + (on ? 1 : -1) / 60.0f / seconds)) != end; ++frames) {
        }
        return frames;
    };
    const auto select = [&](StationType station, bool zooming) {
        Salon().stationManager->SelectStation(station, true, false, true);
        // Waits at most 600 frames, ten seconds, for the glass to change its state.
        for (int frame = 0; frame < 600 && glass.IsZooming() != zooming; ++frame) {
            driver.Step();
        }
        // A failure here leaves only this lambda; the test itself runs on.
        ASSERT_EQ(glass.IsZooming(), zooming);
    };
    const auto lit = [&](const Curve& fade, bool on) {
        // The frame in which the zooming state changed is already the first of the fade, so
        // counting starts at 1, as in framesToLight. The cap of 100 ends the wait if the lights
        // never reach their end value.
        int frames = 1;
        for (; frames < 100 && Lights() != fade.Evaluate(on ? 1.0f : 0.0f); ++frames) {
            driver.Step();
        }
        return frames;
    };
    ASSERT_FALSE(glass.IsZooming());

    // Lowered, the glass stands on its base; raised, one unit above the top, its drop height above the base.
    const auto dropped = [&] { return Dot(glass.magnifierBase->Position() - glass.magnifierRoot->Position(), kUp); };
    const float height = glass.magnifierOffsetTransform->LocalPosition().y;
    ASSERT_GT(height, 0.0f);
    EXPECT_NEAR(dropped(), -height - 1.0f, 1e-3f);

    select(StationType::MakeUp, true);
    // Asked right after the change, before the fade is stepped through, while the clips are still
    // playing.
    EXPECT_TRUE(Sounding(glass.activateSound) && Sounding(glass.lightOnSound));
    EXPECT_EQ(lit(glass.lightsAppearCurve, true), framesToLight(glass.lightsAppearCurve, glass.lightsAppearTime, true));
    driver.Wait(2.0f);
    EXPECT_NEAR(dropped(), 0.0f, 1e-3f);

    select(StationType::Cutting, false);
    EXPECT_EQ(lit(glass.lightDisapearCurve, false),
              framesToLight(glass.lightDisapearCurve, glass.lightsDisappearTime, false));
    EXPECT_FALSE(Sounding(glass.activateSound) || Sounding(glass.lightOnSound));
    driver.Wait(2.0f);
    EXPECT_NEAR(dropped(), -height - 1.0f, 1e-3f);
}

// At the stations that use it, the glass follows the station along the strip.
TEST_F(MagnifierTest, TheGlassFollowsTheStationsThatUseIt) {
    for (const char* station : {"MakeUp", "FacePaint", "Eyelashes"}) {
        driver.Run(fmt::format("station {}; wait 2", station));
        const float x = Salon().stationManager->station()->GetNode().Position().x;
        EXPECT_NEAR(Glass().GetNode().Position().x, x, 1e-3f) << station;
    }
}

// Closer than 0.46 to the face collider, on the character's plane, counts as touching the face.
TEST_F(MagnifierTest, AFingerTouchesTheFaceWithinNearlyHalfAUnit) {
    const Vec3 face = Customer().characterReferences->colliders.faceCollider->GetNode().Position();
    const Camera& camera = *Salon().cameraManager->mainCamera;
    const float planeZ = Glass().GetZoomAreaWorldPosition(camera.WorldToScreen(face)).z;
    for (const auto& [distance, touching] : {std::pair{0.449f, true}, {0.461f, false}, {0.2f, true}, {0.7f, false}}) {
        // The touch plane need not pass through the face's centre, so the sideways shift is the
        // other leg of a right triangle. With a depth of 0.1, a distance of 0.449 needs a shift of
        // about 0.438. The depth must not exceed 0.2, the smallest distance tried, or the root has
        // no value.
        const float depth = planeZ - face.z;
        const Vec3 spot(face.x + std::sqrt(distance * distance - depth * depth), face.y, planeZ);
        STTouch touch;
        touch.Position = camera.WorldToScreen(spot);
        // Takes the touch to the screen and back first, so that a wrong spot is not mistaken for a
        // wrong limit.
        ASSERT_NEAR(Distance(Glass().GetZoomAreaWorldPosition(touch), face), distance, 1e-3f);
        EXPECT_EQ(Glass().IsApproximatelyTouchingFace(touch), touching) << distance;
    }
}

}  // namespace
