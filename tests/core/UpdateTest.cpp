/*
 * Checks in which order roots, their parts and the masters are set up, stepped and taken down, how
 * their instances follow switching on and off, and what a pool does when it runs out. The objects
 * write their steps into a journal, and the tests compare it frame by frame. Root and parts get
 * their labels in Init, which comes before their setup.
 */
#include "core/update/MultiBehaviour.h"
#include "core/update/ObjectPool.h"
#include "core/update/RootBehaviour.h"
#include "core/update/SingleBehaviour.h"
#include "support/EngineTest.h"

namespace {

// Shared by all the tests, so it has to be cleared before something is noted that a test wants to
// compare.
std::string journal;

// Writes its steps into the journal.
template <class Base>
struct Noting : Base {
    void Setup() override { Note("setup"); }
    void LateSetup() override { Note("late"); }
    void Tick() override { Note("tick"); }
    void Unsetup() override { Note("unsetup"); }
    void Note(const char* step) const { journal += label + "." + step + " "; }

    std::string label;
};

using Master = Noting<MasterBehaviour>;
using Helper = Noting<SubComponent>;

struct Part : Noting<SubComponent> {
    void Init() override {
        label = "part";
        // The helper is made while the part is still in its Init, and so gets its place in the
        // order before the part. That is why it is stepped first.
        master->InitPublicSubComponent(helper).label = "helper";
    }
    std::unique_ptr<Helper> helper;
};

struct TestRoot : Noting<RootBehaviour<TestRoot>> {
    void Init() override {
        label = "root";
        InitSubComponent(part);
        // Asking again for a part that exists must not make a second one: the journal shows its
        // steps once a frame.
        InitSubComponent(part);
    }
    std::unique_ptr<Part> part;
};

struct OtherRoot : RootBehaviour<OtherRoot> {};

struct UpdateTest : EngineTest {
    Master& AddMaster(const char* label, Node& node) {
        Master& master = node.Add<Master>();
        // In time for the first entry, because a master is set up in the next frame and not when
        // it is added.
        master.label = label;
        return master;
    }
    std::string NextFrame() {
        journal.clear();
        Step();
        return journal;
    }
};

TEST_F(UpdateTest, RootStepsItselfThenItsPartsThenTheMasters) {
    journal.clear();
    Node& root = Node::Create("root");
    root.Add<TestRoot>();
    // Root and parts are set up as soon as the root is added, without a frame.
    EXPECT_EQ(journal, "root.setup helper.setup part.setup ");

    AddMaster("a", Node::Create("a"));
    // The first frame of a tick has no late setup yet. It follows once, at the end of the next
    // frame, for root, parts and master alike.
    EXPECT_EQ(NextFrame(), "a.setup root.tick helper.tick part.tick a.tick ");
    EXPECT_EQ(NextFrame(), "root.tick helper.tick part.tick a.tick root.late helper.late part.late a.late ");

    AddMaster("b", Node::Create("b"));
    EXPECT_EQ(NextFrame(), "b.setup root.tick helper.tick part.tick a.tick b.tick ");

    root.Destroy();
    // Only the end is compared, as ticks may come before it in the same frame. The root is taken
    // down after its parts, though it was set up before them.
    EXPECT_TRUE(NextFrame().ends_with("helper.unsetup part.unsetup root.unsetup "));
    EXPECT_EQ(TestRoot::Instance(), nullptr);
}

TEST_F(UpdateTest, OnlyAMastersOwnSwitchesStopIt) {
    Node::Create("root").Add<OtherRoot>();
    Node& parent = Node::Create("parent");
    AddMaster("child", parent.AddChild("child"));
    Master& disabled = AddMaster("disabled", Node::Create("disabled"));
    Master& inactive = AddMaster("inactive", Node::Create("inactive"));
    Step(3);

    // Switching off the parent leaves the child's own switch on, so the child still ticks. The
    // other two are stopped by their own component or node.
    parent.SetActive(false);
    disabled.SetEnabled(false);
    inactive.GetNode().SetActive(false);
    EXPECT_EQ(NextFrame(), "child.tick ");
}

TEST_F(UpdateTest, ANewRootReplacesTheOldOne) {
    Node::Create("first").Add<TestRoot>();
    const OtherRoot& second = Node::Create("second").Add<OtherRoot>();
    // The two roots are of different types with an instance each, yet adding the second clears the
    // instance of the first.
    EXPECT_EQ(TestRoot::Instance(), nullptr);
    EXPECT_EQ(OtherRoot::Instance(), &second);
}

struct Lone : SingleBehaviour<Lone> {};
struct Many : MultiBehaviour<Many> {};

TEST_F(UpdateTest, InstancesFollowEnabling) {
    Node& first = Node::Create("first");
    Node& second = Node::Create("second");
    for (Node* node : {&first, &second}) {
        node->Add<Lone>();
        node->Add<Many>();
    }
    // The one enabled last becomes the instance. Switching off the first node then empties it,
    // even though it pointed to the second.
    EXPECT_EQ(Lone::Instance(), second.Get<Lone>());
    first.SetActive(false);
    EXPECT_EQ(Lone::Instance(), nullptr);
    first.SetActive(true);
    // The list is in order of enabling: switched off and on again, the first goes to the back.
    EXPECT_EQ(Many::Instances(), (std::vector{second.Get<Many>(), first.Get<Many>()}));
}

struct Pebble : PoolableBehaviour<Pebble> {};

TEST_F(UpdateTest, PoolsRunOutOrRecycleTheOldest) {
    const Template<Pebble> pebble("pebble", [](Node& node) -> Pebble& { return node.Add<Pebble>(); });
    Node& parking = Node::Create("parking");

    // Room for one, without recycling: a second Get yields null until the first is freed.
    ObjectPool<Pebble> strict(pebble, 1, &parking, false);
    Pebble* only = strict.Get();
    // Handed out switched off, so the taker has to switch it on.
    EXPECT_FALSE(only->GetNode().ActiveSelf());
    EXPECT_EQ(strict.Get(), nullptr);
    // Moved away so that the next check shows Free bringing it back under the parking node.
    only->GetNode().SetParent(nullptr);
    only->Free();
    EXPECT_EQ(only->GetNode().Parent(), &parking);
    EXPECT_EQ(strict.Get(), only);

    ObjectPool<Pebble> recycling(pebble, 2, &parking, true);
    std::vector<Pebble*> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(recycling.Get());
        // A frame between the takes gives each object a different age. The third Get then takes
        // back the first object and the fourth the second.
        Step();
    }
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_EQ(taken[2], taken[0]);
    EXPECT_EQ(taken[3], taken[1]);
}

}  // namespace
