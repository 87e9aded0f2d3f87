#include "character/Character.h"
#include "character/CharacterManager.h"
#include "core/game/AnimationCurveManager.h"
#include "core/game/Game.h"
#include "drive/driver/Driver.h"
#include "engine/gfx/Properties.h"
#include "engine/math/Curve.h"
#include "render/scene/LightManager.h"
#include "support/EngineTest.h"

namespace {

struct SalonLightTest : testing::Test {
    SalonLightTest() { driver.Run("seat 1; wait 3"); }

    static Vec4 Published(const char* name) { return Properties::Globals().GetVector(Name(name)); }

    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
};

// The strip's place, through the two curves, swings the shadow 0.06 to either side and lifts it from 0.09 below, and
// moves the light up to 5 to either side.
TEST_F(SalonLightTest, TheCurvesSwingTheShadowAndTheLight) {
    Game& game = *Game::Instance();
    const Vec3 light = game.lightManager->lightTrans->Position();
    const struct {
        float curve;
        Vec2 shadow;
        float lightX;
    } cases[] = {{1.0f, {-0.06f, 0.0f}, 5.0f},
                 {-1.0f, {0.06f, 0.0f}, -5.0f},
                 {0.0f, {0.0f, -0.09f}, 0.0f},
                 {0.5f, {-0.03f, -0.045f}, 2.5f}};
    for (const auto& at : cases) {
        game.curveManager->lightOffset = game.curveManager->hairHighlightOffset = Curve::Constant(at.curve);
        driver.Step();
        const Vec4 shadow = Published("kw2_shadowOffset");
        EXPECT_NEAR(shadow.x, at.shadow.x, 1e-6f) << at.curve;
        EXPECT_NEAR(shadow.y, at.shadow.y, 1e-6f) << at.curve;
        EXPECT_NEAR(shadow.z, 1.0f, 1e-6f) << "the character has long sat down";
        EXPECT_EQ(shadow.w, 0.0f);
        EXPECT_NEAR(Distance(Vec3(Published("kw2_lightPosition")), light + Vec3(at.lightX, 0, 0)), 0.0f, 1e-5f);
        EXPECT_EQ(Published("kw2_lightPosition").w, 0.0f);
    }
}

// The hair comes a frame behind the body, so its shadow fades with the distance still to go, until the character
// first stands still after the first two seconds.
TEST_F(SalonLightTest, TheShadowFadesWhileTheCharacterComesInAndNeverAgain) {
    Character& character = *Game::Instance()->characterManager->characterInstance;
    const Vec3 seat = character.characterRootPos;
    LightManager light;
    light.lightTrans = Game::Instance()->lightManager->lightTrans;
    for (const auto& [step, strength] : std::vector<std::pair<float, float>>{
             {0.05f, 0.5f}, {0.02f, 0.8f}, {0.2f, 0.0f}, {-0.05f, 1.0f}, {0.0f, 1.0f}, {0.05f, 1.0f}}) {
        character.GetNode().SetPosition(seat + Vec3(step, 0, 0));
        light.Tick();
        EXPECT_NEAR(light.shadowOffset.z, strength, 1e-5f) << step;
        EXPECT_NEAR(Published("kw2_shadowOffset").z, strength, 1e-5f) << step;
    }
    character.GetNode().SetPosition(seat);
}

}  // namespace
