#include "accessories/clothes/JiggleBone.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/Expect.h"

namespace {

using JiggleBoneTest = EngineTest;

// A bone at its parent, woken with its node turned by `turn`.
JiggleBone& WakeBone(Node& parent, const Quat& turn, Node* localTo = nullptr) {
    Node& node = parent.AddChild("bone");
    node.SetActive(false);
    node.SetRotation(turn);
    auto& bone = node.Add<JiggleBone>();
    bone.boneAxis = kForward;
    bone.targetDistance = 2.0f;
    bone.transformToJiggleLocalTo = localTo;
    node.SetActive(true);
    return bone;
}

TEST_F(JiggleBoneTest, ABoneWokenTurnedSpringsFromItsTurnedAxisToTheUnturnedOne) {
    Node& parent = Node::Create("parent");
    parent.SetPosition({1.0f, 2.0f, 3.0f});
    JiggleBone& bone = WakeBone(parent, AngleAxis(90.0f, kUp));
    const Vec3 turned = parent.Position() + AngleAxis(90.0f, kUp) * kForward * 2.0f;
    ExpectNear(bone.dynamicPos, turned, 1e-4f);

    Step();
    EXPECT_GT(Distance(bone.dynamicPos, turned), 0.01f);
    Play(10.0f);
    ExpectNear(bone.dynamicPos, parent.Position() + kForward * 2.0f, 1e-3f);
}

// The spring runs in that node's frame from the first frame on, so a bone woken at rest stays there.
TEST_F(JiggleBoneTest, ABoneWokenAtRestInAFrameOfItsOwnStaysAtRest) {
    Node& frame = Node::Create("frame");
    frame.SetPosition({5.0f, -4.0f, 1.0f});
    Node& parent = frame.AddChild("parent", Vec3(0.5f, 0.0f, 0.0f));
    JiggleBone& bone = WakeBone(parent, Quat(), &frame);
    const Vec3 rest = parent.Position() + kForward * 2.0f;
    for (int frameCount = 0; frameCount < 10; ++frameCount) {
        Step();
        ExpectNear(bone.dynamicPos, rest, 1e-4f);
    }
}

}  // namespace
