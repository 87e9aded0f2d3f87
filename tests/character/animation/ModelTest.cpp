/*
 * Checks each character's model by posing its rigs and then measuring the result. A test sets
 * controls through the fixture, then either reads bone positions or bakes the head and casts a ray
 * at it. Drawn shape points link the two sides: 1000 drawn units make one world unit, and 1200
 * span the UV range. GoogleTest builds a fresh fixture per test and character, so poses don't leak
 * between tests, though they do carry over within one.
 */
#include "character/Character.h"
#include "character/CharacterReferences.h"
#include "character/animation/rig/FaceRig.h"
#include "engine/anim/Clip.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "scenes/character/CharacterTemplates.h"
#include "scenes/character/model/FaceShape.h"
#include "support/EngineTest.h"

namespace {

class Model : public EngineTest, public testing::WithParamInterface<CharacterId> {
protected:
    // Bones are posed straight after the control is set, so callers can read node positions at
    // once.
    void Pose(Name control, float value) const {
        for (Rig* rig : model.AllInChildren<Rig>()) {
            rig->Animate(control, value);
            rig->PoseBones();
        }
    }

    // The baked head, as the paint tools see it.
    [[nodiscard]] std::optional<RayHit> HitHead(const Vec3& point) const {
        // The collider is reused between calls, but the mesh is baked anew so that the hit
        // reflects the current pose.
        auto& collider = head.GetNode().GetOrAdd<MeshCollider>();
        collider.mesh = std::make_shared<Mesh>();
        head.Bake(*collider.mesh);
        return collider.Raycast(Ray(point + kForward, -kForward));
    }

    [[nodiscard]] std::vector<Mat4> AllPoses() const {
        std::vector<Mat4> poses;
        // The lambda receives itself as an argument because it can't name itself. Parents come
        // before children, so equal indices mean the same node while the hierarchy is unchanged.
        const auto collect = [&](const auto& self, const Node& node) -> void {
            poses.push_back(node.LocalToWorld());
            for (const Node* child : node.Children()) {
                self(self, *child);
            }
        };
        collect(collect, model.Require("root"));
        return poses;
    }

    // Declaration order matters: the members below are initialised from this one.
    Character& character = CharacterTemplate(GetParam()).Instantiate();
    Node& model = *character.characterModelObject;
    SkinnedMeshRenderer& head = *character.characterReferences->meshes.headMesh;
    FaceRig& face = *model.Get<FaceRig>();
    // Id 1 loads "a" and id 2 loads "b", so id values must follow the shape letters.
    FaceShape shape = FaceShape::Load(std::string(1, char('a' + int(GetParam()) - 1)));
};

TEST_P(Model, TheHeadHasNoHolesForAFingerAndItsUvsGrowTowardsScreenRight) {
    for (const Vec2& point : {Vec2(0, 0), shape.left.center, shape.right.center, Vec2(7, 320), Vec2(-250, -250)}) {
        const std::optional<RayHit> hit = HitHead(model.Position() - Vec3(point, 0.0f) * 0.001f);
        ASSERT_TRUE(hit) << point.x << ", " << point.y;
        // For the point (-250, -250) the expected UV is about (0.292, 0.708), as v runs against
        // drawn y.
        EXPECT_NEAR(hit->uv.x, 0.5f + point.x / 1200.0f, 1e-3f);
        EXPECT_NEAR(hit->uv.y, 0.5f - point.y / 1200.0f, 1e-3f);
    }
}

TEST_P(Model, LipstickLandsOnTheLipWhateverShapeTheMouthHas) {
    const size_t column = 8;
    const Vec2 drawn = (shape.lowerLip.inner[column] + shape.lowerLip.outer[column]) / 2.0f;
    for (const auto& [control, value] : {std::pair("open", 0.0f), {"smile", -1.0f}, {"open", 1.3f}, {"turnX", 1.0f}}) {
        SCOPED_TRACE(control);
        Pose(control, value);
        // Offset from the lip's inner edge to its middle, added to the posed bone to find the same
        // spot on the moved lip.
        const Vec2 fromBone = drawn - shape.lowerLip.inner[column];
        const std::optional<RayHit> hit =
            HitHead(face.lips[column].lowerBone.GetNode().Position() - Vec3(fromBone, 0.0f) * 0.001f);
        ASSERT_TRUE(hit);
        // Turns the UV back into drawn units: (0.51, 0.49) becomes (12, 12).
        EXPECT_LT(Distance((hit->uv - 0.5f) * Vec2(1200.0f, -1200.0f), drawn), 3.0f);
    }
}

TEST_P(Model, LipsAndLidsMeetWhenShut) {
    Pose("smile", 1.0f);
    Pose("smirk", 1.0f);
    for (const FaceRig::LipColumn& column : face.lips) {
        EXPECT_LT(Distance(column.upperBone.GetNode().Position(), column.lowerBone.GetNode().Position()), 1e-4f);
    }
    Pose("blink", 1.0f);
    for (const float squint : {0.0f, 1.0f}) {
        Pose("squint", squint);
        // Positive when the lower lid's bone is above the upper one's.
        const float overlap =
            face.left.lowerLid.bone.GetNode().Position().y - face.left.upperLid.bone.GetNode().Position().y;
        EXPECT_GT(overlap, 0.0f);
        EXPECT_LT(overlap, 0.008f);
    }
}

TEST_P(Model, EveryControlThatAClipNamesMovesABone) {
    std::vector<Name> controls;
    for (const char* file : {"moods", "tools", "reactions", "poses", "book"}) {
        for (const auto& clip : Clip::LoadAll(std::string("clips/character/") + file)) {
            for (const Clip::Track& track : clip->tracks) {
                if (track.node.empty() && !std::ranges::count(controls, track.property)) {
                    controls.push_back(track.property);
                }
            }
        }
    }
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(controls.empty());
    for (const Name control : controls) {
        Pose(control, 0.0f);
        const std::vector<Mat4> rest = AllPoses();
        Pose(control, 1.0f);
        EXPECT_TRUE(AllPoses() != rest) << control.Text();
        // Back to zero, so the next control is compared with a neutral pose.
        Pose(control, 0.0f);
    }
}

TEST_P(Model, TheBodyCollidersKeepTheOrderThatSavesRelyOn) {
    using enum BodyCollider::BodyColliderType;
    std::vector<BodyCollider::BodyColliderType> types;
    for (const BodyCollider* collider : character.characterReferences->colliders.bodyColliders) {
        types.push_back(collider->colliderType);
    }
    // Compares length as well as order, but swapping two colliders of one type goes unnoticed.
    EXPECT_EQ(types, (std::vector{Nose, Mouth, Ear, Ear, Eyebrow, Eyebrow, Eye, Eye, Cheek, Cheek, Eyes, Face, Head,
                                  Neck, Arm, Arm, Body, Outside}));
}

INSTANTIATE_TEST_SUITE_P(All, Model,
                         testing::Values(CharacterId::Character_A, CharacterId::Character_B, CharacterId::Character_C,
                                         CharacterId::Character_D));

}  // namespace
