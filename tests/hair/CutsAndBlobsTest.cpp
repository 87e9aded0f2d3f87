#include "character/parts/CharacterLayeredRenderer.h"
#include "hair/SalonHairTest.h"
#include "hair/blobs/HairAttachedParticle.h"
#include "hair/blobs/HairAttachedParticlesManager.h"
#include "hair/cut/HairCutOffInfo.h"
#include "hair/cut/HairCutoff.h"
#include "hair/types/HairTypeManager.h"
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

class BlobTest : public SalonHairTest {
protected:
    static HairAttachedParticlesManager& Blobs() { return *Salon().hairAttachedParticlesManager; }

    void Foam(Hair& hair, int point) const {
        hair.AddParticleAtIndex(point, {0.0f, 0.0f, 0.25f, 0.25f}, foam);
        hair.EffectsUpdate();
    }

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
}

}  // namespace
