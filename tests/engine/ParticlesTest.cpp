/*
 * Runs a particle system frame by frame and follows its lowest living particle, once with
 * positions kept in the world and once relative to a node that is raised and halved in size.
 */
#include "engine/base/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace {

using ParticlesTest = EngineTest;

// Drops fall from 2 m high and end where they pass 1 m, in the world, however the system's node stands.
TEST_F(ParticlesTest, AParticleEndsWhereItFallsBelowTheFloor) {
    for (const bool worldSpace : {true, false}) {
        Node& node = Node::Create("spray");
        node.SetPosition({0.0f, 2.0f, 0.0f});
        node.SetLocalScale(Vec3(0.5f));
        auto& spray = node.Add<ParticleSystem>();
        spray.Configure(Json::Parse(R"({"lifetime": 5, "gravity": 4, "floor": 1})"));
        spray.settings.worldSpace = worldSpace;
        spray.Emit(3);
        float lowest = kInfinity;
        // The 60 frames make up one second, well within the lifetime of 5, so an empty system
        // means that the floor ended the drops.
        for (int frame = 0; frame < 60 && !spray.particles.empty(); ++frame) {
            spray.Simulate(1.0f / 60.0f);
            for (const Particle& particle : spray.particles) {
                // Local positions carry the node's offset and scale, so they are converted before
                // they are compared.
                lowest = std::min(lowest, worldSpace ? particle.position.y : node.PointToWorld(particle.position).y);
            }
        }
        EXPECT_TRUE(spray.particles.empty()) << worldSpace;
        EXPECT_GE(lowest, 1.0f);
        EXPECT_LT(lowest, 1.1f);
        node.Destroy();
    }
}

}  // namespace
