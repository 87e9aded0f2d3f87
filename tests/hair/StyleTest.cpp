#include "character/record/RecordJson.h"
#include "character/record/SerializedCharacterHair.h"
#include "engine/gfx/Art.h"
#include "hair/SalonHairTest.h"
#include "scenes/hair/HairBuilder.h"

namespace {

// The hair of any model on a bare node, beside the character in the chair.
class StyleTest : public SalonHairTest {
protected:
    static CharacterHairs& GrowHair(const std::string& model) {
        Character* owner = nullptr;
        Build([&] {
            Node& node = Node::Create("Wig stand");
            owner = &node.Add<Character>();
            owner->SetEnabled(false);
            BuildHair(*owner->characterHairs, model, {node, node, node, node});
        });
        owner->characterHairs->Init(*owner);
        return *owner->characterHairs;
    }

    // How near the middle of a lock in front of the face comes to this point of the drawing.
    static float NearestLock(const CharacterHairs& hairs, Vec2 drawn) {
        const Vec2 point = Art::FromDrawing(drawn.x, drawn.y);
        float nearest = kInfinity;
        for (const Hair* hair : hairs.hairs) {
            if (hair->isBackHair || hair->isVisuallyRemoved) continue;
            for (const CustomLineVertex& vertex : hair->customLineRenderer->points) {
                nearest = std::min(nearest, Distance(Vec2(hair->GetNode().PointToWorld(vertex.position)), point));
            }
        }
        return nearest;
    }
};

// Fails too when the content build and the game disagree on the order of strands or the way that they grow.
TEST_F(StyleTest, EveryStyleFitsItsModelAndLeavesTheEyesClear) {
    for (const std::string id : {"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3", "d1", "d2", "d3"}) {
        SCOPED_TRACE(id);
        CharacterHairs& hairs = GrowHair(id.substr(0, 1));
        const auto style = RecordJson::Read(Assets::Read("hair/styles/" + id, ".json")).hair;
        ASSERT_EQ(style->hairs.size(), hairs.hairs.size());
        style->Load(hairs);

        EXPECT_GT(NearestLock(hairs, {-195.0f, 30.0f}), 0.1f);
        EXPECT_GT(NearestLock(hairs, {195.0f, 30.0f}), 0.1f);
        for (const Hair* hair : hairs.hairs) {
            ASSERT_EQ(hair->hairType() == HairTypeEnum::Eyebrows, hair->locationType == HairLocationType::Eyebrows);
        }
    }
}

TEST_F(StyleTest, TheDefaultLookHasOpaqueHairStandingOut) {
    CharacterHairs& hairs = GrowHair("c");
    hairs.LoadHairVariation(false);
    for (const Hair* hair : hairs.hairs) {
        const bool onScalp = hair->locationType == HairLocationType::HeadHair;
        if (!hair->isBackHair) {
            ASSERT_EQ(hair->customLineRenderer->Vertices().back().y > 0.1f, onScalp);
        }
        ASSERT_EQ(hair->customLineRenderer->Colors().back().a, 255);
    }
}

}  // namespace
