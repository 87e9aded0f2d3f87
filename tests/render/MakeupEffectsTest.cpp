/*
 * Plays the particle effects of the makeup tools by hand, calling their start, update and end as a
 * stroke would, and inspects the particle systems behind them. The driver's steps move time on
 * between the calls, which is what lets an interval pass and particles fly. The effects belong to
 * the running salon, and their particles and colours are read straight from their systems.
 */
#include "core/touch/STTouch.h"
#include "engine/app/Screen.h"
#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "paint/PaintTest.h"
#include "paint/effects/MakeupEffectManager.h"
#include "paint/effects/MakeupParticleFX.h"
#include "paint/tools/ToolMakeUp.h"
#include "render/particles/ParticleEffectsManager.h"

namespace {

using Type = MakeupParticleFXType;

// The salon's own effects, driven by a finger over the middle of the face.
struct MakeupEffectsTest : PaintTest {
    // Throws when the salon has no such effect, so the test fails with a message and no null is
    // dereferenced.
    static MakeupParticleFX& Effect(Type type) {
        MakeupParticleFX* effect = Salon().particleEffectsManager->makeupEffectManager->GetEffectByType(type);
        if (!effect) throw std::runtime_error("no effect of that type");
        return *effect;
    }
    // Where the effects are expected to appear: the makeup point under the touch, moved 0.1 along
    // z.
    static Vec3 Finger(const STTouch& touch) { return ToolMakeUp::GetMakeupWorldPosition(touch) + Vec3(0, 0, 0.1f); }

    // Both positions are the same, so the finger starts out still and lends the particles no
    // speed. Each test gets a fresh touch and may move it freely.
    STTouch touch = [] {
        STTouch finger;
        finger.Position = finger.PrevPosition = Screen::Size() * Vec2(0.5f, 0.6f);
        return finger;
    }();
};

// Each particle is one of its own, more than the effect's least interval after the last, and within a frame of it.
TEST_F(MakeupEffectsTest, SingleParticlesComeOneAtATimeAtTheirIntervalAroundTheFinger) {
    // Each pair is a least and a greatest value. The empty rotation of the big brush is 0 to 0, so
    // its particles must not be turned at all.
    const struct {
        Type type;
        float every;
        Vec2 scatter, size, rotation, speed;
    } cases[] = {
        {Type::Lipstick, 0.1f, {0.03f, 0.07f}, {0.025f, 0.045f}, {0.0f, 90.0f}, {0.05f, 0.15f}},
        {Type::BigBrush, 0.07f, {0.01f, 0.04f}, {0.012f, 0.026f}, {}, {0.1f, 0.3f}},
        {Type::Eyeliner, 0.14f, {0.01f, 0.03f}, {0.02f, 0.035f}, {0.0f, 90.0f}, {0.05f, 0.1f}},
    };
    for (const auto& effect : cases) {
        MakeupParticleFX& fx = Effect(effect.type);
        const ParticleSystem& stream = *fx.updateParticles.particleSystem;
        std::vector<float> times;
        fx.OnStart(touch);
        for (int frame = 0; frame < 60; ++frame) {
            // The count is taken just before the update, so particles that die during a step
            // cannot hide a new one.
            const size_t before = stream.particles.size();
            fx.OnUpdate(touch);
            ASSERT_LE(stream.particles.size(), before + 1) << int(effect.type);
            // Most frames bring no particle; they only let time pass.
            if (stream.particles.size() == before) {
                driver.Step();
                continue;
            }
            times.push_back(Time::Now());
            const Particle& particle = stream.particles.back();
            const Vec3 offset = particle.position - Finger(touch);
            EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
            EXPECT_LE(Length(Vec2(offset)), effect.scatter.y + 1e-5f);
            EXPECT_TRUE(particle.size >= effect.size.x && particle.size <= effect.size.y) << particle.size;
            EXPECT_TRUE(particle.rotation >= effect.rotation.x && particle.rotation <= effect.rotation.y);
            EXPECT_LE(Length(particle.velocity), effect.speed.y + 1e-5f) << "a still finger lends no speed";
            driver.Step();
        }
        fx.OnEnd(touch);
        // Sixty frames are one second, enough for several particles even at 0.14 s. Without at
        // least two there would be no gap to measure.
        ASSERT_GE(times.size(), 2u);
        for (size_t i = 1; i < times.size(); ++i) {
            // A particle can only come on a frame, so the gap runs past the interval to the next
            // one. At 0.07 s, or 4.2 frames, it comes on the fifth, after about 0.083 s; the upper
            // limit is 0.087 s.
            EXPECT_GT(times[i] - times[i - 1], effect.every) << int(effect.type);
            EXPECT_LE(times[i] - times[i - 1], effect.every + 1.0f / 60.0f + 1e-4f) << int(effect.type);
        }
    }
}

// The big brush lends its particles twelve times the finger's motion, as fractions of the screen, the other way.
TEST_F(MakeupEffectsTest, AFingerMovingRightThrowsTheParticlesLeft) {
    MakeupParticleFX& brush = Effect(Type::BigBrush);
    const ParticleSystem& stream = *brush.updateParticles.particleSystem;
    // The previous position lies a twentieth of the screen's width to the left, so the finger has
    // moved right.
    touch.PrevPosition = touch.Position - Vec2(0.05f * Screen::Size().x, 0.0f);
    // Ten frames are about 0.17 s, well over the brush's interval of 0.07 s, so the next update is
    // due to give a particle.
    driver.Step(10);
    brush.OnUpdate(touch);
    ASSERT_FALSE(stream.particles.empty());
    const Vec3 velocity = stream.particles.back().velocity;
    // The finger's share is -0.6. Around it lies the particle's own speed in a random direction,
    // at most 0.3, and in y that is all there is.
    EXPECT_NEAR(velocity.x, -0.05f * 12.0f, 0.3f + 1e-5f);
    EXPECT_LE(std::abs(velocity.y), 0.3f + 1e-5f);
}

TEST_F(MakeupEffectsTest, AColourKeepsEachSystemsShareOfItsAlphaUnlessTheEffectKeepsItsOwn) {
    const Color red(1.0f, 0.0f, 0.0f, 0.8f);
    MakeupParticleFX& spray = Effect(Type::Spray);
    spray.SetColor(red);
    for (const MakeupParticleFXSystem* system : {&spray.startParticles, &spray.updateParticles}) {
        EXPECT_EQ(system->alphaMultiplier, 0.6f);
        // The colour's alpha of 0.8 times the system's share of 0.6 gives 0.48; the red is passed
        // on unscaled.
        EXPECT_NEAR(system->particleSystem->settings.color.a, 0.48f, 1e-6f);
        EXPECT_EQ(system->particleSystem->settings.color.r, 1.0f);
    }

    MakeupParticleFX& lipstick = Effect(Type::Lipstick);
    lipstick.SetColor(red);
    // The whole colour is compared, alpha included, so the lipstick passes on the full 0.8.
    EXPECT_EQ(lipstick.updateParticles.particleSystem->settings.color, red);
    EXPECT_EQ(lipstick.endParticles.particleSystem->settings.color, red);

    MakeupParticleFX& wipes = Effect(Type::Wipes);
    // Read before the colour is set. The stream and the end burst of the wipes share this one
    // colour, so it serves for both checks.
    const Color own = wipes.updateParticles.particleSystem->settings.color;
    wipes.SetColor(red);
    EXPECT_EQ(wipes.updateParticles.particleSystem->settings.color, own);
    EXPECT_EQ(wipes.endParticles.particleSystem->settings.color, own);
}

// A stream stopped at the end of a stroke comes back with the next one, while its last particles still fly.
TEST_F(MakeupEffectsTest, TheStreamFollowsTheFingerEndsWithTheStrokeAndComesBackWithTheNext) {
    MakeupParticleFX& spray = Effect(Type::Spray);
    const ParticleSystem& puff = *spray.startParticles.particleSystem;
    const ParticleSystem& stream = *spray.updateParticles.particleSystem;
    EXPECT_FALSE(stream.IsPlaying()) << "the effects wait stopped";

    spray.OnStart(touch);
    EXPECT_TRUE(puff.IsEmitting());
    EXPECT_NEAR(Distance(puff.GetNode().Position(), Finger(touch)), 0.0f, 1e-4f);
    for (int frame = 0; frame < 30; ++frame) {
        // The finger moves before each update and not after the last one, so the stream must stand
        // exactly at the final touch.
        touch.Position.x += 2.0f;
        spray.OnUpdate(touch);
        driver.Step();
    }
    EXPECT_TRUE(stream.IsEmitting());
    EXPECT_NEAR(Distance(stream.GetNode().Position(), Finger(touch)), 0.0f, 1e-4f);
    EXPECT_FALSE(stream.particles.empty());

    spray.OnEnd(touch);
    // Emission stops at once, but the system goes on playing until its particles are gone. The two
    // states are checked apart because the next stroke begins between them.
    EXPECT_FALSE(stream.IsEmitting());
    driver.Step();
    ASSERT_TRUE(stream.IsPlaying()) << "its last particles still fly";
    spray.OnStart(touch);
    spray.OnUpdate(touch);
    // Starting only a system that is not playing would fail here, since this one still plays
    // without emitting.
    EXPECT_TRUE(stream.IsEmitting());

    MakeupParticleFX& lipstick = Effect(Type::Lipstick);
    const ParticleSystem& hearts = *lipstick.endParticles.particleSystem;
    EXPECT_FALSE(hearts.IsEmitting());
    // The hearts come from the end of the stroke alone: no start was called for the lipstick here.
    lipstick.OnEnd(touch);
    EXPECT_TRUE(hearts.IsEmitting());
    EXPECT_NEAR(Distance(hearts.GetNode().Position(), Finger(touch)), 0.0f, 1e-4f);
}

}  // namespace
