/*
 * Runs the rendering effects on a small stage seen by a camera at z = 4 and checks what they leave
 * on nodes, particles, materials and a render target. The fixture readies a particle manager with
 * a pool of three copies, and tests add the quads or components they need. The follower, the glow
 * and the render queue are checked after a step, while many of the manager's calls show their
 * result at once.
 */
#include "core/update/RootBehaviour.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/particles/ParticleSystem.h"
#include "render/materials/MaterialCache.h"
#include "render/materials/MaterialOverrides.h"
#include "render/materials/ShaderPropertyValue.h"
#include "render/particles/ParticleEffectsManager.h"
#include "render/scene/FollowCamera.h"
#include "render/scene/Glow.h"
#include "scenes/common/Stage.h"
#include "support/EngineTest.h"

namespace {

struct EffectsTest : EngineTest {
    EffectsTest() {
        effects.mainCamera = &camera;
        effects.particleFx = {{EffectType::HairDripping, drip, 3}};
        // Setup comes last because it builds the pool from the list: the 3 above becomes three
        // copies.
        effects.Setup(&stage);
    }
    MeshRenderer& AddQuad() {
        auto& quad = stage.AddChild("quad").Add<MeshRenderer>();
        quad.mesh = Mesh::Quad({1, 1});
        return quad;
    }

    // Members are initialised in the order they stand here, so the stage must precede the camera
    // and the manager, which are built on it. The constructor's body runs after them all and can
    // already use drip.
    Node& stage = Node::Create("stage");
    Camera& camera = AddMainCamera(stage, {0, 0, 4});
    ParticleEffectsManager& effects = stage.Add<ParticleEffectsManager>();
    Template<ParticleSystem> drip = ParticleSystem::TemplateOf("particles/effects#hairDripping");
};

TEST_F(EffectsTest, CopiesTakeTurnsAndTheFirstKeepsItsColour) {
    const std::vector<ParticleSystem*> pool = Node::AllInScene<ParticleSystem>();
    for (int play = 1; play <= 5; ++play) {
        effects.ParticleFx(EffectType::HairDripping, Vec3(float(play)));
        // Play 1 goes to index 1, play 2 to index 2 and play 3 back to index 0. Play 4 then moves
        // index 1 on from x = 1 to x = 4.
        EXPECT_EQ(pool.at(size_t(play % 3))->GetNode().Position().x, float(play));
    }

    const Vec2 size = pool[0]->settings.size;
    // These emits show on the first copy. Scale counts from the original size, so 3 and then 2
    // give twice that size, not six times. The last call names neither colour nor scale, and both
    // stay as they were.
    effects.Emit(EffectType::HairDripping, {}, 1, kBlack, 3.0f);
    effects.Emit(EffectType::HairDripping, {}, 1, kBlack, 2.0f);
    effects.Emit(EffectType::HairDripping, {}, 1);
    EXPECT_EQ(pool[0]->settings.size, size * 2.0f);
    EXPECT_EQ(pool[0]->particles.back().color, Color32(kBlack));
}

// A drip is one drop at its start, which falls for more than half a second.
TEST_F(EffectsTest, ALoneCopyStillPlayingIsOnlyMovedUnlessTheRestartIsForced) {
    effects.particleFx = {{EffectType::HairDripping, drip, 1}};
    effects.Setup(&stage);
    effects.ParticleFx(EffectType::HairDripping, {1, 0, 0});
    const std::vector<ParticleSystem*> systems = Node::AllInScene<ParticleSystem>();
    // The fixture's Setup has already made copies, so this one is picked out by the x = 1 it was
    // just given, not by an index.
    const ParticleSystem& copy =
        **std::ranges::find(systems, 1.0f, [](const ParticleSystem* system) { return system->GetNode().Position().x; });
    Play(0.2f);
    ASSERT_EQ(copy.particles.size(), 1u);

    effects.ParticleFx(EffectType::HairDripping, {2, 0, 0});
    Step();
    EXPECT_EQ(copy.GetNode().Position().x, 2.0f);
    EXPECT_EQ(copy.particles.size(), 1u);
    // Forcing the restart releases a second drop while the first is still falling, hence two
    // particles instead of one.
    effects.ParticleFx(EffectType::HairDripping, {3, 0, 0}, true);
    Step();
    EXPECT_EQ(copy.GetNode().Position().x, 3.0f);
    EXPECT_EQ(copy.particles.size(), 2u);
}

TEST_F(EffectsTest, ToolParticlesAreSharedAndComeInPairs) {
    EXPECT_EQ(effects.InstantiateToolParticles({}), nullptr);
    ToolParticleSystem* tool = effects.InstantiateToolParticles(drip);
    EXPECT_EQ(effects.InstantiateToolParticles(drip), tool);

    const ParticleSystem& system = *stage.GetInChildren<ParticleSystem>();
    EXPECT_EQ(tool->GetPosition(), Vec3(0, -1000, 0)) << "parked until a tool places it";
    const float alpha = system.settings.color.a;
    // Only red, green and blue are taken over: the 0.3 is dropped and the system keeps its own
    // alpha.
    tool->SetColor({1.0f, 0.0f, 0.0f, 0.3f});
    EXPECT_EQ(system.settings.color, Color(1.0f, 0.0f, 0.0f, alpha));
    EXPECT_EQ(effects.Instantiate(drip).GetNode().Position(), Vec3(0, -666, 0));
    std::vector<int> frames;
    for (int frame = 0; frame < 24; ++frame) {
        // Counting right before the call keeps particles that die in Step from hiding a new one.
        // Emit is called on all 24 frames but releases on two neighbouring frames and then skips
        // nine, so pairs start at 0, 11 and 22.
        const size_t before = system.particles.size();
        tool->Emit(1);
        if (system.particles.size() > before) frames.push_back(frame);
        Step();
    }
    EXPECT_EQ(frames, (std::vector{0, 1, 11, 12, 22, 23}));
}

TEST_F(EffectsTest, UnsetupForgetsTheSharedToolParticlesAndTheCamera) {
    effects.InstantiateToolParticles(drip);
    effects.Instantiate(drip);
    const size_t systems = Node::AllInScene<ParticleSystem>().size();
    effects.Unsetup();
    effects.Unsetup();
    EXPECT_FALSE(effects.mainCamera);
    EXPECT_EQ(Node::AllInScene<ParticleSystem>().size(), systems);

    // A system still remembered for this template would be handed back and the count would stay
    // the same; one more shows that it was forgotten.
    effects.InstantiateToolParticles(drip);
    EXPECT_EQ(Node::AllInScene<ParticleSystem>().size(), systems + 1);
}

TEST_F(EffectsTest, PointsSlideAlongTheLineOfSightToTheParticlePlane) {
    // From the camera at (0, 0, 4) the ray to the point is (0.5, 1, -4). Stretched by 1.1 it ends
    // at (0.55, 1.1, -0.4), on the same line of sight.
    EXPECT_NEAR(Distance(effects.WorldPositionToParticlePlane({0.5f, 1, 0}), {0.55f, 1.1f, -0.4f}), 0.0f, 1e-4f);
}

TEST_F(EffectsTest, AFollowerStaysOverItsTarget) {
    Camera& flat = AddFlatCamera(stage, "flat");
    MeshRenderer& target = AddQuad();
    MeshRenderer& badge = AddQuad();
    Build([&] {
        auto& follow = badge.GetNode().Add<FollowCamera>();
        follow.baseCamera = &flat;
        follow.targetCamera = &camera;
        follow.baseRenderer = &badge;
        follow.targetRenderer = &target;
    });
    // The target comes from 4 to 2 units in front of the main camera and so looks twice as large,
    // which the badge matches with a scale of 2.
    target.GetNode().SetPosition({0.2f, 0.3f, 2.0f});
    Step();
    const Vec2 seen = camera.WorldToScreen(target.GetNode().Position());
    EXPECT_NEAR(Distance(Vec2(flat.WorldToScreen(badge.GetNode().Position())), seen), 0.0f, 0.1f);
    EXPECT_NEAR(badge.GetNode().LocalScale().x, 2.0f, 1e-3f);

    target.GetNode().SetActive(false);
    Step();
    EXPECT_EQ(badge.GetNode().LocalScale(), Vec3(0.0f));
}

TEST_F(EffectsTest, TheGlowPassDrawsOnlyWhileItIsOn) {
    struct BareRoot : RootBehaviour<BareRoot> {};
    stage.Add<BareRoot>();
    AddQuad();
    auto& glow = stage.Add<GlowManager>();
    auto& quad = stage.Add<GlowRenderQuad>();
    quad.mainCamera = &camera;
    glow.glowCamera = quad.glowCamera = &AddMainCamera(stage, {});
    glow.glowRenderer = quad.glowRenderer = &AddQuad();
    glow.glowRenderer->GetNode().layer = 31;
    const auto picture = glow.glowCamera->target = std::make_shared<RenderTexture>(RenderTextureFormat{16, 16});

    Step();
    EXPECT_EQ(picture->Read().At(8, 8), Color32());
    EXPECT_FALSE(glow.glowRenderer->GetNode().ActiveSelf());
    glow.ToggleGlow();
    Step();
    EXPECT_EQ(picture->Read().At(8, 8), Color32(kWhite));
    EXPECT_TRUE(glow.glowRenderer->GetNode().ActiveSelf());
    // Half again the main camera's view: its near plane, 0.3 × tan(0.56 × 45°) each way, at 1.001 × 0.3 ahead.
    const Vec3 scale = glow.glowRenderer->GetNode().LocalScale();
    EXPECT_NEAR(scale.y, 1.5f * 2.0f * 0.3f * 0.470564f, 1e-5f);
    EXPECT_NEAR(scale.x, scale.y * camera.Aspect(), 1e-5f);
    EXPECT_EQ(scale.z, 0.0f);
    EXPECT_EQ(glow.glowCamera->fieldOfView, 67.5f);
    // The quad sits a hair beyond the near plane at 0.3, so that plane does not clip it.
    EXPECT_NEAR(Distance(glow.glowRenderer->GetNode().Position(), Vec3(0, 0, 4 - 0.3003f)), 0.0f, 1e-5f);

    EXPECT_EQ(quad.GetCompatibleRenderTextureFormat(), RenderTextureColor::Default);
    quad.supportedFormats = {RenderTextureColor::R8, RenderTextureColor::Default};
    EXPECT_EQ(quad.GetCompatibleRenderTextureFormat(), RenderTextureColor::R8) << "every device draws into bytes";
    quad.supportedFormats.clear();
    EXPECT_EQ(quad.GetCompatibleRenderTextureFormat(), RenderTextureColor::Default);
}

// The copy belongs to the renderer: it outlives the component that asked for it, and goes with the renderer.
TEST_F(EffectsTest, AQueueIsSetOnACopyThatLastsAsLongAsItsRenderer) {
    const auto shared = std::make_shared<Material>();
    const int sharedQueue = shared->Queue();
    MeshRenderer& quad = AddQuad();
    quad.material = shared;
    auto& queue = quad.GetNode().Add<SetRenderQueue>();
    queue.m_queues = {2500, 4000};
    Step();
    // A weak pointer watches the copy without keeping it alive; a shared one would make the last
    // check fail.
    const std::weak_ptr<Material> copy = quad.material;
    EXPECT_NE(quad.material, shared);
    EXPECT_EQ(quad.material->Queue(), 2500);
    EXPECT_EQ(shared->Queue(), sharedQueue);

    queue.Destroy();
    Step();
    ASSERT_FALSE(copy.expired());
    EXPECT_EQ(quad.material, copy.lock());
    EXPECT_EQ(copy.lock()->Queue(), 2500);
    quad.GetNode().Destroy();
    Step();
    EXPECT_TRUE(copy.expired());
}

TEST_F(EffectsTest, SharedMaterialsAreLeftAsTheyWere) {
    const auto shared = std::make_shared<Material>();
    shared->SetFloat("_Cutoff", 1.0f);
    MeshRenderer& first = AddQuad();
    MeshRenderer& second = AddQuad();
    first.material = second.material = shared;

    MaterialCache cache;
    cache.CacheRenderers(stage);
    cache.SetFloat("_Cutoff", 2.0f);
    // Renderers that shared a material still share one after caching: a single copy takes the new
    // value, and the cache leads back from it to the original.
    EXPECT_EQ(first.material, second.material);
    EXPECT_EQ(first.material->GetFloat("_Cutoff"), 2.0f);
    EXPECT_EQ(cache.GetShared(first.material), shared);

    ShaderPropertyValuePlatform value;
    value.material = shared;
    value.propertyName = "_Cutoff";
    value.propertyValue = 3.0f;
    value.platformType = ShaderPropertyValuePlatform::PlatformType::Android;
    value.Init();
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 3.0f);
    value.Unsetup();
    // Init wrote straight into the shared material, and Unsetup puts back the value found there.
    // That it is 1 also shows that the cache's 2 never reached the original.
    EXPECT_EQ(shared->GetFloat("_Cutoff"), 1.0f);
}

}  // namespace
