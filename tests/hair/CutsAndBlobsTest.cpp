#include <set>

#include "character/parts/CharacterLayeredRenderer.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "hair/SalonHairTest.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/cut/HairCutOffInfo.h"
#include "hair/cut/HairCutoff.h"
#include "hair/types/HairTypeManager.h"
#include "render/particles/ParticleFx.h"
#include "scenes/hair/HairServices.h"

namespace {

using CutPieceTest = SalonHairTest;

TEST_F(CutPieceTest, SmallCutsAreCappedEachFrameAndAllByThePool) {
    HairTypeManager& manager = *Salon().hairTypeManager;
    const Hair& hair = Strand();
    const auto take = [&](int count, int index) {
        int taken = 0;
        for (int i = 0; i < count; ++i) {
            taken += manager.GetHairCutoffInfo(hair, {}, index) != nullptr;
        }
        return taken;
    };
    EXPECT_EQ(take(10, 17), 7);
    EXPECT_FLOAT_EQ(manager.GetHairCutoffInfo(hair, {}, 0)->cutLength, 35.0f / 36.0f);
    Step();
    EXPECT_EQ(take(1, 17), 1);
    EXPECT_EQ(take(100, 5), 71);
}

TEST_F(CutPieceTest, OnePieceFallsForAStrandAndGoesBackToThePool) {
    Hair& hair = Strand();
    const auto falling = [] { return Node::AllInScene<HairCutoff>().size(); };
    // More rounds than there are records.
    for (int round = 0; round < 90; ++round) {
        hair.CutOffHairFromIndex({2.0f, 0.0f, 0.0f}, 6);
        hair.CutOffHairFromIndex({}, 3);
        Step();
        ASSERT_EQ(falling(), 1u);
        if (round == 0) Step(70);
        for (HairCutoff* piece : Node::AllInScene<HairCutoff>()) {
            ASSERT_NE(round, 0);
            piece->RemoveMe();
        }
    }
}

// With all 80 pieces falling, the next one handed out is the one that began to fall first. It lets go of the record
// that it carried, and falls again with the new one, so that no record is lost.
TEST_F(CutPieceTest, AFullPoolHandsOnTheOldestPieceWhichLetsGoOfItsRecord) {
    HairTypeManager& manager = *Salon().hairTypeManager;
    const Hair& hair = Strand();
    std::vector<HairCutOffInfo*> records;
    for (int i = 0; i < 80; ++i) {
        records.push_back(manager.GetHairCutoffInfo(hair, {}, 5));
        ASSERT_NE(records.back(), nullptr) << i;
        records.back()->Animate();
    }
    const auto taken = [&] { return std::ranges::count(records, false, &HairCutOffInfo::isFree); };
    ASSERT_EQ(taken(), 80);
    EXPECT_EQ(manager.GetHairCutoffInfo(hair, {}, 5), nullptr);

    HairCutOffInfo another;
    ASSERT_TRUE(another.SetHairCutOffInfo(hair, {}, 9));
    another.isFree = false;
    another.Animate();
    EXPECT_TRUE(records[0]->isFree);
    EXPECT_EQ(taken(), 79);

    Step(90);
    EXPECT_EQ(taken(), 0);
    EXPECT_TRUE(another.isFree);
    EXPECT_TRUE(Node::AllInScene<HairCutoff>().empty());
}

// A piece that starts to fall lets out clippings: for a cut of nearly the whole strand one to three of them (fewer
// than floor(Lerp(1, 5, cutLength)) = 4), within 0.1 of the cut across, from a half to the whole of the effect's own
// size, in a colour of the piece darkened by its wetness on all four channels. A shaved strand's piece lets out none.
TEST_F(CutPieceTest, AFallingPieceLetsOutClippingsInItsColour) {
    HairTypeManager& manager = *Salon().hairTypeManager;
    Hair& hair = Strand();
    hair.SetHairType(HairTypeEnum::Straight);
    ASSERT_EQ(hair.effectType(), EffectType::StraightHairCut);
    hair.wetFactor = 0.25f;
    ParticleSystem& clippings = *Node::FindInScene("particles/effects#straightHairCut")->Get<ParticleSystem>();
    const Vec2 size = clippings.settings.size;
    const auto ribbon = hair.customLineRenderer->Colors();
    const auto isPieceColour = [&](const Color& colour) {
        return std::ranges::any_of(ribbon, [&](Color32 vertex) {
            const Color darkened = Color(vertex) * 0.75f;
            return std::abs(darkened.r - colour.r) + std::abs(darkened.g - colour.g) + std::abs(darkened.b - colour.b) +
                       std::abs(darkened.a - colour.a) <
                   1e-5f;
        });
    };
    std::set<size_t> counts;
    for (int i = 0; i < 40; ++i) {
        HairCutOffInfo& record = *manager.GetHairCutoffInfo(hair, {}, 0);
        const size_t before = clippings.particles.size();
        record.Animate();
        counts.insert(clippings.particles.size() - before);
        const float scale = clippings.settings.size.x / size.x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 1.0f);
        EXPECT_FLOAT_EQ(clippings.settings.size.y, size.y * scale);
        EXPECT_TRUE(isPieceColour(clippings.settings.color));
        const Vec3 scatter = clippings.GetNode().Position() - record.cutPosition;
        EXPECT_LE(std::max(std::abs(scatter.x), std::abs(scatter.y)), 0.1f + 1e-5f);
        EXPECT_NEAR(scatter.z, 0.0f, 1e-5f);
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));

    hair.isVisuallyRemoved = true;
    const size_t before = clippings.particles.size();
    manager.GetHairCutoffInfo(hair, {}, 0)->Animate();
    EXPECT_EQ(clippings.particles.size(), before);
}

// A piece starts 0.1 in front of its strand's root (behind it for a back strand), turned as the root is. It hops up at
// 3 to 4 m/s and sideways the way that the finger went, falls at 20 m/s², and spins as far as its angle in its first
// second: up to 30 degrees either way for a tap, and up to 120 against a finger going right at 2 m/s. Forty pieces
// fall together, so that their random spins and hops fill their ranges.
TEST_F(CutPieceTest, APieceHopsTheWayOfTheFingerThenFallsAndSpins) {
    HairTypeManager& manager = *Salon().hairTypeManager;
    for (const auto& [direction, isBackHair] : {std::pair(Vec3(), false), std::pair(Vec3(2.0f, 0.0f, 0.0f), true)}) {
        SCOPED_TRACE(direction.x);
        Hair& hair = Strand();
        hair.isBackHair = isBackHair;
        for (int i = 0; i < 40; ++i) {
            manager.GetHairCutoffInfo(hair, direction, 5)->Animate();
        }
        const std::vector<HairCutoff*> pieces = Node::AllInScene<HairCutoff>();
        ASSERT_EQ(pieces.size(), 40u);
        const Node& root = hair.GetNode();
        const Quat rootRotation = root.Rotation();
        std::vector<std::vector<Vec3>> paths;
        for (const HairCutoff* piece : pieces) {
            const Vec3 start = piece->GetNode().Position();
            EXPECT_NEAR(Distance(start, root.Position() + kForward * (isBackHair ? -0.1f : 0.1f)), 0.0f, 1e-5f);
            paths.push_back({start});
        }
        const float frame = 1.0f / 60.0f;
        for (int step = 0; step < 30; ++step) {
            Step();
            for (size_t p = 0; p < pieces.size(); ++p) {
                paths[p].push_back(pieces[p]->GetNode().Position());
            }
        }
        float widest = 0.0f;
        for (size_t p = 0; p < pieces.size(); ++p) {
            const std::vector<Vec3>& path = paths[p];
            const Vec3 hop = (path[1] - path[0]) / frame + Vec3(0.0f, 20.0f * frame, 0.0f);
            EXPECT_GE(hop.y, 3.0f - 1e-3f);
            EXPECT_LE(Length(hop), 4.0f + 1e-3f);
            EXPECT_GE(hop.x, direction.x > 0.0f ? 1.0f - 1e-3f : -1e-3f);
            EXPECT_LE(hop.x, direction.x > 0.0f ? 3.0f : 1.0f);
            for (size_t i = 1; i + 1 < path.size(); ++i) {
                EXPECT_NEAR((path[i + 1] - path[i]).y - (path[i] - path[i - 1]).y, -20.0f * frame * frame, 1e-5f);
            }
            const Vec3 turned = Inverse(rootRotation) * pieces[p]->GetNode().Rotation() * kRight;
            const float spin = std::atan2(turned.y, turned.x) * kRadToDeg / 0.5f;
            if (direction.x > 0.0f) {
                EXPECT_LE(spin, 1e-3f);
            }
            widest = std::max(widest, std::abs(spin));
        }
        EXPECT_LE(widest, (direction.x > 0.0f ? 120.0f : 30.0f) + 1e-2f);
        for (HairCutoff* piece : pieces) {
            piece->RemoveMe();
        }
    }
}

class BlobTest : public SalonHairTest {
protected:
    static HairAttachedParticlesManager& Blobs() { return *Salon().hairAttachedParticlesManager; }

    void Foam(Hair& hair, int point) const {
        hair.AddParticleAtIndex(point, {0.0f, 0.0f, 0.25f, 0.25f}, foam);
        hair.EffectsUpdate();
    }

    // Steps the blobs alone on frames of this length, with the clock held still so that none shrinks away, and
    // gives the path of each of these.
    static std::vector<std::vector<Vec3>> Fall(std::initializer_list<const HairAttachedParticle*> blobs,
                                               float deltaTime, int frames) {
        const float time = Game::time;
        std::vector<std::vector<Vec3>> paths(blobs.size());
        for (int frame = 0; frame < frames; ++frame) {
            Game::deltaTime = deltaTime;
            Game::time = time;
            Blobs().UpdatePositions();
            for (size_t i = 0; const HairAttachedParticle* blob : blobs) {
                paths[i++].push_back(blob->position);
            }
        }
        return paths;
    }

    static MeshRenderer& BlobMesh() { return *Node::FindInScene("HairAttachedParticleRenderer")->Get<MeshRenderer>(); }

    std::shared_ptr<HairAttachedParticleDescriptor> foam = LoadBlobDescriptor(HairAttachedParticleType::Foam);
};

TEST_F(BlobTest, AStretchHoldsFourAndACutDropsThoseBeyondIt) {
    Hair& hair = Strand();
    for (const int point : {8, 9, 10, 11, 9, 17}) {
        Foam(hair, point);
    }
    EXPECT_EQ(hair.attachedParticles.size(), 5u);
    Step();
    const Vec3 tip = hair.attachedParticles.back()->position;
    EXPECT_LT(Distance(Vec2(tip), Vec2(hair.GetNode().PointToWorld({0.0f, 0.68f, 0.0f}))), 0.1f);
    EXPECT_TRUE(Blobs().PositionWillRemoveParticle(tip));

    hair.RemoveAttachedParticleAt(tip, int(HairAttachedParticleType::Shampoo));
    hair.RemoveAllShampooMovingAwayFrom(tip);
    EXPECT_EQ(hair.attachedParticles.size(), 5u);
    hair.TryRemoveAccessoriesAboveIndex(9);
    EXPECT_EQ(hair.attachedParticles.size(), 2u);
    Step(70);
    EXPECT_EQ(Blobs().ActiveCount(), 2);
}

TEST_F(BlobTest, RinsingFreesTheLayerAndNewFoamTakesAFreshOne) {
    Hair& hair = Strand();
    CharacterLayeredRenderer& layers = *Sitter().layeredRenderer;
    const int before = layers.GetTopLayerCount();
    Foam(hair, 5);
    hair.shampooFactor = -0.1f;
    hair.RemoveAllShampooMovingAwayFrom({1.0f, 1.0f, 0.0f});
    Step(70);
    EXPECT_EQ(layers.GetTopLayerCount(), before);

    // Something else now stands where the blobs' layer did.
    layers.GetLayerOrder();
    Foam(hair, 5);
    EXPECT_EQ(layers.GetTopLayerCount(), before + 2);
    EXPECT_EQ(Blobs().totalParticles(), 1);
}

TEST_F(BlobTest, TheOldestRetireWhenThereAreTooMany) {
    for (size_t i = 0; i < 510; ++i) {
        Foam(*Hairs().hairs[i / 3], int(i % 3) * 4);
    }
    EXPECT_EQ(Blobs().ActiveCount(), 500);
    EXPECT_TRUE(Hairs().hairs[0]->attachedParticles.empty());
    Step(70);
    EXPECT_EQ(Blobs().ActiveCount(), 475);

    // With 476 in use of the 500 made, one more retires as many as were made beyond 475, the oldest.
    Foam(*Hairs().hairs[200], 17);
    ASSERT_EQ(Blobs().ActiveCount(), 476);
    Foam(*Hairs().hairs[201], 17);
    Step(70);
    EXPECT_EQ(Blobs().ActiveCount(), 477 - 25);
    EXPECT_EQ(Blobs().totalParticles(), 500);
    EXPECT_EQ(Hairs().hairs[201]->attachedParticles.size(), 1u);
}

// What lies within 0.15 of a blob across the screen's plane, at any depth, takes it off.
TEST_F(BlobTest, ABlobIsWithinReachFifteenCentimetresAcross) {
    Hair& hair = Strand();
    Foam(hair, 8);
    Step();
    const struct {
        Vec3 offset;
        bool reached;
    } cases[] = {{{0.14f, 0.0f, 0.0f}, true},  {{0.0f, -0.14f, 0.0f}, true}, {{0.1f, 0.1f, 3.0f}, true},
                 {{0.16f, 0.0f, 0.0f}, false}, {{0.0f, 0.16f, 0.0f}, false}, {{0.11f, -0.11f, 0.0f}, false}};
    for (const auto& [offset, reached] : cases) {
        EXPECT_EQ(Blobs().PositionWillRemoveParticle(hair.attachedParticles[0]->position + offset), reached)
            << offset.x << ", " << offset.y;
    }
    hair.RemoveAttachedParticleAt(hair.attachedParticles[0]->position + Vec3(0.16f, 0.0f, 0.0f), -1);
    EXPECT_EQ(hair.attachedParticles.size(), 1u);
    hair.RemoveAttachedParticleAt(hair.attachedParticles[0]->position + Vec3(0.0f, 0.14f, 0.0f), -1);
    EXPECT_TRUE(hair.attachedParticles.empty());
}

TEST_F(BlobTest, ADroppedBlobFallsUnderGravityAndAFlungOneSlowsByDrag) {
    Hair& hair = Strand();
    Foam(hair, 8);
    Foam(hair, 12);
    Step();
    HairAttachedParticle& dropped = *hair.attachedParticles[0];
    HairAttachedParticle& flung = *hair.attachedParticles[1];
    dropped.Remove();
    const Vec3 from = flung.position + Vec3(0.1f, 0.0f, 0.0f);
    flung.RemoveMovingAwayFrom(from);

    constexpr float kFrame = 1.0f / 60.0f;
    const auto paths = Fall({&dropped, &flung}, kFrame, 4);
    const std::vector<Vec3>&drop = paths[0], &fling = paths[1];
    for (size_t i = 1; i + 1 < drop.size(); ++i) {
        const Vec3 before = drop[i] - drop[i - 1], after = drop[i + 1] - drop[i];
        EXPECT_NEAR(after.x, before.x, 1e-5f);
        EXPECT_NEAR(after.y - before.y, -2.0f * kFrame * kFrame, 1e-5f);
    }
    // Pushed away from the point, at 6 a second close to it and 2.8 from 0.5 away, and more by up to three times;
    // then slowed by 7 parts a second.
    const float speed = Lerp(6.0f, 2.8f, 0.4f * 0.4f * 4.0f);
    const Vec3 first = fling[1] - fling[0];
    EXPECT_LT(first.x, -speed * (1.0f - 7.0f * kFrame) * kFrame * 0.999f);
    EXPECT_GT(first.x, -3.0f * speed * kFrame);
    EXPECT_GT(first.y, 0.0f);
    for (size_t i = 1; i + 1 < fling.size(); ++i) {
        const Vec3 before = fling[i] - fling[i - 1], after = fling[i + 1] - fling[i];
        EXPECT_NEAR(after.x / before.x, 1.0f - 7.0f * kFrame, 1e-3f);
        EXPECT_NEAR(after.y / before.y, 1.0f - 7.0f * kFrame, 1e-3f);
    }

    // A frame longer than the drag's seventh of a second stops it where it is; it never sends it back.
    for (const float longFrame : {0.25f, 0.5f}) {
        const std::vector<Vec3> slow = Fall({&flung}, longFrame, 3)[0];
        EXPECT_LE(slow[1].x, slow[0].x) << longFrame;
        EXPECT_EQ(slow[2], slow[1]) << longFrame;
    }
}

TEST_F(BlobTest, AFreedQuadDrawsNothingAndTheMeshBoundsHoldTheLiveBlobs) {
    Hair& hair = Strand();
    Foam(hair, 8);
    Foam(*Hairs().hairs[0], 8);
    Step();
    const Vec3 kept = Hairs().hairs[0]->attachedParticles[0]->position;
    hair.attachedParticles[0]->Remove();
    Step(70);
    ASSERT_EQ(Blobs().ActiveCount(), 1);

    const std::vector<Vec3>& vertices = BlobMesh().mesh->Positions();
    EXPECT_TRUE(std::all_of(vertices.begin(), vertices.begin() + 4, [](const Vec3& v) { return v == Vec3(); }));
    EXPECT_NE(vertices[4], vertices[6]);
    const Bounds bounds = BlobMesh().WorldBounds();
    EXPECT_TRUE(bounds.Contains(kept));
    EXPECT_LT(bounds.Size().x, 0.5f);
    EXPECT_LT(bounds.Size().y, 0.5f);
}

}  // namespace
